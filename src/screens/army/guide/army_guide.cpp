/*
 * Guides a newcomer with two aids: a hand of its own that repeats a drag, and the main screen's
 * arrow, reached through IGuide. Two shared flags say which guide runs, isShowHeroShop for placing
 * a hero and isBuZhen for placing a mine, and the steps for opening, changing tab and placing
 * check them first. Closing the screen leaves the flags set, so a guide can go on later; onQuit
 * and clearXSPrompt2 clear them.
 */
#include "screens/army/guide/army_guide.h"

#include "contracts/guide.h"
#include "data/xin_shou_yin_dao_data.h"
#include "shell/tell.h"
#include "widgets/guide_prompt.h"

namespace velbor {
namespace {

// The hand's way, in its component's coordinates.
constexpr QPointF firstOfList{40, 72};
constexpr QPointF onFormation{280, 100};
constexpr QPointF onMinefield{468, 164};

// The arrow's places on the stage.
constexpr QPointF atMinesTab{210, 9};
constexpr QPointF atMineStock{30, 129};
constexpr QPointF atCloseAfterHero{762, -11};
constexpr QPointF atCloseAfterMine{766, -20};
constexpr QPointF atTracker{XinShouYinDaoData::showPromptPosX, XinShouYinDaoData::showPromptPosY};

void moveArrow(QPointF place, bool framed) {
    if (auto* guide = getDataByName<IGuide>(ModuleDictionary::MAINUI)) {
        guide->setXSMCSize(place.x(), place.y());
        guide->showMCVisible(framed, 1);
    }
}

void hideArrow() {
    tell(ModuleDictionary::MAINUI, &IGuide::showMCVisible, false, 0, false);
}

void raiseArrow() {
    tell(ModuleDictionary::MAINUI, &IGuide::setChildrenIndexFun);
}

XinShouYinDaoData& guides() {
    return XinShouYinDaoData::get();
}

} // namespace

dragMoveMovieClip& ArmyGuide::hand() {
    if (!xsPrompt)
        xsPrompt = &add<dragMoveMovieClip>("xsPrompt", {.at = {60, 56}, .scale = 1.5});
    return *xsPrompt;
}

void ArmyGuide::createXSPrompt(bool hasRestingHero) {
    if (guides().isShowHeroShop) {
        hideArrow();
        if (!hasRestingHero)
            return;
        hand().createDragMC(firstOfList, onFormation);
    }
    if (guides().isBuZhen) {
        // Creates the hand without a motion for now. onMinesTab gives it one, but only if it finds
        // a hand already there.
        hand();
        moveArrow(atMinesTab, false);
        // The screen itself is brought to the front after it has opened.
        Clock::get().after(*this, 500ms, raiseArrow);
    }
}

void ArmyGuide::onMinesTab() {
    if (!guides().isBuZhen)
        return;
    if (xsPrompt) {
        // Set before the motion starts, since the hand reads it at the start of each glide to
        // choose what it carries.
        xsPrompt->MoveTarget = dragMoveMovieClip::mine;
        xsPrompt->createDragMC(firstOfList, onMinefield);
    }
    moveArrow(atMineStock, false);
    hideArrow();
    raiseArrow();
}

void ArmyGuide::onHeroPlaced() {
    if (!guides().isShowHeroShop)
        return;
    // Past the guided levels the arrow never has a frame, and shows only when asked for one.
    moveArrow(atCloseAfterHero, !GuidePrompt::isGuided());
    raiseArrow();
    clearXSPrompt();
}

void ArmyGuide::onMinePlaced() {
    if (!guides().isBuZhen)
        return;
    clearXSPrompt();
    moveArrow(atCloseAfterMine, false);
    raiseArrow();
}

void ArmyGuide::onClosed() {
    if (GuidePrompt::isGuided())
        moveArrow(atTracker, true);
}

void ArmyGuide::onQuit() {
    // The flag is read and cleared in one step. If both flags are set, only the hero guide ends
    // here and isBuZhen stays set, as the else branch is not reached.
    if (std::exchange(guides().isShowHeroShop, false)) {
        GuidePrompt::isGuided() ? moveArrow(atTracker, true) : hideArrow();
        clearXSPrompt();
    } else if (std::exchange(guides().isBuZhen, false)) {
        moveArrow(atTracker, true);
        clearXSPrompt();
    }
}

void ArmyGuide::clearXSPrompt() {
    if (xsPrompt)
        xsPrompt->remove();
}

void ArmyGuide::clearXSPrompt2() {
    // With no guide running, the arrow is left alone, as it may be showing for another reason.
    if (!guides().isBuZhen && !guides().isShowHeroShop)
        return;
    hideArrow();
    guides().isBuZhen = guides().isShowHeroShop = false;
    clearXSPrompt();
}

} // namespace velbor
