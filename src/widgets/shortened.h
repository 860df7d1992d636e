#pragma once

#include <QString>

namespace velbor {

/// Outside text cut to a length that can be laid out without a stall, with "…" where it was cut.
inline QString shortened(const QString& text, qsizetype longest) {
    if (text.size() <= longest)
        return text;
    return text.left(text[longest].isLowSurrogate() ? longest - 1 : longest) + "…";
}

} // namespace velbor
