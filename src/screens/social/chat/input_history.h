#pragma once

#include "stage/controls/text_input.h"

#include <deque>

namespace velbor {

/// The last ten lines sent. Walking through them wraps around at both ends.
class InputHistory {
public:
    /// Keeps the line without the blanks at its ends.
    void remember(TextInput::Content line);
    /// Both give nothing while there is no history.
    std::optional<TextInput::Content> older();
    std::optional<TextInput::Content> newer();

private:
    std::deque<TextInput::Content> saveMsg;
    std::size_t countNum = 0;
};

} // namespace velbor
