#pragma once

#include "core/markup.h"

#include <functional>

// The short way to give a node a tooltip, which shows while the pointer rests on it. Call one of these once, when the
// node is made: a function is asked afresh at every roll-over, and its 0 or empty text means no tip.
// A tip that a tap opens, such as that of a chat link, is asked of GameTipsManager itself.
namespace velbor {

class Node;
class wupin;

void attachItemTip(Node& target, std::function<int()> itemId);
/// The tip of whatever item the slot holds.
void attachItemTip(wupin& slot);

void attachTextTip(Node& target, std::function<Markup()> text);
void attachTextTip(Node& target, const Markup& text);

/// The card of a hero that was registered with `TipsData::getPlayerHeroDataEx`.
void attachHeroTip(Node& target, std::function<int()> heroId);

} // namespace velbor
