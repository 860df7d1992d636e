#pragma once

namespace velbor {

/// The types of the events on a fight field. All bubble but `BOMB_ANI_FINISH`.
namespace FightingEvent {

/// A walk has ended; `param` is the unit's id.
inline constexpr auto NPC_MOVE_FINISH = "npc_move_finish";
inline constexpr auto ROUND_MOVE_FINISH = "move_finish";
inline constexpr auto ATTACK_FINISH = "attack_finish";
inline constexpr auto BOMB_ANI_FINISH = "bomb_ani_finish";
/// A death has been played; `param` is the unit's id.
inline constexpr auto PLAYER_DEAD = "player_dead";
/// A unit has finished reeling or dying.
inline constexpr auto ANI_LABEL_FINISH = "ani_label_finish";
/// `param` is {id, type}.
inline constexpr auto SKILL_ANI_FINISH = "ani_finish";

// The interactive fight.
inline constexpr auto SHOW_RANGE = "show_range";
inline constexpr auto CLEAR_RANGE = "clear_range";
inline constexpr auto DRAG_START = "drag_start";
inline constexpr auto DRAG_FINISH = "drag_finish";
inline constexpr auto SELECT_HERO = "select_hero";
inline constexpr auto START_FIGHT = "start_fight";
inline constexpr auto QUIT_FIGHT = "quit_fight";
inline constexpr auto SHOW_INFO = "show_info";
inline constexpr auto SHOW_ENEMY_INFO = "show_enemy_info";
inline constexpr auto SKILL_FINISH = "skill_finish";
inline constexpr auto UPDATE_SELECT_INFO = "update_info";
inline constexpr auto CHECK_DRAG = "check_drag";
inline constexpr auto SHOW_OTHER_HERO = "show_other_hero";

} // namespace FightingEvent

namespace FightFieldConst {

/// What a cell holds, or what is dragged onto the field. `FIELDBOMB` is a mine that already lies there.
enum Kind { NONE, HERO, ENEMY, BOMB, ITEM, EQUIP, FIELDBOMB };

// The keys of what a drag carries.
inline constexpr auto DATA_RANGE = "range";
inline constexpr auto DATA_TYPE = "type";
inline constexpr auto DATA_ID = "id";
inline constexpr auto DATA_POS = "pos";
inline constexpr auto DATA_TARGET = "target";

} // namespace FightFieldConst
} // namespace velbor
