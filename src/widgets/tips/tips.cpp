/*
 * Ties tips to rolling over a node: entering asks the given function for an id or text and shows
 * its tip at the pointer, and leaving removes the node's tips. The public functions differ in the
 * kind of tip and in what they ask.
 */
#include "widgets/tips/tips.h"

#include "stage/stage.h"
#include "widgets/tips/game_tips_manager.h"
#include "widgets/wupin.h"

namespace velbor {
namespace {

template <class Param>
void attachTip(Node& target, TipsConst::Kind kind, std::function<Param()> param) {
    // The callbacks hold the node by reference, so it must stay at its address while they can run.
    target.onRollOver(
        [&target, kind, param = std::move(param)] {
            // A value equal to its type's default, 0 or an empty text, shows nothing.
            if (const Param current = param(); current != Param{})
                GameTipsManager::get().showTips(kind, target, current, Stage::get().pointer);
        },
        [&target] { GameTipsManager::get().removeTipsOf(target); });
}

} // namespace

void attachItemTip(Node& target, std::function<int()> itemId) {
    attachTip(target, TipsConst::TEST, std::move(itemId));
}

void attachItemTip(wupin& slot) {
    attachItemTip(slot, [&slot] { return slot.isEmpty() ? 0 : slot.itemid; });
}

void attachTextTip(Node& target, std::function<Markup()> text) {
    attachTip(target, TipsConst::COMMON, std::move(text));
}

void attachTextTip(Node& target, const Markup& text) {
    attachTextTip(target, [text] { return text; });
}

void attachHeroTip(Node& target, std::function<int()> heroId) {
    attachTip(target, TipsConst::HERO, std::move(heroId));
}

} // namespace velbor
