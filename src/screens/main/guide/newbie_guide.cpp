/*
 * Moves one arrow to the place a screen asks for, turns it to the control there, and keeps a
 * second prompt for when that arrow is not shown. setXSMCSize stores the place and showMCVisible
 * picks the parts to draw; both end in aim(), except that showMCVisible returns early while the
 * tracker is closed. No flag says that the arrow is at rest: it follows from the stored x being
 * restX, so the place has to be set before anything that asks isAtTracker().
 */
#include "screens/main/guide/newbie_guide.h"

#include "contracts/map.h"
#include "core/clock.h"
#include "data/xin_shou_yin_dao_data.h"
#include "screens/main/functions/function_bar.h"
#include "screens/main/guide/arrow_aim.h"
#include "screens/main/guide/tutorial_talk.h"
#include "screens/main/tasks/task_panel.h"
#include "shell/tell.h"
#include "stage/covering.h"
#include "widgets/guide_prompt.h"
#include "widgets/npc_talk_window.h"

namespace velbor {
namespace {

/// What `showMCVisible` shows or hides.
enum Style { whole, frameOnly, pointerOnly };

} // namespace

NewbieGuide::NewbieGuide(TaskPanel& taskPanel, FunctionBar& bar) : taskPanel(taskPanel), bar(bar) {
    if (GuidePrompt::isGuided()) {
        clickPrompt = &add<GuideArrow>("clickPrompt", {.at = {1010, 370}, .scale = 1.5});
        // The listeners are registered on *clickPrompt, so the prompt has to exist first.
        followTracker();
    }
}

void NewbieGuide::start(Node& gameLayer) {
    mcGroup.moveInto(gameLayer);
    XinShouYinDaoData::get().isXinShouMcComplete = true;
    setXSMCSize(restX, XinShouYinDaoData::showPromptPosY);
    showMCVisible(false);
}

void NewbieGuide::followTracker() {
    for (const QString type : {TaskMainUICom::HIDE_PROMPT, TaskMainUICom::SHOW_PROMPT})
        taskPanel._task.on(type, *clickPrompt, [this](const Event& event) {
            // Away from the tracker the arrow belongs to the screen that placed it, so the panel's
            // events must leave it as it is.
            if (isAtTracker())
                showXSMC.setActive(event.type == TaskMainUICom::SHOW_PROMPT && isTrackerOpen());
        });
    taskPanel._scaleBtn1.on(Event::tap, *clickPrompt, [this](const Event&) {
        if (isAtTracker())
            showMCVisible(isTrackerOpen());
    });
}

bool NewbieGuide::isTrackerOpen() const {
    return taskPanel._scaleBtn1.isShouXSPrompt;
}

// showTargetLevel itself still counts as guided. Only levels up to it are stored in roleLevel; a
// higher one ends the second prompt, if there is one.
void NewbieGuide::reachLevel(int level) {
    if (level <= XinShouYinDaoData::showTargetLevel) {
        XinShouYinDaoData::get().roleLevel = level;
        return;
    }
    if (clickPrompt)
        clickPrompt->remove();
    showMCVisible(false);
}

void NewbieGuide::setXSMCSize(double x, double y, int middleWidth, bool isHeroShop) {
    arrowAim.placeAt({x, y});
    // At rest it must not float over a screen that hides the tracker; it stays above the talk with an NPC, though.
    if (const auto* mainScreen = getDataByName<Node>(ModuleDictionary::MAINUI); mainScreen && isAtTracker())
        mcGroup.setZValue(mainScreen->zValue() + 0.75);
    // Outside the guided levels only the place changes here; frame and visibility stay as they
    // were, unless the call is for the hero shop.
    if (!GuidePrompt::isGuided() && !isHeroShop)
        return aim();
    showXSMC.setFrameWidth(middleWidth);
    // This comes before aim(), because isAimed() reads the arrow's visibility.
    showXSMC.setActive(!isAtTracker() || isTrackerOpen());
    aim();
}

bool NewbieGuide::isAimed() const {
    return !isAtTracker() && showXSMC.isVisible() && !showXSMC.isFramed();
}

void NewbieGuide::aim() {
    aimNow();
    // Starts the schedule anew; otherwise two calls would leave two 100 ms timers running.
    aiming.dropCallbacks();
    Clock::get().soon(aiming, [this] { aimNow(); });
    // A window may still be sliding or growing into place.
    constexpr Millis settled = 600ms;
    Clock::get().after(aiming, settled, [this] { aimNow(); });
    // Under a screen that covers the stage, such as the chat, what lies around the target is not what the player will
    // see around it once that screen has gone.
    Covering::get().revealed.add(aiming, [this] { aimNow(); });
    // What it points at may move, or be shown only when the server has answered.
    constexpr Millis followed = 100ms;
    Clock::get().every(aiming, followed, [this] {
        // Ends the whole schedule, not just this timer, so a resting arrow also loses its 600 ms
        // callback at the first tick. Following starts again only through aim().
        if (!isAimed())
            return aiming.dropCallbacks();
        if (!showXSMC.isHidden())
            arrowAim.follow();
    });
}

void NewbieGuide::aimNow() {
    if (isAimed())
        arrowAim.aim();
    else
        arrowAim.rest();
    fitFrame();
}

void NewbieGuide::fitFrame() {
    if (!showXSMC.isFramed() || isAtTracker())
        return;
    // The cast gives null for no control as well as for one of another kind; the frame then keeps
    // its size.
    if (const auto* link = dynamic_cast<const TalkLink*>(arrowAim.controlAtTip()))
        showXSMC.frameAround(link->areaOnStage());
}

void NewbieGuide::showMCVisible(bool shown, int index, bool isHeroShop) {
    if (isAtTracker())
        showXSMC.setActive(isTrackerOpen());
    // With the tracker closed, the second prompt stands in for the arrow, and shown and index are
    // ignored.
    if (isAtTracker() && !isTrackerOpen())
        return showClickPrompt(true);
    if (isAtTracker())
        showClickPrompt(false);

    if (GuidePrompt::isGuided() || isHeroShop) {
        showStyled(shown, index);
    } else {
        showXSMC.showFrame(false);
        showXSMC.showPointer(true);
        showXSMC.setActive(shown);
    }
    showClickPrompt(!showXSMC.isShown());
    aim();
}

// When shown is false, index names the part to take away: 0 hides the whole arrow, 1 hides the
// frame and leaves the pointer swinging, 2 hides the pointer and leaves the frame. When shown is
// true, each of the three gives the full, swinging arrow. Other numbers change nothing.
void NewbieGuide::showStyled(bool shown, int index) {
    if (index < whole || index > pointerOnly)
        return;
    showXSMC.setVisible(shown || index != whole);
    showXSMC.showFrame(shown || index != frameOnly);
    showXSMC.showPointer(shown || index != pointerOnly);
    showXSMC.setSwinging(shown || index == frameOnly);
}

void NewbieGuide::showClickPrompt(bool shown) {
    if (clickPrompt)
        clickPrompt->setActive(shown);
}

void NewbieGuide::XSPromptBuZheng(bool withFrame) {
    const QPointF icon = bar.placeOf(GameFunction::formation);
    // The place lies 165 left of the icon: for an icon at x 700 it is 535.
    setXSMCSize(icon.x() - 165, icon.y());
    showMCVisible(withFrame, frameOnly);
}

void NewbieGuide::createNpcTalkWnd() {
    tell(ModuleDictionary::MAPLOADER, &IMapNpcs::closeNPCTalk);
    tell(ModuleDictionary::MAPLOADER, &IMapWalking::clearPlayerAutoRoad, true);
    // The weak pointer is empty again once the talk has removed itself, so a repeated call keeps
    // an open talk and a later one makes a new one.
    if (!npcTalkWnd)
        npcTalkWnd = &addPopUp<TutorialTalk>("npcTalkWnd", *this);
    showMCVisible(false);
}

void NewbieGuide::loadNpcPhotoComplete(const QString& name) {
    if (npcTalkWnd)
        npcTalkWnd->showArrivedHead(name);
}

bool NewbieGuide::isHeroShopPrompt() const {
    return static_cast<bool>(npcTalkWnd);
}

} // namespace velbor
