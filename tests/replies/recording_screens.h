/*
 * Turns calls on screen interfaces into lines of text that a test can compare in order. The types
 * derive from RecordingScreen, which supplies note(), and from the interfaces they answer for, so
 * one object can serve several. A line holds the module name, then __func__, then the arguments in
 * brackets, as in changeHeroEquipID[20001,8,3]. Renaming an interface method therefore changes the
 * lines that tests must expect.
 */
#pragma once

// Stand-ins for the screens that receivers call. They do nothing but write each call down.

#include "contracts/army_group.h"
#include "contracts/challenges.h"
#include "contracts/fight.h"
#include "contracts/gifts.h"
#include "contracts/heroes.h"
#include "contracts/items.h"
#include "contracts/login.h"
#include "contracts/main_screen.h"
#include "contracts/map.h"
#include "contracts/role_progress.h"
#include "contracts/team.h"
#include "contracts/workshop.h"
#include "data/role/role_data.h"
#include "tests/replies/replies_fixture.h"

namespace velbor::recording {

struct Login final : RecordingScreen, ILogging {
    void user_login_handler(const Value& content) override { note(__func__, content); }
    // Gives the same answer each time and writes no line, so the question does not show among the
    // recorded calls.
    bool serverUnreachable() override { return true; }
};

// Shares IPromotion with RoleCard, so a test can load both and see which of them a promotion
// reaches.
struct MainScreen final : RecordingScreen, IMainButtons, IPromotion {
    void hideCanvs(int index) override { note(__func__, index); }
    void newmail() override { note(__func__); }
    void backpackfull() override { note(__func__); }
    void LevelUpPlayerJunXian(const Value& content) override { note(__func__, content); }
};

struct RoleCard final : RecordingScreen, IPromotion {
    void LevelUpPlayerJunXian(const Value& content) override { note(__func__, content); }
};

struct Gifts final : RecordingScreen, IOnlineGift, ILandingBag {
    // No argument still leaves a pair of brackets, so the line ends in showMessage[].
    void showMessage() override { note(__func__); }
    void getLandingSuccess(const Value& content) override { note(__func__, content); }
};

// A Value is written as it came, so a reply of 7 gives GetNetOneHeroMsg[7] and an empty object
// gives GetNetHeroMsg[{}].
struct Heroes final : RecordingScreen, IHeroMsg, IHeroScreen {
    void GetNetHeroMsg(const Value& content) override { note(__func__, content); }
    void GetNetOneHeroMsg(const Value& content) override { note(__func__, content); }
    void GetNetHeroBeiBao(const Value& content) override { note(__func__, content); }
    void GetNetHeroPutArmPos(const Value& content) override { note(__func__, content); }
    void GetNetHeroCutArmPos(const Value& content) override { note(__func__, content); }
    void GetNetFlushHeroZhuangBei(const Value& content) override { note(__func__, content); }
    void DeleteHero(const Value& content) override { note(__func__, content); }
    void GetNetHeroBeiDongSkill(const Value& content) override { note(__func__, content); }
    void GetNetHeroZhuDongSkill(const Value& content) override { note(__func__, content); }
    void freshHeroUI() override { note(__func__); }
    void freshHeroFresh() override { note(__func__); }
    void getNewSkillTime(const Value& content) override { note(__func__, content); }
    void learnNewSkill(const Value& content) override { note(__func__, content); }
    void showEquipInfo(int equipId) override { note(__func__, equipId); }
    // Gets the new id alone, while the method of the same name in Strengthening gets the position
    // too: 20001 at position 3 is [20001] here and [3,20001] there.
    void changeEquipID(int newId) override { note(__func__, newId); }
    // New id first, then hero, then position, which is not the order in the reply: [8, 3, 20001]
    // becomes [20001,8,3].
    void changeHeroEquipID(int newId, int heroId, int position) override { note(__func__, newId, heroId, position); }
    void handleAddResult(int total) override { note(__func__, total); }
    void handleUpBZResult(const Value& content) override { note(__func__, content); }
    void getHeroBeiBaoWare(const Value& content) override { note(__func__, content); }
    void updateMir() override { note(__func__); }
    void close2() override { note(__func__); }
    void changeXSPosition() override { note(__func__); }
    void showDelHero() override { note(__func__); }
};

// An array as content keeps its own brackets inside those of the call, so the page [2] is written
// as addDataToList[[2]].
struct OtherPlayer final : RecordingScreen, IOtherPlayer {
    void addDataToList(const Value& content) override { note(__func__, content); }
    void showCurrentHeroMsg(const Value& content) override { note(__func__, content); }
};

// Calls are written whether the screen is shown or closed, so a missing line means that the
// receiver made no call.
struct Training final : RecordingScreen, IHeroXunLian {
    void GetNetHeroXunLianMsg(const Value& content) override { note(__func__, content); }
    void GetNetHeroXunLianTime(const Value& content) override { note(__func__, content); }
    void GetNetStopHeroXunLian(const Value& content) override { note(__func__, content); }
};

struct Strengthening final : RecordingScreen, IQianghua {
    void HeroEquipment(const Value& content) override { note(__func__, content); }
    // Position comes first here, unlike in changeHeroEquipID below, where the new id does; both
    // are plain ints, so the compiler would not catch a swap.
    void changeEquipID(int position, int newId) override { note(__func__, position, newId); }
    void changeHeroEquipID(int newId, int heroId, int position) override { note(__func__, newId, heroId, position); }
    void showButton() override { note(__func__); }
};

struct Workshop final : RecordingScreen, IWorkshopResults {
    void RLSuccess() override { note(__func__); }
    void JLSuccess(const Value& content) override { note(__func__, content); }
    void handleJLItemList(const Value& content) override { note(__func__, content); }
    void addCapacityResult(int kind) override { note(__func__, kind); }
    void flushProficient(int kind) override { note(__func__, kind); }
    void close3() override { note(__func__); }
};

// Takes the calls of four interfaces, so a test needs a single object to see them in one order.
struct Fights final : RecordingScreen, IAutoFight, IFightPVE, IFighting, ITeamPrepare {
    void getQuickFight(const Value& content) override { note(__func__, content); }
    void updateTl(int stamina) override { note(__func__, stamina); }
    void startFightTime() override { note(__func__); }
    void handleLeaveTeam(int uid) override { note(__func__, uid); }
    void setCurrentLeftXingDongLi(int points) override { note(__func__, points); }
    void deleteTeamMemHeros(const std::vector<QString>& heroIds) override { note(__func__, Value::arrayOf(heroIds)); }
    void MemberReady(int ok) override { note(__func__, ok); }
    void closeWindow() override { note(__func__); }
    // As with the hero ids above, the list is made into one Value first and stays one argument: 4
    // and 5 are written as deleteMember[[4,5]], not as two numbers.
    void deleteMember(const std::vector<int>& uids) override { note(__func__, Value::arrayOf(uids)); }
};

struct Copies final : RecordingScreen, IHeroCopy, ITowerCopy {
    void showArmyInfo() override { note(__func__); }
    void refreshLevelScore() override { note(__func__); }
    // Both arguments are ints, so the order in the line, free before item, is what shows a swap by
    // the caller.
    void flushFightTimes(int free, int item) override { note(__func__, free, item); }
    void enterTowerSuccess() override { note(__func__); }
    void getFlushData(const Value& content) override { note(__func__, content); }
};

struct Group final : RecordingScreen, IGroupMembers, IGroupGrowth, IGroupCityWar {
    void showApplyList(const Value& content) override { note(__func__, content); }
    void showMemberList(const Value& content) override { note(__func__, content); }
    // Gets the id taken out of the reply, not the reply itself: {"uid": 9} is written as
    // kickOutMem[9].
    void kickOutMem(int uid) override { note(__func__, uid); }
    void showEventList(const Value& content) override { note(__func__, content); }
    void changeDesResult(const Value& content) override { note(__func__, content); }
    void changeAdResult(const Value& content) override { note(__func__, content); }
    void showDonateBasic(const Value& content) override { note(__func__, content); }
    void showDonateList(const Value& content) override { note(__func__, content); }
    void getDonateResult(const Value& content) override { note(__func__, content); }
    void refreshDonation(const Value& content) override { note(__func__, content); }
    void showWelfareInfo(const Value& content) override { note(__func__, content); }
    void refreshGroupZG(const Value& content) override { note(__func__, content); }
    void getRewardResult(const Value& content) override { note(__func__, content); }
    void showUpgradeInfo(const Value& content) override { note(__func__, content); }
    void getUpgradeTime(const Value& content) override { note(__func__, content); }
    void showBattleInfo(const Value& content) override { note(__func__, content); }
    void FightCityMessage(const Value& content) override { note(__func__, content); }
    void RegediteMessage(const Value& content) override { note(__func__, content); }
    void RegeditByOne(const Value& content) override { note(__func__, content); }
    void ApplyCityPanelMesssge(const Value& content) override { note(__func__, content); }
    void getMasterApplyCity(const Value& content) override { note(__func__, content); }
    void cancelFightSuccess() override { note(__func__); }
    void getFightResult(const Value& content) override { note(__func__, content); }
};

struct GroupFinder final : RecordingScreen, INewArmyGroup {
    // Neither this nor applyFailure carries anything: which of the two was called is the whole
    // result.
    void applySuccess() override { note(__func__); }
    void applyFailure() override { note(__func__); }
    void showGroupList(const Value& content) override { note(__func__, content); }
    void getOtherInfo(const Value& content) override { note(__func__, content); }
};

// Besides writing calls down, this one answers questions about the map, from fields and constants;
// the answers write no lines.
struct Map final : RecordingScreen, IMapLoader, IMapPlayer {
    void loadBG(const QString& name) override { note(__func__, name); }
    void loadMapByID(int id) override { note(__func__, id); }
    // The point is taken apart, so x and y are written as two numbers: (14, 5) gives
    // gotoDesPos[14,5].
    void gotoDesPos(QPoint destination) override { note(__func__, destination.x(), destination.y()); }
    void openMap(int index) override { note(__func__, index); }
    void XSYDsendNPCtoServer() override { note(__func__); }
    void selectedCurrentNpc() override { note(__func__); }
    void setPlayerVisibleAndPosition(bool visible) override { note(__func__, visible); }
    void XSCloseNpcTalk() override { note(__func__); }
    void LoaderActionComplete() override { note(__func__); }
    void setPlayerStand() override { note(__func__); }
    // The call has no argument, so the stored name is read at this moment; a receiver that stored
    // it after the call would leave a wrong name in the line.
    void CreatGroup() override { note(__func__, RoleData::get().groupName); }
    void QuitGroup() override { note(__func__); }
    // Hands out a reference to a member, so it must not be used after this object ends; a test can
    // emit through the public field.
    Signal<>& onLoadComplete() override { return loaded; }
    Signal<double>& onLoadProgress() override { return progressed; }
    int CurrMapID() const override { return mapId; }
    // Both position queries answer with an empty optional, so callers see a map on which no
    // position is known.
    std::optional<QPointF> getAreaTargetIDPos(int, int) const override { return {}; }
    std::optional<QPointF> getPlayerPos() const override { return {}; }

    // Public so that a test can switch to another map between two replies, which changes what
    // CurrMapID() answers.
    int mapId = 2;
    Signal<> loaded;
    Signal<double> progressed;
};

} // namespace velbor::recording
