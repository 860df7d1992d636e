#pragma once

#include "core/value.h"

namespace velbor {

/// One entry of the activity log, in plain words.
struct LogLine {
    QString text;
    QString time;
};

/// The lines of a log reply: the player's own entries, then the friends'. An entry of an unknown kind gives none.
std::vector<LogLine> setNoteData(const Value& obj);

} // namespace velbor
