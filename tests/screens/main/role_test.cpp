/*
 * Drives the main screen with server messages and taps, then reads back its labels, bars, markers
 * and promotion card. The fixture's constructor fills the rank table, and a test that needs other
 * starting values writes them to the shared RoleData before it calls logIn. After that, reply
 * hands over a numbered message and returns what it set off. Screens whose calls should appear in
 * that list are loaded or watched first.
 */
#include "data/fight/fighting_data.h"
#include "data/items/workshop_data.h"
#include "data/tasks/daily_task_data.h"
#include "tests/replies/recording_screens.h"
#include "tests/screens/main/main_screen_fixture.h"

namespace velbor {
namespace {

using namespace ModuleDictionary;

class MainRole : public MainScreenFixture {
protected:
    MainRole() {
        // With rank 3 held, rank 4 is the next to earn: 500 merit at level 7. Rank 5 asks for 900
        // at level 30, so a test at level 20 can reach the first and not the second.
        role.allRankData = {{.rank = 4, .needZG = 500, .needLvl = 7}, {.rank = 5, .needZG = 900, .needLvl = 30}};
        role.currentJunXian = 3;
    }

    void pushMerit(int merit) { push(85, Value::object({{"type", 8}, {"zg", merit}})); }
    bool blinks(const QString& marker) { return get<Clip>(marker).isPlaying(); }

    RoleData& role = RoleData::get();
};

TEST_F(MainRole, MoneyFlashesGreenOnARiseAndRedOtherwise) {
    logIn(20);
    const auto& gold = get<Label>("_currYY");
    reply(85, R"({"type": 1, "YY": 70})");
    std::vector<int> litFrames;
    for (int frame = 1; frame <= 40; ++frame) {
        Clock::get().advanceFrames(1);
        if (gold.style().colour == 0x18FD00)
            litFrames.push_back(frame);
    }
    // Green is lit on frame 1 and then for two frames in five, up to frame 26. Watching on to
    // frame 40 proves that the flashing ends.
    EXPECT_THAT(litFrames, ElementsAre(1, 5, 6, 10, 11, 15, 16, 20, 21, 25, 26));

    // 70 after 70 is no rise, so the gold turns red, just as a fall would make it.
    reply(85, R"({"type": 1, "YY": 70})");
    reply(85, R"({"type": 11, "LJ": 8})");
    reply(85, R"({"type": 12, "TB": 9})");
    Clock::get().advanceFrames(1);
    EXPECT_EQ(gold.style().colour, 0xFF0000u);
    EXPECT_THAT((QStringList{gold.text(), textOf("_currLJ"), textOf("_currTB")}), ElementsAre("70", "8", "9"));
}

TEST_F(MainRole, BarsAreClampedAndTheirLabelsTellTheTruth) {
    logIn(20);
    // 260 of 200 would fill 1.3 of the bar, which stops at 1. The 5 points of experience have a
    // maximum of 0, and that bar must stay empty rather than divide by it. The hover texts keep
    // the unclamped numbers.
    reply(85, R"({"type": 22, "TL": 260})");
    reply(85, R"({"type": 19, "exp": 5})");
    EXPECT_EQ(get<Bar>("_XingDongLiCon").fraction(), 1);
    EXPECT_EQ(get<Bar>("_XingDongLiCon1").fraction(), 0);

    hover("_tipsBut1");
    EXPECT_THAT(textsOf("rolePanel"), AllOf(Contains("260/200"), Not(Contains("5/0"))));
    hover("_tipsBut0");
    EXPECT_THAT(textsOf("rolePanel"), AllOf(Contains("5/0"), Not(Contains("260/200"))));
}

TEST_F(MainRole, PushesReachTheDataAndTheScreensThatShowIt) {
    logIn(20);
    load<recording::Workshop>(WORKSHOP);
    load<recording::Fights>(AUTOFIGHT);
    EXPECT_THAT(reply(85, R"({"type": 13, "page": 3, "num": 44})"), ElementsAre("Workshop.flushProficient[3]"));
    EXPECT_THAT(reply(85, R"({"type": 22, "TL": 15})"), ElementsAre("AutoFight.updateTl[15]"));
    for (const char* content :
        {R"({"type": 4, "xdl": 6})", R"({"type": 9, "times": [10, 4]})", R"({"type": 15, "time": 90})",
            R"({"type": 16, "power": [1, 2, 3]})", R"({"type": 23, "cz": 1})", R"({"type": 7, "YY": 5})", "null"})
        EXPECT_THAT(reply(85, content), IsEmpty());
    // Of times and of power the second number is the one expected here, 4 and 2. currYY stays 0
    // because type 7 does not set the money, though it carries a YY.
    EXPECT_THAT(
        (std::vector<int>{WorkshopData::get().assProficient, role.currentXDL, DailyTaskData::get().CurrUsedTimes,
            role.vipTime, role.maxSupplyCount, role.firstPayFlag, role.currYY}),
        ElementsAre(44, 6, 4, 90, 2, 1, 0));
}

TEST_F(MainRole, MarkersBlinkUntilTheirScreenIsOpened) {
    auto& screen = logIn(20);
    watch(NEWSHOPPING);
    auto& bag = watch(NEWBACKPACK);
    const char* fullBag = R"({"type": 2, "BAG": [1, 3, 14050, 2, 30, 30]})";
    // An open backpack is refreshed in place and its marker stays still; the same reply makes it
    // blink once the window is hidden.
    EXPECT_THAT(reply(85, fullBag), ElementsAre("Backpack.FlushData[]", "NewShopping.FlushData[]"));
    EXPECT_FALSE(blinks("beibao"));
    bag.hide();
    reply(85, fullBag);
    EXPECT_TRUE(blinks("beibao"));
    tap("_tubiao3");
    EXPECT_FALSE(blinks("beibao"));

    screen.newmail();
    EXPECT_TRUE(shows("newMail"));
    tap("_tubiao9");
    EXPECT_FALSE(shows("newMail"));

    watch(DAILYTASK).hide();
    DailyTaskData::get().getAllDailyTask(json(R"([[1, "", "", 3, 7, {}]])"));
    EXPECT_TRUE(blinks("richang"));
}

TEST_F(MainRole, ALevelWonInAFightIsShownOnlyAfterIt) {
    role.currExp = 70;
    role.maxExp = 100;
    auto& screen = logIn(4);
    load<recording::Heroes>(HEROINFO);
    reply(85, R"({"type": 21, "exp": [15, 300, 6]})");
    EXPECT_EQ(role.currentLevel, 6);
    // The gain is counted across the level change: 30 points were missing from 70 to 100 and 15
    // lie in the new level, which makes 45.
    EXPECT_EQ(FightingData::get().roleEx, 45);
    EXPECT_TRUE(FightingData::get().showUpgradeAfterFight);
    EXPECT_FALSE(shows("unlockPrompt"));

    // The new level is already in the data, but its number and the prompt wait for this call, made
    // by hand here.
    screen.showUpgradeAni();
    EXPECT_EQ(textOf("_playLevelText"), "6");
    EXPECT_TRUE(shows("unlockPrompt"));
    EXPECT_THAT(calls(), ElementsAre("HeroInfo.showDelHero[]"));
}

TEST_F(MainRole, MeritIsShortenedAboveOneHundredThousand) {
    logIn(1);
    // The limit itself is still written out. From 100001 on, the number is cut to whole ten
    // thousands and not rounded, so 199999 gives 19W.
    for (const auto& [merit, shown] : {std::pair{100000, "100000"}, {100001, "10W"}, {199999, "19W"}}) {
        pushMerit(merit);
        EXPECT_EQ(get<Label>("_zhangongText").text(), shown);
    }
}

TEST_F(MainRole, TheRolesIdentityHidesWithTheTrackerAndItsMoneyStays) {
    MainUI& screen = logIn(1);
    for (const bool visible : {false, true}) {
        screen.SetThisVisible(visible);
        for (const char* name :
            {"_task", "_roleHead", "_playLevelText", "_playNameText", "_zhangongText", "_zitizhangong"})
            EXPECT_EQ(get<Node>(name).isVisible(), visible) << name;
        EXPECT_TRUE(shows("_currYY"));
    }
}

TEST_F(MainRole, RisingMeritOffersThePromotionThatItHasEarned) {
    role.currentZhanGong = 600;
    logIn(20);
    EXPECT_FALSE(shows("_profun"));
    // 550 is enough for rank 4 but lower than the 600 before it, and the card needs a rise. One
    // point more, from 550 to 551, brings it.
    pushMerit(550);
    EXPECT_FALSE(shows("_profun"));
    pushMerit(551);
    EXPECT_TRUE(XinShouYinDaoData::get().isyd);

    EXPECT_THAT(effectsOfTap("_profun/_openFunction"), ElementsAre(R"(send 88 {"jx":3})"));
    EXPECT_FALSE(XinShouYinDaoData::get().isyd);
    EXPECT_EQ(role.directToroleInfo, 1);
    EXPECT_THAT(reply(88, R"({"jx": 4})"), ElementsAre(HasText("info 恭喜")));
    // The next rank needs a higher level.
    pushMerit(2000);
    // 2000 passes the 900 for rank 5, but level 20 is short of 30.
    EXPECT_FALSE(shows("_profun"));
}

TEST_F(MainRole, TheCardGoesOnlyByItsOwnButtons) {
    role.currentZhanGong = 600;
    logIn(7);
    pushMerit(601);
    ASSERT_TRUE(shows("_profun"));
    // A new function's prompt stands over it, behind its veil, and leaves it where it was.
    reachLevel(10);
    EXPECT_TRUE(shows("unlockPrompt"));
    EXPECT_TRUE(shows("_profun"));
    EXPECT_FALSE(reach(get("_profun/_openFunction")));
    shot("main/promotion_card_under_unlock_prompt");
    tap("unlockPrompt");
    EXPECT_TRUE(shows("_profun"));
    EXPECT_TRUE(reach(get("_profun/_openFunction")));

    // The card that sends the player to the tavern stays, though the tavern has been opened another way.
    reply(88, R"({"jx": 5})");
    ASSERT_TRUE(shows("_profun"));
    offer<WatchedScreen>(HEROSHOP);
    loadModule(HEROSHOP);
    wait(100ms);
    EXPECT_TRUE(shows("_profun"));
    tap("_profun/closeBtn");
    EXPECT_FALSE(shows("_profun"));
}

TEST_F(MainRole, EachCardLeadsToItsFunction) {
    logIn(20);
    load<recording::Map>(MAPLOADER);
    offer<WatchedScreen>(QIANGHUA);
    reply(88, R"({"jx": 5})");
    EXPECT_THAT(effectsOfTap("_openFunction"), ElementsAre("MapLoader.gotoDesPos[2,2]"));
    for (const auto& [kind, effect] : {std::pair{2, R"(send 262 {"page":1})"}, {3, "QianghuaModule.open[]"},
             {4, "send 98 {}"}, {5, "MapLoader.gotoDesPos[2,2]"}}) {
        get<promptFunction>("_profun").getPromotion(kind);
        EXPECT_THAT(effectsOfTap("_openFunction"), ElementsAre(effect));
        // Following a card also closes it, so the next kind starts without one.
        EXPECT_FALSE(shows("_profun"));
    }
}

} // namespace
} // namespace velbor
