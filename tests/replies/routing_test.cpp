/*
 * Feeds server messages to the registered receivers by id and checks what comes out: a call on a
 * recording screen, a notice, or a change in the shared data stores. The route table drives the
 * first test, and the id list drives the two that sweep over messages. Tests about screens must
 * load them before the first reply, while the storage tests load none on purpose, to show that a
 * receiver does not depend on its screen. Effects are compared as whole lists of lines, so a stray
 * send, notice or box fails a row as surely as a wrong call.
 */
#include "core/trace.h"
#include "data/items/workshop_data.h"
#include "data/social/friend_data.h"
#include "data/social/mail_data.h"
#include "data/tasks/extension_task_data.h"
#include "data/tasks/flush_task_data.h"
#include "data/tasks/task_data.h"
#include "tests/replies/recording_screens.h"

namespace velbor {
namespace {

using namespace ModuleDictionary;

/// The messages that must be taken whichever screens have been opened.
constexpr int receivedIds[] = {10, 12, 14, 17, 26, 27, 28, 29, 33, 42, 43, 44, 45, 46, 47, 51, 52, 56, 60, 61, 65, 66,
    67, 70, 71, 73, 80, 81, 82, 83, 84, 88, 89, 90, 91, 97, 98, 99, 100, 104, 106, 109, 112, 113, 114, 115, 116, 117,
    118, 119, 122, 123, 124, 125, 126, 127, 131, 132, 133, 134, 135, 137, 138, 139, 140, 144, 145, 146, 148, 151, 152,
    153, 155, 156, 157, 158, 160, 161, 162, 163, 170, 182, 183, 184, 188, 189, 190, 191, 224, 225, 228, 229, 230, 231,
    256, 257, 258, 259, 260, 261, 263, 264, 265, 266, 267, 268, 269, 272, 279, 285, 291, 293, 295, 296, 297, 299, 304,
    305, 306, 307, 308, 309, 316, 320, 321, 323, 327, 328, 333, 334, 335, 336, 338, 341, 352, 353, 354, 355, 356, 357,
    358, 360, 361, 362, 364, 365, 366, 368, 369, 370, 371, 372, 373, 374, 375, 384, 385, 387, 390, 393, 396, 398, 400,
    401, 403, 405, 407, 2576, 2577, 2578, 2579, 2580, 2581, 2582, 2583, 2584, 2592, 2593, 2594, 2595, 2596, 2597, 2598,
    2599, 2600, 2601, 2608, 2610, 2612, 2613, 2615, 2616};

/// A reply and the one call that it makes.
struct Route {
    // Message id, also printed on failure, since many rows share the same content and differ only
    // here.
    int id;
    // JSON text, parsed anew for each delivery; most rows use a 7 just to see it arrive as an
    // argument.
    const char* content;
    // The expected line as RecordingScreen::note writes it: module name, dot, operation, then the
    // arguments as a JSON array. A call without arguments therefore ends in [].
    const char* call;
    // True when a null content must produce no effect. False marks receivers that still make one
    // call on null, such as 17, whose row is then expected to give one line instead of none.
    bool needsContent = true;
};

// The ids are written as the server sends them, so that a row entered under the wrong constant shows.
constexpr Route routes[] = {
    {17, "7", "Logging.user_login_handler[7]", false},
    {191, "1", "LandingBag.getLandingSuccess[1]", false},
    {307, "7", "MainUI.newmail[]", false},
    {97, R"("3")", "MapLoader.loadMapByID[3]"},
    {89, "12.7", "MapLoader.openMap[12]"},

    {65, "7", "HeroInfo.GetNetHeroMsg[7]", false},
    {67, "7", "HeroInfo.DeleteHero[7]", false},
    {71, "7", "HeroInfo.getHeroBeiBaoWare[7]"},
    {182, R"("9")", "HeroInfo.handleAddResult[9]", false},
    {189, "7", "HeroInfo.handleUpBZResult[7]"},
    {256, "7", "HeroInfo.GetNetHeroPutArmPos[7]", false},
    {257, "7", "HeroInfo.GetNetHeroCutArmPos[7]", false},
    {258, "7", "HeroInfo.GetNetHeroBeiBao[7]", false},
    {259, "7", "HeroInfo.GetNetFlushHeroZhuangBei[7]", false},
    {260, "7", "HeroInfo.GetNetHeroZhuDongSkill[7]", false},
    {261, "7", "HeroInfo.GetNetHeroBeiDongSkill[7]", false},
    {267, "7", "HeroInfo.learnNewSkill[7]"},
    {269, "7", "HeroInfo.getNewSkillTime[7]"},
    {264, "7", "HeroXunLianInfo.GetNetHeroXunLianTime[7]", false},
    {285, "1", "HeroXunLianInfo.GetNetStopHeroXunLian[1]", false},

    {316, "7", "AutoFight.getQuickFight[7]", false},
    {299, "7", "FightPVE.startFightTime[]"},
    {291, R"({"hid": {"a": 4, "b": 5}})", R"(Fighting.deleteTeamMemHeros[["4","5"]])"},
    {296, R"({"ok": 3})", "TeamFightPrepare.MemberReady[3]"},
    {297, "7", "TeamFightPrepare.closeWindow[]", false},
    {385, "{}", "HeroCopy.showArmyInfo[]"},
    {387, "{}", "HeroCopy.refreshLevelScore[]"},
    {390, "[1, 0]", "HeroCopy.flushFightTimes[1,0]"},
    {396, "7", "TowerCopy.getFlushData[7]"},
    {398, "1", "TowerCopy.enterTowerSuccess[]"},

    {115, "7", "Workshop.RLSuccess[]"},
    {116, "7", "Workshop.JLSuccess[7]"},
    {184, "[9, 4]", "Workshop.addCapacityResult[9]"},
    {224, "7", "Workshop.handleJLItemList[7]"},

    {321, "7", "NewArmyGroup.showGroupList[7]"},
    {374, "7", "NewArmyGroup.getOtherInfo[7]"},
    {80, "7", "ArmyGroup.FightCityMessage[7]"},
    {81, "7", "ArmyGroup.getMasterApplyCity[7]"},
    {82, "7", "ArmyGroup.RegediteMessage[7]"},
    {83, "7", "ArmyGroup.RegeditByOne[7]"},
    {84, "[]", "ArmyGroup.ApplyCityPanelMesssge[[]]"},
    {90, "1", "ArmyGroup.cancelFightSuccess[]"},
    {91, "7", "ArmyGroup.getFightResult[7]"},
    {333, "7", "ArmyGroup.showApplyList[7]"},
    {334, "7", "ArmyGroup.showMemberList[7]"},
    {353, "7", "ArmyGroup.showEventList[7]"},
    {354, "7", "ArmyGroup.showBattleInfo[7]"},
    {355, "7", "ArmyGroup.showBattleInfo[7]"},
    {361, "7", "ArmyGroup.showDonateBasic[7]"},
    {362, "7", "ArmyGroup.showDonateList[7]"},
    {364, "7", "ArmyGroup.getDonateResult[7]"},
    {365, "7", "ArmyGroup.refreshDonation[7]"},
    {366, "7", "ArmyGroup.showWelfareInfo[7]"},
    {368, "7", "ArmyGroup.refreshGroupZG[7]"},
    {369, "7", "ArmyGroup.getRewardResult[7]"},
    {370, "7", "ArmyGroup.showUpgradeInfo[7]"},
    {371, "7", "ArmyGroup.getUpgradeTime[7]"},
    {372, "7", "ArmyGroup.changeDesResult[7]"},
    {373, "7", "ArmyGroup.changeAdResult[7]"},
};

class ReplyRouting : public RepliesFixture {
protected:
    // One recording class serves several modules, four for Fights and two for Copies. They stay
    // distinguishable because load() gives each screen its own moduleName, which begins each
    // recorded line.
    void loadEveryScreen() {
        load<recording::Login>(LOGGING);
        load<recording::MainScreen>(MAINUI);
        load<recording::Map>(MAPLOADER);
        load<recording::Gifts>(LANDINGBAG);
        load<recording::Heroes>(HEROINFO);
        load<recording::Training>(HEROXUNLIANINFO);
        load<recording::Workshop>(WORKSHOP);
        load<recording::Group>(ARMYGROUP);
        load<recording::GroupFinder>(NEWARMYGROUP);
        for (const char* name : {AUTOFIGHT, FIGHTPVE, FIGHTING, TEAMFIGHTPREPARE})
            load<recording::Fights>(name);
        for (const char* name : {HEROCOPY, TOWERCOPY})
            load<recording::Copies>(name);
    }
};

TEST_F(ReplyRouting, EachReplyReachesItsScreen) {
    loadEveryScreen();
    for (const Route& route : routes) {
        // ElementsAre with one matcher demands exactly one line, so a reply that reached a second
        // screen would fail too.
        EXPECT_THAT(reply(route.id, route.content), ElementsAre(route.call)) << route.id;
        // Only the number of lines is checked here, because the recorded argument differs from the
        // row when the content is null.
        EXPECT_THAT(reply(route.id, "null"), SizeIs(route.needsContent ? 0 : 1)) << route.id;
    }
}

// Ids 90 and 398 make a call in the route table when their content is 1; the same ids with 2 must
// leave no line, not even a notice.
TEST_F(ReplyRouting, RefusalsAndUnusedRepliesReachNoScreen) {
    loadEveryScreen();
    for (const int id : {33, 90, 183, 265, 327, 398})
        EXPECT_THAT(reply(id, "2"), IsEmpty()) << id;
}

TEST_F(ReplyRouting, RepliesAreStoredWhileNoScreenIsLoaded) {
    // Friends 4 and 5 are stored, then 407 names 4 and takes it out, which leaves only Bo.
    reply(400, R"([[4, "Ann", 9, 1], [5, "Bo", 9, 1]])");
    reply(407, "4");
    EXPECT_THAT(FriendData::get().getAllFriendsName(), ElementsAre("Bo"));

    // Two mails come in and 309 removes mail 1. The last message has null content on purpose: 307
    // must raise hasNew without any.
    reply(305, R"([[1, "Ann", "a", "", 1], [2, "Bo", "b", "", 1]])");
    reply(309, R"({"mails": [1]})");
    reply(307, "null");
    EXPECT_THAT(MailData::get().allMails, SizeIs(1));
    EXPECT_TRUE(MailData::get().hasNew);

    // Tasks 5 and 6 are offered, 135 makes 5 current and 133 ends it. One entry is left in
    // Availables, so a task that was taken up must not stay on offer or come back when it ends.
    reply(134, R"({"5": [501], "6": [601]})");
    reply(135, R"({"5": [501, 2]})");
    EXPECT_THAT(TaskData::get().CurrTasks, SizeIs(1));
    reply(133, R"("5")");
    EXPECT_THAT(TaskData::get().CurrTasks, IsEmpty());
    EXPECT_THAT(TaskData::get().Availables, SizeIs(1));

    // 153 takes its ids out of the list that 152 stored: 7 and 8 less 7 leaves 8.
    reply(152, "[7, 8]");
    reply(153, "[7]");
    EXPECT_THAT(ExtensionTaskData::get().availableTask, ElementsAre(8));
    // The same key has two forms: 140 brings a list under "gets", 158 a single number that is
    // added to it, giving 1 and 3.
    reply(140, R"({"gets": [1]})");
    reply(158, R"({"gets": 3})");
    EXPECT_THAT(FlushTaskData::get().alreadyGets, ElementsAre(1, 3));
}

TEST_F(ReplyRouting, WorkshopRepliesAreStoredByKind) {
    const auto& workshop = WorkshopData::get();
    // Kinds fall as ids rise. The formula id is the same in each round, so the check before the
    // reply also proves that a formula stored under one kind is not found under another.
    for (const auto& [id, kind] : {std::pair{112, 3}, {113, 2}, {114, 1}}) {
        EXPECT_FALSE(workshop.findFormula(51110, kind));
        reply(id, R"({"id": 51110})");
        EXPECT_TRUE(workshop.findFormula(51110, kind));
    }

    // The second element becomes the capacity; the first is what the route table expects the
    // Workshop screen to be given.
    reply(184, "[2, 6]");
    EXPECT_EQ(workshop.comCapacity, 6);

    EXPECT_THAT(reply(123, "[70]"), ElementsAre("info 学习技能成功!"));
    reply(125, "[70, 4, 30]");
    // The update must change the entry for skill 70 rather than add one. The assertion also stops
    // the test before index 0 is read from an empty list.
    ASSERT_THAT(workshop.AllWorkSkill, SizeIs(1));
    EXPECT_EQ(workshop.AllWorkSkill[0].currLevel, 4);
    EXPECT_EQ(workshop.AllWorkSkill[0].upgradeTime, 30);
}

TEST_F(ReplyRouting, EveryMessageHasItsReceiverBeforeAnyScreenIsLoaded) {
    std::vector<int> received;
    int sent = 0;
    Owner listening;
    // The lambda reads the loop's own counter by reference, so a trace counts only while its
    // message is being delivered. The colon in the prefix keeps "Reply 10:" from matching the line
    // of message 100.
    traced().add(listening, [&](const QString& line) {
        if (line.startsWith(QString{"Reply %1:"}.arg(sent)))
            received.push_back(sent);
    });
    // The bound lies above 2616, the highest expected id. Ids go out in rising order, so
    // receivedIds has to stay sorted.
    for (; sent < 3000; ++sent)
        GNetIns::get().gm_socket.message(sent);
    // Compares in both directions: an id that lost its receiver fails, and so does a new receiver
    // that was not added to the list, or one that traces twice.
    EXPECT_THAT(received, testing::ElementsAreArray(receivedIds));
}

TEST_F(ReplyRouting, NoContentUpsetsAnyReceiver) {
    loadEveryScreen();
    // Each shape goes to each listed id, whatever the receiver expects, and the effects are
    // ignored: what matters is getting through the loop.
    for (const char* content : {"null", "-1", R"("x")", "[]", "{}", "[[]]", R"({"flag": 1, "base": 3, "inf": [[-9]]})"})
        for (const int id : receivedIds)
            reply(id, content);
    // An ordinary reply must still be routed after the odd ones. A bare 3 gives the same call as
    // the quoted "3" in the route table.
    EXPECT_THAT(reply(97, "3"), ElementsAre("MapLoader.loadMapByID[3]"));
}

} // namespace
} // namespace velbor
