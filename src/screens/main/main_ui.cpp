/*
 * Starts the main screen and wires its pieces to taps and server messages. createComplete fills
 * the panels from the stored role data, connects the buttons and then has startInit register the
 * message handlers; from there on, taps go mostly to the openers and messages to the piece that
 * shows them. onCompleteModule is a separate step, which plays the prologue if it is due and sets
 * up the notice lanes.
 */
#include "screens/main/main_ui.h"

#include "data/role/logging_data.h"
#include "data/role/role_data.h"
#include "data/tasks/daily_task_data.h"
#include "net/requests/group.h"
#include "net/requests/role.h"
#include "screens/main/click_rule.h"
#include "screens/main/messages/add_window_ui_com.h"
#include "shell/modules.h"
#include "widgets/prologue.h"

namespace velbor {

void MainUI::createComplete() {
    Payments::addEventToTamber();
    showRole();
    // The guide lifts its arrow into this screen's parent, so the screen must already have one
    // when this runs.
    guide.start(*parentNode());
    connectButtons();
    startInit();
    gifts.start();
    attributePush.firstPayChanged.add(*this, [this] { gifts.firstPayChanged(); });
    CToS::CToS_RequestGroupFightReward();
    payments.requestTopUpAddress();
}

void MainUI::showRole() {
    const auto& role = RoleData::get();
    rolePanel.refreshSupplyShow();
    rolePanel.updateXDL();
    unlocking.visibleFunction();
    // The first test keeps an empty count from passing as a full bag: 0 of 0 is not full, 40 of 40
    // is.
    functionBar.setBagFull(role.bagTotalCount > 0 && role.bagCurrCount >= role.bagTotalCount);
    updateDailyTask();
    // A promotion that is due at login is left to the role card's own guide.
    rank.shengjiJungong();
    _profun.hide();
}

void MainUI::connectButtons() {
    const auto connect = [this](Button& button, void (ScreenOpeners::*opener)()) {
        // The opener is captured by value, because the handler runs long after this method has
        // returned.
        button.onTap(unlessChangingMap([this, opener] { (openers.*opener)(); }));
    };
    using enum GameFunction;
    // The first entry spells out std::pair so that the list's type can be deduced from it; the
    // bare braces after it convert to that type. An opener added here must therefore take no
    // arguments and return nothing.
    for (const auto& [function, opener] :
        {std::pair{heroes, &ScreenOpeners::onOpenHeroMessage}, {achievements, &ScreenOpeners::openAchievement},
            {formation, &ScreenOpeners::openSetArmy}, {bag, &ScreenOpeners::onClickOpenBeiBao},
            {workshop, &ScreenOpeners::openWorkShop}, {training, &ScreenOpeners::openXunlian},
            {strengthening, &ScreenOpeners::openQiangHua}, {armyGroup, &ScreenOpeners::openArmyGroup},
            {caravan, &ScreenOpeners::openTransport}, {mail, &ScreenOpeners::openMail},
            {mall, &ScreenOpeners::onClickInShangCheng}, {dailyActivity, &ScreenOpeners::openDailyFlushTask},
            {dailyTasks, &ScreenOpeners::openDailyTask}, {arena, &ScreenOpeners::openArena},
            {ranking, &ScreenOpeners::openRank}, {heroCopies, &ScreenOpeners::openHeroCopy}})
        connect(unlocking.buttonOf(function), opener);
    connect(topBar.friendsBtn, &ScreenOpeners::openFriend);
    connect(topBar.worldMapBtn, &ScreenOpeners::gotoWorld);

    rolePanel.headBtn.onTap(unlessChangingMap([this] {
        _profun.hide();
        openers.onClickInRoleMessage();
    }));
    rolePanel.staminaBtn.onTap(unlessChangingMap(getXDLSupply));
    rolePanel.topUpBtn.onTap(unlessChangingMap([] { Payments::PayEvents(); }));
    topBar._onlineBase.onTap(unlessChangingMap([this] { openOnline(); }));

    // These two work during a map change as well.
    _scaleCon0._landingBagBtn.onTap([this] { openers.openLogLiBao(); });
    chatBtn.onTap([this] { openers.openChatSystem(); });
}

// Nothing opens here. The count comes back as MSG_GET_BUY_TL_TIME, which listenToServer hands to
// Maincap.
void MainUI::getXDLSupply() {
    CToS::CToS_RequestTLTimes();
}

void MainUI::startInit() {
    listenToServer();
    getHeroMessage(UserInfo::get().HeroMsgList);
    constexpr double poppedOutX = 1225;
    // The panel's x and y are read at the tap, not now, so the call gets the place it has by then.
    _task._popBtn.onTap([this] { _task.openTaskSystem(poppedOutX, _task.x(), _task.y()); });
}

void MainUI::listenToServer() {
    using namespace CProtocol;
    onMessage(*this, CHAT_SVR_AD, [this](const Value& content) { noticeLanes.GetMoveUIMsg(content); });
    onMessage(*this, MSG_NET_ASK, [this](const Value& content) { GetServersTestData(content); });
    onMessage(*this, MSG_NET_FLASH_RES, [this](const Value& content) { attributePush.flushGold(content); });
    onMessage(*this, MSG_USR_GET_ITEM, [this](const Value& content) { showItemsAni(content); });
    onMessage(*this, MSG_GET_BUY_TL_TIME, [this](const Value& times) { Maincap.getAddTLTimes(times.toInt()); });
}

void MainUI::GetServersTestData(const Value& question) {
    // The box makes its own buttons from the question, sends the answer and removes itself, so no
    // reference to it is kept.
    addPopUp<addWindowUICom>("question", question).centreOnStage();
}

void MainUI::onCompleteModule() {
    // The exchange clears the flag as it reads it, so a second call does not play the prologue
    // again.
    if (std::exchange(UserInfo::get().isOpenXuYan, false)) {
        constexpr QPointF corner{-320, -200};
        constexpr double scale = 1.5;
        auto& prologue = addPopUp<VelborXuYan>("prologue", VelborXuYan::Options{.at = corner, .scale = scale});
        prologue.initPlay();
        // The lanes are put up after it, and scroll over it.
        nonModal.bringToFront();
    }
    noticeLanes.setUp();
}

void MainUI::SetThisVisible(bool visible) {
    _task.setVisible(visible);
    rolePanel.setIdentityVisible(visible);
}

void MainUI::hidePlayerInfo() {
    otherPlayer.hidePlayerInfo();
    _onlineList.hide();
    // This hides the button that opens the list as well; showOnlineBase brings it back.
    topBar._onlineBase.hide();
}

void MainUI::updateDailyTask() {
    constexpr int markedType = 1;
    _task.refreshDailyTask();
    // The tracker above is refreshed in any case, but the marker is left as it was when the daily
    // task module is not found or is on show. A marker that blinks when that screen opens is thus
    // settled only by a call made after it has closed.
    if (!findModule(ModuleDictionary::DAILYTASK) || isModuleShowing(ModuleDictionary::DAILYTASK))
        return;
    const DailyOneTask* task = DailyTaskData::get().getTaskByType(markedType);
    // With no task of this type the pointer is null, and the marker stops blinking just as it does
    // for a task that has no award waiting.
    setBlinking(richang, task && task->status == DailyOneTask::AWARD);
}

} // namespace velbor
