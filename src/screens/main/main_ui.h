#pragma once

#include "contracts/main_screen.h"
#include "contracts/role_progress.h"
#include "contracts/screen_openers.h"
#include "contracts/tasks.h"
#include "contracts/team.h"
#include "screens/main/functions/function_unlocking.h"
#include "screens/main/functions/screen_openers.h"
#include "screens/main/gifts/gift_desk.h"
#include "screens/main/guide/newbie_guide.h"
#include "screens/main/messages/animation_layer.h"
#include "screens/main/messages/notice_lanes.h"
#include "screens/main/panels/role_panel.h"
#include "screens/main/panels/top_bar.h"
#include "screens/main/payments.h"
#include "screens/main/players/online_list.h"
#include "screens/main/players/other_player_info.h"
#include "screens/main/role/attribute_push.h"
#include "screens/main/role/level_up.h"
#include "screens/main/role/maincapacity.h"
#include "screens/main/role/rank_progress.h"
#include "screens/main/tasks/task_panel.h"
#include "screens/main/tasks/task_xiang_xi_say_ui_com.h"
#include "shell/module.h"

namespace velbor {

/// The main screen: the hub that stands over the map for a whole login. It only puts its pieces together, and hands
/// each call and each message to the piece that it concerns.
class MainUI final : public Module,
                     public IMainStartUp,
                     public IMainButtons,
                     public IMainEffects,
                     public IBasePlayerCards,
                     public INotices,
                     public IPayment,
                     public IScreenOpeners,
                     public IGuide,
                     public ITask,
                     public ITaskTracker,
                     public IDailyTask,
                     public ITeam,
                     public IPromotion,
                     public IRoleRank {
public:
    void init() override { createComplete(); }
    void onCompleteModule() override;
    /// Shows or hides the tracker together with the role's head, name, level and merit.
    void SetThisVisible(bool visible);

    void hideCanvs(int index) override { _scaleCon0._canvas.setVisible(index != 0); }
    void newmail() override { functionBar.setNewMail(true); }
    void updateDailyTask() override;

    void showSpecialAni(const QString& name) override { aniContainer.showSpecialAni(name); }
    void showUpgradeAni() override { levelUp.showUpgradeAni(); }
    void setMoveUIMsg(const Markup& message) override { noticeLanes.setMoveUIMsg(message); }
    void PayEvents(int itemId, int count, int price) override { Payments::PayEvents(itemId, count, price); }
    void LevelUpPlayerJunXian(const Value& content) override { rank.LevelUpPlayerJunXian(content); }
    void updateJunxian(int newRank) override { rank.updateJunxian(newRank); }

    void showOtherPlayerInfo(int uid) override { otherPlayer.showPlayerInfo(uid); }
    void hideOtherPlayerInfo() override { otherPlayer.hidePlayerInfo(); }
    void showOnlineBase() override { topBar._onlineBase.show(); }
    void hidePlayerInfo() override;

    void onOpenHeroMessage() override { openers.onOpenHeroMessage(); }
    void openAchievement() override { openers.openAchievement(); }
    void openSetArmy() override { openers.openSetArmy(); }
    void onClickOpenBeiBao() override { openers.onClickOpenBeiBao(); }
    void openWorkShop() override { openers.openWorkShop(); }
    void openXunlian() override { openers.openXunlian(); }
    void openQiangHua() override { openers.openQiangHua(); }
    void openArmyGroup() override { openers.openArmyGroup(); }
    void openTransport() override { openers.openTransport(); }
    void openMail() override { openers.openMail(); }
    void onClickInShangCheng() override { openers.onClickInShangCheng(); }
    void openHeroSystem() { openers.openHeroSystem(); }
    void openDailyTask() { openers.openDailyTask(); }
    void openRank() { openers.openRank(); }
    void openFriend() { openers.openFriend(); }
    void AutoFight() { openers.AutoFight(); }
    void openOnlineGift() { gifts.openOnlineGift(); }
    void showActivityGift() { gifts.showActivityGift(); }
    void showVipPrivilege() { gifts.showVipPrivilege(); }
    static void addEventToTamber() { Payments::addEventToTamber(); }
    /// The handler of the gained items' report.
    void showItemsAni(const Value& report) { aniContainer.showItemsAni(report); }

    /// Listens to the server's pushes, fills the role panel and wires the tracker's pop button.
    void startInit();
    void getHeroMessage(const RoleBaseValues& role) { rolePanel.getHeroMessage(role); }
    void updateXDL() { rolePanel.updateXDL(); }
    void refreshSupplyShow() { rolePanel.refreshSupplyShow(); }

    void setXSMCSize(double x, double y, int middleWidth, bool isHeroShop) override {
        guide.setXSMCSize(x, y, middleWidth, isHeroShop);
    }
    void showMCVisible(bool shown, int index, bool isHeroShop) override {
        guide.showMCVisible(shown, index, isHeroShop);
    }
    void setChildrenIndexFun() override { guide.setChildrenIndexFun(); }
    void XSPromptBuZheng(bool withFrame) override { guide.XSPromptBuZheng(withFrame); }
    void createNpcTalkWnd() override { guide.createNpcTalkWnd(); }
    void loadNpcPhotoComplete(const QString& name) override { guide.loadNpcPhotoComplete(name); }

    void refreshTaskText() override { _task.refreshTaskText(); }
    void refreshSubTask() override { _task.refreshSubTask(); }
    void refreshTaskShow() override { _task.refreshTaskShow(); }
    void changeTaskField(int index) override { _task.changeTaskField(index); }
    void setXSShowTask() override { _task.reselectPage(); }
    void updateTaskId(int id) override { _scaleCon2.lvId = id; }
    void showTaskDetail(const TaskDetail& detail) override { taskDetail.showDetail(detail); }
    /// Hands the task lists of a task reply, {ctake, take}, to the tracker.
    void initTaskData(const Value& content) { _scaleCon2.initTaskData(content); }
    /// Whether the talk that sends the player to the tavern is open.
    bool isHeroShopPrompt() const { return guide.isHeroShopPrompt(); }
    void testPaoMaDeng() { noticeLanes.testPaoMaDeng(); }

    // The main screen has nothing to show for these.
    void backpackfull() override {}
    void showPromption() override {}
    void flushTeamData(const std::vector<TeamMember>&) override {}
    void openFightWnd(int /*level*/) {}
    void allInitThis() {}
    void openTheWorldMap() { allInitThis(); }
    void showBase(bool /*shown*/) {}
    void payOnline() {}

private:
    void createComplete();
    void showRole();
    void connectButtons();
    /// The stamina button: asks how many purchases are left today, and the answer opens the purchase.
    static void getXDLSupply();
    void openOnline() { _onlineList.toggle(); }
    void listenToServer();
    void GetServersTestData(const Value& question);

    // What is drawn, from the bottom up.
    RolePanel& rolePanel = add<RolePanel>("rolePanel");
    TopBar& topBar = add<TopBar>("topBar");
    ActivityPanel& _scaleCon0 = add<ActivityPanel>("_scaleCon0");
    /// The marker of a finished daily (richang) task.
    Clip& richang = add<Clip>("richang", {.at = {763, 0}, .of = builtinClip("richangmc")});
    TaskPanel& _scaleCon2 = add<TaskPanel>("_scaleCon2");
    TaskMainUICom& _task = _scaleCon2._task;
    FunctionBar& functionBar = add<FunctionBar>("functionBar");
    Button& chatBtn = add<Button>("chatBtn", {.at = {8, 596}, .label = "聊天", .skin = "publicButt"});
    NewbieGuide& guide = add<NewbieGuide>("guide", _scaleCon2, functionBar);
    FunctionUnlocking& unlocking = add<FunctionUnlocking>("unlocking", functionBar, _scaleCon0, guide);
    OtherPlayerInfo& otherPlayer = add<OtherPlayerInfo>("otherPlayer");
    promptFunction& _profun = add<promptFunction>("_profun");
    TaskXiangXiSayUICom& taskDetail = add<TaskXiangXiSayUICom>("taskDetail");

    // What stands over every screen.
    AnimationLayer& aniContainer = addPopUp<AnimationLayer>("aniContainer", functionBar.icon(GameFunction::bag));
    Maincapacity& Maincap = addPopUp<Maincapacity>("Maincap");
    /// The main screen's pop-ups that ask for nothing. They stand over every screen, those opened later and the chat
    /// too, and under the boxes that ask; where they show nothing, taps pass through to the screen beneath.
    Node& nonModal = addPopUp<Node>("nonModal");
    /// A screen that one of its rows opens lies beneath it, until it is closed.
    OnlineList& _onlineList = nonModal.add<OnlineList>("_onlineList");
    /// They wait for the chat to be put up.
    NoticeLanes& noticeLanes = nonModal.add<NoticeLanes>("noticeLanes");

    ScreenOpeners openers{*this, functionBar, _task};
    RankProgress rank{_profun, guide};
    LevelUpDisplay levelUp{rolePanel, functionBar, unlocking, guide, aniContainer};
    AttributePush attributePush{rolePanel, functionBar, _task, levelUp, rank};
    Payments payments{*this};
    GiftDesk& gifts = add<GiftDesk>("gifts", _scaleCon0, topBar.giftCodeBtn, payments.PlatformURL);
};

} // namespace velbor
