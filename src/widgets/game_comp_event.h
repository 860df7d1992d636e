/*
 * Gives the event names one shared spelling, so that sender and listener agree at compile time. A
 * name typed by hand would still compile, but a slip in it would match no listener.
 */
#pragma once

/// The events by which a widget tells the screen around it what the player did:
/// `dispatch({.type = GameCompEvent::CERTAIN_PAGE, .param = page, .bubbles = true})`.
namespace velbor::GameCompEvent {

// `auto` makes these `const char*`, so `==` between two of them compares addresses; compare them
// as strings.
inline constexpr auto DRAG_HERO = "drag_hero";
inline constexpr auto KICK_MEMBER = "kick_member";
inline constexpr auto CHANGE_CAPTAIN = "change_captain";
inline constexpr auto BACK_TO_MAILBOX = "back_to_mailbox";
inline constexpr auto REPLY_MAIL = "reply_mail";
inline constexpr auto SHOW_FORMULA = "show_formula";
inline constexpr auto SELECT_FORMULA = "select_formula";
inline constexpr auto CHANGE_COUNT = "change_count";
inline constexpr auto CERTAIN_CLICK = "certain_click";
inline constexpr auto CERTAIN_PAGE = "certain_page";
inline constexpr auto SELECT_COPY_HERO = "select_copy_hero";
inline constexpr auto SELECT_HERO_LEVEL = "select_hero_level";
inline constexpr auto TRAINING_FINISH = "training_finish";
inline constexpr auto TRAINING_LEVELUP = "training_levelup";
inline constexpr auto QUICK_BUY = "quick_buy";
inline constexpr auto FIGHT2REST = "fight2rest";
inline constexpr auto REST2FIGHT = "rest2fight";
// This name is also the beginning of the next one, so match whole names, not prefixes.
inline constexpr auto FIGHT2POS = "fight2pos";
inline constexpr auto FIGHT2POS_EX = "fight2pos_ex";
inline constexpr auto FIELDBOMBCHANGE = "fieldbombchange";
inline constexpr auto ADDFIELDBOMB = "addfieldbomb";
// From here on the values drop the underscores, and the last differs from its constant, so the
// text cannot be derived from the identifier.
inline constexpr auto BUY_HERO_POS = "buyheropos";
inline constexpr auto BUY_CAR = "buycar";
inline constexpr auto CLICKCAR = "clickcar";
inline constexpr auto ZQBTN = "zqbtn";
inline constexpr auto TSKUANG = "tishikuang";

} // namespace velbor::GameCompEvent
