#pragma once

#include "core/value.h"

namespace velbor {

/// A message that the client got during some journey.
struct ReplySample {
    int id = 0;
    Value content{};
};

/// While VELBOR_RECORD names a file, appends every message that reaches the client to it; `scripts/soak --record`
/// keeps one of each shape in tests/soak/replies.tsv.
void recordRepliesIfAsked(const Owner& owner);

std::vector<ReplySample> recordedReplies();

} // namespace velbor
