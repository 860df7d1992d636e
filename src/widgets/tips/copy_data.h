#pragma once

#include "core/markup.h"

/// The short texts of the tips on panels and challenges, for `attachTextTip`. They show the game data as it is at the
/// call. A number outside a builder's entries gives the empty text.
namespace velbor::CopyData {

inline void init() {}

/// The role's figures, from merit (zhangong) on: 0 merit, 1 copper, 2 coupons, 3 gold, 4 rank, 6 the group's build
/// points. Notes on: 5 stamina, 7 experience, 8 strengthening, 9 gold, 10 coupons, 11 copper, 12 merit.
Markup getZhangong(int key);
/// 0: the replay button of a fight's result.
Markup otherInfo(int n);
/// The screen behind icon 0 to 10 of the function bar, and its shortcut.
Markup getKeyTips(int n);
/// The buttons of a friend's row: 0 chat, 1 mail, 2 delete.
Markup friendInfo(int n);
/// 0 to 4.
Markup getPanelTips(int n);
/// What the group's welfare boxes (0 to 3) and the daily activity's chests (4 to 8) hold.
Markup getMaterial(int n);

/// The tower's current floor (1) and the highest reached (2).
Markup getMessage(int n);
/// What every fifth floor of the tower, up to 100, may give.
Markup getReward(int floor);

/// The reward for a rank in the arena.
Markup getArenaPerBoxTips(int rank);
/// The arena's reward boxes, 0 to 3.
Markup getArenaBoxTips(int n);
/// The heroes of the hero copies, 0 to 7.
Markup getHeroCopyTips(int n);

} // namespace velbor::CopyData
