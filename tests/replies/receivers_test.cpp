/*
 * Drives the receivers with server replies and checks which screens they call, what they store and
 * what they send. reply() passes in an id with JSON content and gives back the lines written
 * meanwhile: screen calls, notices, pop-ups and requests. offer() makes a module available without
 * loading it, load() puts it in place at once, and settle() lets pending openings and closings
 * finish. GroupReplies adds a player and a loaded map to the same fixture.
 */
#include "data/challenges/hero_copy_data.h"
#include "data/group/army_group_data.h"
#include "data/heroes/hero_data.h"
#include "data/heroes/hero_holders.h"
#include "data/items/shopping_data.h"
#include "data/map/map_data.h"
#include "data/reply_state.h"
#include "shell/bundle.h"
#include "shell/login_end.h"
#include "tests/replies/recording_screens.h"

namespace velbor {
namespace {

using namespace ModuleDictionary;

QString notice(const char* key) {
    return "info " + Bundle{"moduleNet"}(key);
}

class Receivers : public RepliesFixture {};

TEST_F(Receivers, BeingThrownOutEndsTheLoginByEitherButton) {
    int endings = 0;
    LoginEnd::get().requested.add(owner, [&] { ++endings; });
    for (const auto button : {Button::sure, Button::cancel}) {
        endings = 0;
        EXPECT_THAT(reply(99, "null"), ElementsAre(HasText("pop")));
        // The reply alone just asks; the login ends when one of the buttons is pressed.
        EXPECT_EQ(endings, 0);
        answer(button);
        EXPECT_EQ(endings, 1);
    }
}

TEST_F(Receivers, RepliesOpenTheScreensThatReadThem) {
    const std::tuple<int, const char*, const char*> openers[] = {
        {56, "[3]", HEROSHOP},
        {51, R"({"sell": {"13000": 5}})", NEWSHOPPING},
        {98, "null", WORKSHOP},
        {384, R"({"inf": [4, 2, 1]})", HEROCOPY},
        {393, R"({"inf": [9, 6]})", NEWTOWERCOPY},
        {293, R"({"heros": []})", SETARMY},
        {320, R"({"flag": 2})", NEWARMYGROUP},
    };
    for (const auto& [id, content, module] : openers) {
        offer<RecordingScreen>(module);
        reply(id, content);
        settle();
        EXPECT_TRUE(isModuleShowing(module)) << id;
    }
    EXPECT_EQ(HeroShopData::get().HeroData, json("[3]"));
    EXPECT_THAT(ShoppingData::get().shopData.sell, SizeIs(1));
    // The first number of [4, 2, 1] lands in maxHeroId, the second of [9, 6] in currTowerLevel.
    EXPECT_EQ(HeroCopyData::get().maxHeroId, 4);
    EXPECT_EQ(HeroCopyData::get().currTowerLevel, 6);
}

TEST_F(Receivers, OnlineGiftIsOfferedThreeTimesADay) {
    load<recording::MainScreen>(MAINUI);
    load<recording::Gifts>(ONLINEGIFT);

    EXPECT_THAT(
        reply(190, R"({"inf": [600, 2]})"), ElementsAre("MainUI.hideCanvs[1]", "OnlineGiftDialog.showMessage[]"));
    EXPECT_EQ(RoleData::get().onlineTime, 600);
    EXPECT_EQ(RoleData::get().getTimes, 2);
    EXPECT_TRUE(NetMainUI::get().isTimeFinish);

    // The second number decides: with 2 the main screen gets index 1 and the dialog is called,
    // with 3 it gets 0 and the dialog is left alone.
    EXPECT_THAT(reply(190, R"({"inf": [0, 3]})"), ElementsAre("MainUI.hideCanvs[0]"));
    EXPECT_FALSE(NetMainUI::get().isTimeFinish);
}

TEST_F(Receivers, AnotherPlayersHeroesWaitForTheirScreenOnlyTheFirstTime) {
    offer<recording::OtherPlayer>(OTHERPLAYER);
    HeroData::get().isChickOtherMsg = true;
    reply(65, "[1]");
    settle();
    EXPECT_TRUE(isModuleShowing(OTHERPLAYER));

    EXPECT_THAT(reply(65, "[2]"), Contains("OtherPlayerMessage.addDataToList[[2]]"));
    // The first page was stored for a screen not yet loaded; the second went straight to it, so
    // the stored [1] stays.
    EXPECT_EQ(NetHeroMSG::get().savePlayerData, json("[1]"));
}

TEST_F(Receivers, AfterARefusedLookAtAnotherPlayerTheNextPageIsOurOwn) {
    load<recording::Heroes>(HEROINFO);
    HeroData::get().isChickOtherMsg = true;
    // A bare 1 in place of a page is a refusal and must clear the flag, or our own {} would be
    // taken for another player's page.
    EXPECT_THAT(reply(65, "1"), ElementsAre(notice("NetHero0")));
    EXPECT_THAT(reply(65, "{}"), ElementsAre("HeroInfo.GetNetHeroMsg[{}]"));
}

TEST_F(Receivers, OneHeroGoesToTheScreensThatAskedForIt) {
    load<recording::Heroes>(HEROINFO);
    load<recording::OtherPlayer>(OTHERPLAYER);
    auto& strengthening = load<recording::Strengthening>(QIANGHUA);
    EXPECT_THAT(reply(66, "7"), ElementsAre("HeroInfo.GetNetOneHeroMsg[7]", "QianghuaModule.HeroEquipment[7]"));

    strengthening.close();
    EXPECT_THAT(reply(66, "7"), ElementsAre("HeroInfo.GetNetOneHeroMsg[7]"));

    // With this flag set the hero goes to the other player's screen alone; without it, to the hero
    // screen and, if showing, the strengthening one.
    HeroData::get().isSelectedOtherHero = true;
    EXPECT_THAT(reply(66, "7"), ElementsAre("OtherPlayerMessage.showCurrentHeroMsg[7]"));
}

TEST_F(Receivers, AStrengthenedBagPieceIsAskedAboutUnlessTheScreenDoesThatAWornOneAlways) {
    const char* const request = R"(send 59 {"id":20001})";
    load<recording::Heroes>(HEROINFO);
    EXPECT_THAT(reply(60, "[3, 20001]"), ElementsAre("HeroInfo.changeEquipID[20001]", request));
    // The numbers arrive as hero 8, position 3, piece 20001, and the screen takes them as piece,
    // hero, position.
    EXPECT_THAT(reply(61, "[8, 3, 20001]"), ElementsAre("HeroInfo.changeHeroEquipID[20001,8,3]", request));

    load<recording::Strengthening>(QIANGHUA);
    // The strengthening screen takes a bag piece over, so no request follows here; for a worn
    // piece the request goes out with or without it.
    EXPECT_THAT(
        reply(60, "[3, 20001]"), ElementsAre("HeroInfo.changeEquipID[20001]", "QianghuaModule.changeEquipID[3,20001]"));
    EXPECT_THAT(reply(61, "[8, 3, 20001]"),
        ElementsAre("HeroInfo.changeHeroEquipID[20001,8,3]", "QianghuaModule.changeHeroEquipID[20001,8,3]", request));
}

TEST_F(Receivers, APromotionReachesOneScreenAndNeedsARank) {
    load<recording::MainScreen>(MAINUI);
    EXPECT_THAT(reply(88, R"({"jx": 3})"), ElementsAre(HasText("MainUI.LevelUpPlayerJunXian")));
    // Loaded but closed, the role card still takes the promotion away from the main screen.
    load<recording::RoleCard>(ROLEINFO).close();
    EXPECT_THAT(reply(88, R"({"jx": 4})"), ElementsAre(HasText("RoleInfo.LevelUpPlayerJunXian")));
    for (const char* refusal : {"{}", "0", R"({"jx": null})"})
        EXPECT_THAT(reply(88, refusal), IsEmpty()) << refusal;
}

TEST_F(Receivers, ARepairIsAnnouncedAsItEnded) {
    // Here 1 comes as a string, in quotes, and must still pick NetHero1; the number 0 picks
    // NetHero2.
    EXPECT_THAT(reply(162, R"("1")"), ElementsAre(notice("NetHero1")));
    EXPECT_THAT(reply(163, "0"), ElementsAre(notice("NetHero2")));
}

TEST_F(Receivers, ATrainingPageReopensAHiddenScreen) {
    auto& training = load<recording::Training>(HEROXUNLIANINFO);
    EXPECT_THAT(reply(263, "1"), ElementsAre("HeroXunLianInfo.GetNetHeroXunLianMsg[1]"));

    training.close();
    // A hidden screen is not handed the page; the 2 is stored and the screen reopened.
    EXPECT_THAT(reply(263, "2"), Not(Contains(HasText("GetNetHeroXunLianMsg"))));
    settle();
    EXPECT_TRUE(training.isShowing());
    EXPECT_EQ(HeroXunLianData::get().HeroMsgData, 2);
}

TEST_F(Receivers, OnlyAFightWithUnitsOpensAndClosesTheDialogs) {
    const auto& bag = load<RecordingScreen>(NEWBACKPACK);
    offer<RecordingScreen>(FIGHTNEWEX);

    EXPECT_THAT(reply(170, R"({"base": null})"), ElementsAre(notice("NetFight")));
    settle();
    EXPECT_TRUE(bag.isShowing());
    EXPECT_FALSE(findModule(FIGHTNEWEX));

    // An empty list counts as units, unlike the null above, so the bag closes and the fight opens.
    reply(170, R"({"base": []})");
    settle();
    EXPECT_FALSE(bag.isShowing());
    EXPECT_TRUE(isModuleShowing(FIGHTNEWEX));
}

TEST_F(Receivers, TheOpenSpotsWaitForTheMap) {
    reply(89, "9");
    load<recording::Map>(MAPLOADER);
    // With the map loaded this reply is not stored: mapIndex keeps the 9 that came before it.
    reply(89, "12");
    EXPECT_EQ(NetMapLoader::get().mapIndex, 9);
}

TEST_F(Receivers, PlayersOfTheBaseCountOnlyWhileItIsShown) {
    const char* const ann = R"([[4, "Ann", 1, 9, 2, ""]])";
    const auto& players = MapData::get().currBasePlayers;
    reply(229, ann);
    auto& map = load<recording::Map>(MAPLOADER);
    // One id past the base: neither a missing map nor a different one may let players be added.
    map.mapId = MapName::BASE_ID + 1;
    reply(229, ann);
    EXPECT_THAT(players, IsEmpty());

    map.mapId = MapName::BASE_ID;
    reply(229, ann);
    EXPECT_THAT(players, SizeIs(1));
    reply(228, "[4, 2]");
    EXPECT_THAT(players, IsEmpty());
}

TEST_F(Receivers, TeamRequestsAreAnsweredOneAtATime) {
    EXPECT_THAT(reply(104, R"({"suid": 4, "name": "Ann"})"), ElementsAre("pop Ann邀请你加入队伍"));
    // While the first question is open, a second request is not shown.
    EXPECT_THAT(reply(104, R"({"suid": 5, "name": "Bo"})"), IsEmpty());
    EXPECT_THAT(answer(Button::sure), ElementsAre(R"(send 105 {"ans":1,"suid":4})"));

    // Once the player has a team, 104 reads as a request to join rather than an invitation.
    reply(106, R"([[4, "Ann", 1, 9, 1]])");
    EXPECT_THAT(reply(104, R"({"suid": 5, "name": "Bo"})"), ElementsAre("pop Bo请求加入你的队伍"));
    EXPECT_THAT(answer(Button::cancel), ElementsAre(R"(send 105 {"ans":2,"suid":5})"));
}

class GroupReplies : public RepliesFixture {
protected:
    GroupReplies() {
        role.id = 7;
        role.name = "Me";
        load<recording::Map>(MAPLOADER);
    }

    // Sets membership up anew, since the endings tested in loops clear it.
    void beMemberUnder(const char* leader) {
        role.groupId = 3;
        role.groupName = QString{"Eagles"};
        group.basicInfo.leader = leader;
    }

    RoleData& role = RoleData::get();
    ArmyGroupData& group = ArmyGroupData::get();
};

TEST_F(GroupReplies, TheLabelIsDrawnFromTheStoredName) {
    const auto& finder = load<recording::GroupFinder>(NEWARMYGROUP);
    offer<recording::Group>(ARMYGROUP);
    reply(323, R"({"flag": 1, "inf": [3, "Eagles"]})");
    EXPECT_EQ(group.applyingId, 3);

    // The recording map writes the name it finds in RoleData during the call, so the name has to
    // be stored first.
    EXPECT_THAT(reply(320, R"({"flag": 1, "inf": [3, "Eagles"], "time": [40, 90]})"),
        Contains(R"(MapLoader.CreatGroup["Eagles"])"));
    settle();
    EXPECT_EQ(role.groupId, 3);
    EXPECT_EQ(group.applyingId, ArmyGroupData::noApplication);
    EXPECT_EQ(group.basicInfo.currTime, 40);
    EXPECT_TRUE(isModuleShowing(ARMYGROUP));
    EXPECT_FALSE(finder.isShowing());

    // Without time in the reply, maxTime has to be 0, whatever the earlier reply brought.
    reply(320, R"({"flag": 1, "inf": [3, "Eagles"]})");
    EXPECT_EQ(group.basicInfo.maxTime, 0);
}

TEST_F(GroupReplies, EveryWayOutClearsMembershipAndLabelWithoutTheScreen) {
    // The 7 in 335 is the player's own id, as set in the fixture.
    for (const auto& [id, content] : {std::pair{327, "1"}, {328, R"({"name": "Eagles"})"}, {335, R"({"uid": 7})"}}) {
        beMemberUnder("Ann");
        EXPECT_THAT(reply(id, content), AllOf(Contains("MapLoader.QuitGroup[]"), Not(Contains(HasText("pop"))))) << id;
        EXPECT_FALSE(role.isInGroup()) << id;
        EXPECT_EQ(role.groupName.value(), "") << id;
    }
}

TEST_F(GroupReplies, AnOpenScreenClosesAndSaysWhy) {
    const Bundle text{"moduleNet"};
    const std::tuple<int, const char*, QString> endings[] = {
        {327, "1", notice("NetGroup1")},
        {335, R"({"uid": 7})", notice("NetGroup2")},
        {352, R"({"name": "Bo"})", notice("NetGroup3")},
        {328, R"({"name": "Eagles"})", "pop " + text("NetGroup4") + "  Eagles  " + text("NetGroup5")},
    };
    auto& screen = load<recording::Group>(ARMYGROUP);
    for (const auto& [id, content, message] : endings) {
        beMemberUnder("Ann");
        // The ending before this one closed the screen.
        screen.open();
        EXPECT_THAT(reply(id, content), Contains(message)) << id;
        EXPECT_FALSE(screen.isShowing()) << id;
    }
}

TEST_F(GroupReplies, TheLeaderStaysWhenAnotherIsThrownOut) {
    load<recording::Group>(ARMYGROUP);
    beMemberUnder("Me");
    EXPECT_THAT(reply(335, R"({"uid": 9})"), ElementsAre("ArmyGroup.kickOutMem[9]"));
    EXPECT_TRUE(role.isInGroup());

    reply(352, R"({"name": "Bo"})");
    // After 352 has named Bo, the player's own 7 ends membership, where 9 merely told the screen.
    reply(335, R"({"uid": 7})");
    EXPECT_FALSE(role.isInGroup());
}

} // namespace
} // namespace velbor
