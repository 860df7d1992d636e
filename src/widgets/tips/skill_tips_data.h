#pragma once

#include "core/markup.h"

/// The tips of skills and fight statuses. An id that the table lacks gives the empty text.
namespace velbor::SkillTipsData {

/// The table is a constant, and needs no filling.
inline void init() {}

/// Level 0 is a skill not yet learned.
Markup getSkillTips(int sid, int lv);
/// The effect alone.
Markup getStatusTips(int sid);

/// The morale (shiqi) that one use costs, by the skill's morale kind.
int getSQConsume(int lv, int sqtype);

} // namespace velbor::SkillTipsData
