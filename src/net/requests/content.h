#pragma once

// What the senders share. A sender builds one message from its arguments as they are: the checks that guard a request
// are its caller's, and the keys, however odd, are the server's.

#include "net/messages.h"

#include <array>
#include <vector>

namespace velbor {

using IntPair = std::array<int, 2>;

inline Value arrayOfPairs(const std::vector<IntPair>& pairs) {
    Value result = Value::array();
    for (const IntPair& pair : pairs)
        result.append(Value::arrayOf(pair));
    return result;
}

} // namespace velbor
