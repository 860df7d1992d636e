#include "data/wire_name.h"

#include "core/text.h"
#include "core/trace.h"

namespace velbor {

QString wireName(const Value& value) {
    QString name = value.toString();
    if (name.size() <= longestName)
        return name;
    trace("A name of " + str(name.size()) + " characters from the server was cut to " + str(longestName));
    // A character outside the basic plane is not cut in two.
    const qsizetype kept = name[longestName - 1].isHighSurrogate() ? longestName - 1 : longestName;
    name.truncate(kept);
    return name;
}

} // namespace velbor
