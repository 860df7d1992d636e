/*
 * Announces a newly opened function, plays its opening and brings its button into view. playMove
 * compares the role's level with the last one announced and puts up a modal prompt; a tap on it
 * leads to moveFunction, which makes room on the bar or opens the activity panel. An effect then
 * plays over the button's place, and only when it ends does visibleFunction show the button and
 * point the guide at it.
 */
#include "screens/main/functions/function_unlocking.h"

#include "contracts/guide.h"
#include "data/records.h"
#include "data/role/role_data.h"
#include "data/xin_shou_yin_dao_data.h"
#include "screens/main/main_texts.h"
#include "shell/assets/game_ani_loader.h"
#include "stage/stage.h"

namespace velbor {
namespace {

using enum GameFunction;

// Longer than the one second that the bar's icons take to slide, so they have arrived before
// visibleFunction lays the bar out again.
constexpr Millis openingTime = 1500ms;
// One fixed place is enough for the bar, because the newest icon takes the rightmost slot, at x
// 969.
constexpr QPointF rightmostSlotEffect{965, 504};

/// How the newbie guide leads to a function that has just opened.
struct GuideLead {
    GameFunction function;
    /// From the button to the arrow.
    QPointF offset;
    // Without a step, the guide's current step is left as it is.
    std::optional<GuideStep> step{};
    // A member of the guide's data to set to true; null when there is none to set.
    bool XinShouYinDaoData::*flag = nullptr;
};

constexpr auto newFunction = &XinShouYinDaoData::isShowNewFunction;
constexpr GuideLead guideLeads[] = {
    {strengthening, {-165, 0}, GuideStep::strengthening, newFunction},
    {achievements, {-165, 0}, GuideStep::achievements},
    {workshop, {-165, 0}, GuideStep::workshop, newFunction},
    {dailyActivity, {-170, -7}, GuideStep::dailyActivity},
    {armyGroup, {-165, 0}, GuideStep::armyGroup, newFunction},
    {training, {-165, 0}, GuideStep::training, newFunction},
    {caravan, {-165, 0}, GuideStep::caravan, newFunction},
    {arena, {-180, -2}, {}, &XinShouYinDaoData::isOpenJinJiChang},
    {ranking, {-180, -2}, GuideStep::ranking},
    {heroCopies, {-180, -2}, {}, &XinShouYinDaoData::isOpenZhuLuQunXiong},
};

// The place of the opening effect for a button of the activity panel, given where the button
// stands in the scene. Arena, ranking and heroCopies take both coordinates from it: an arena
// button at (100, 50) gives (90, 37). For the others only x follows the button, and y is fixed at
// -25.
QPointF effectPlace(GameFunction function, QPointF button) {
    if (function == heroCopies)
        return button + QPointF{0, -13};
    if (function == arena || function == ranking)
        return button + QPointF{-10, -13};
    return {button.x() - 7, -25};
}

} // namespace

// Starting from the current level means that what is already open is never announced. A negative
// level counts as 0, so the functions of level 0 get no prompt either.
FunctionUnlocking::FunctionUnlocking(FunctionBar& bar, ActivityPanel& panel, IGuide& guide)
    : bar(bar), panel(panel), guide(guide), announcedLevel(std::max(RoleData::get().currentLevel, 0)) {}

MenuButton& FunctionUnlocking::buttonOf(GameFunction function) const {
    switch (function) {
    case dailyActivity:
        return panel._openDailyFlushTask;
    case loginGift:
        return panel._landingBagBtn;
    case dailyTasks:
        return panel._openDailyTask;
    case arena:
        return panel._openArena;
    case ranking:
        return panel._openRank;
    case heroCopies:
        return panel._HeroCopy;
    // What remains are the bar's icons, whose enumerators serve as indexes into the bar; a new
    // button on the panel needs its own case above.
    default:
        return bar.icon(function);
    }
}

void FunctionUnlocking::visibleFunction() {
    const int level = RoleData::get().currentLevel;
    bar.layOut(level);
    for (const FunctionUnlock& unlock : functionUnlocks)
        if (!unlock.isOnBar())
            buttonOf(unlock.function).setVisible(unlock.level <= level);
    // Comes after layOut, because the arrow's place is taken from the icon's final x.
    pointGuide(level);
}

void FunctionUnlocking::pointGuide(int level) {
    auto& progress = XinShouYinDaoData::get();
    // Only a function that opens at exactly this level counts. At level 6 none does, and at level
    // 5 formation does but has no entry in guideLeads, so neither moves the arrow.
    const FunctionUnlock* unlock = findBy(functionUnlocks, &FunctionUnlock::level, level);
    const GuideLead* lead = unlock ? findBy(guideLeads, &GuideLead::function, unlock->function) : nullptr;
    // What was open at login needs no lead; the daily activity gets one all the same.
    if (!lead || (level == progress.isInLevel && lead->function != dailyActivity))
        return;

    // An icon of the bar uses its resting height, as the pointer may be lifting it. A button of
    // the panel adds only the panel's x, so the arrow's height does not depend on how far the
    // panel has slid.
    const QPointF button =
        unlock->isOnBar() ? bar.placeOf(lead->function) : buttonOf(lead->function).pos() + QPointF{panel.x(), 0};
    // At level 3, strengthening stands at (969, 528), which puts the arrow at (804, 528).
    guide.setXSMCSize(button.x() + lead->offset.x(), button.y() + lead->offset.y());
    // Both ask for the bare arrow, which is done one way within the guided levels and another above them.
    guide.showMCVisible(level > XinShouYinDaoData::showTargetLevel, 1);
    progress.xsPromptStep = lead->step.value_or(progress.xsPromptStep);
    if (lead->flag)
        progress.*lead->flag = true;
}

void FunctionUnlocking::playMove() {
    const int level = RoleData::get().currentLevel;
    // Only the last of several unlocks gets a prompt: from 4 to 7 that is workshop, while
    // formation simply appears with the next layout. The level is stored even when nothing opened,
    // so an unlock is not announced twice.
    if (const auto unlock = lastUnlockBetween(std::exchange(announcedLevel, std::max(level, 0)), level))
        showPrompt(*unlock);
}

void FunctionUnlocking::takeDownPrompt() {
    _openFunc.hide();
    // _openFunc may be a child of the prompt. It has to move back here before the prompt is
    // removed, or it would go with it and be lacking for the next prompt.
    _openFunc.moveInto(*this);
    if (prompt)
        prompt->remove();
}

void FunctionUnlocking::showPrompt(const FunctionUnlock& unlock) {
    takeDownPrompt();
    prompt = &addPopUp<Node>("unlockPrompt", Options{.size = Stage::bounds.size()});
    prompt->setModal(true);
    // The unlock is captured by value, since the reference leads to a local of playMove that is
    // gone by the time of the tap.
    prompt->onTap([this, unlock] { moveFunction(unlock); });

    // An empty clip class means that the animation is not to be had; the picture _openFunc then
    // stands in for it.
    if (const ClipClass popTips = GameAniLoader::get().getOpenFuncAni("PopTips")) {
        prompt->add<Clip>("PopTips", {.at = {450, 300}, .of = popTips});
    } else {
        // The layer lies over the whole stage at its corner, so the picture keeps its place on the stage.
        _openFunc.moveInto(*prompt);
        _openFunc.show();
    }
    prompt->add<Clip>("ClickMouse", {.at = {500, 455}, .of = builtinClip("ClickMouse")});

    const MenuButton& button = buttonOf(unlock.function);
    // A copy with the caption and picture of the real button, which stays where it is and is not
    // shown before the effect has ended.
    auto& sample = prompt->add<MenuButton>("function", {.label = button.caption(), .skin = button.picture()});
    sample.centreOn({518, 382});
    prompt->add<Label>("purpose", {.at = {574, 334},
                                      .size = {204, 96},
                                      .text = mainText("unlockedAt" + str(unlock.level)),
                                      .style = theme::body.sized(20),
                                      .wrap = true,
                                      .middle = true});
}

void FunctionUnlocking::moveFunction(const FunctionUnlock& unlock) {
    takeDownPrompt();
    // An earlier unlock may still be waiting for the panel to open; its effect would otherwise
    // play along with this one.
    panelOpening.dropCallbacks();
    if (unlock.isOnBar()) {
        bar.makeRoom(unlock.level);
        playOpening(rightmostSlotEffect);
    } else if (panel.y() == ScaleUpOrRightUI::openY) {
        effectOverEvent(unlock);
    } else {
        // The effect waits for the slide to end because it is placed by the button's position in
        // the scene, which changes with the panel. Listening starts before slide(), so the event
        // cannot be missed.
        panel.on(
            ScaleUpOrRightUI::EFFECTED_OVER, panelOpening, [this, unlock](const Event&) { effectOverEvent(unlock); });
        panel.slide();
    }
}

void FunctionUnlocking::effectOverEvent(const FunctionUnlock& unlock) {
    // Makes the wait a single one: later slides of the panel must not play the effect again.
    panelOpening.dropCallbacks();
    playOpening(effectPlace(unlock.function, buttonOf(unlock.function).scenePos()));
}

void FunctionUnlocking::playOpening(QPointF at) {
    Clip& effect = add<Clip>("OpenFunction", {.at = at, .of = GameAniLoader::get().getOpenFuncAni("OpenFunction")});
    Clock::get().after(effect, openingTime, [this, &effect] {
        effect.remove();
        // Reads the role's level afresh, so whatever opened during the effect appears as well.
        visibleFunction();
    });
}

} // namespace velbor
