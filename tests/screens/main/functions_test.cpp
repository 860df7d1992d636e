/*
 * Checks how the main screen's row of icons, its sliding panels and its buttons follow the role's
 * level, the guide arrow and a map change. Each test logs in at a level, which writes that level
 * straight into the data and raises no unlock prompt; a later reachLevel pushes a level-up message
 * instead, and crossing an unlock that way brings the prompt up. Tapping the prompt starts a timed
 * run of steps, so the waits are part of what is checked. The button tests compare the recorded
 * calls and requests that one tap causes, in their order.
 */
#include "data/map/map_data.h"
#include "screens/main/guide/guide_arrow.h"
#include "shell/sound.h"
#include "stage/controls/button.h"
#include "tests/replies/recording_screens.h"
#include "tests/screens/main/main_screen_fixture.h"

namespace velbor {
namespace {

using namespace ModuleDictionary;

class MainFunctions : public MainScreenFixture {
protected:
    /// The x of each icon that shows, by its number.
    std::map<int, double> icons() {
        std::map<int, double> places;
        // Hidden icons are left out of the map, so comparing the whole map checks both which icons
        // show and where they stand.
        for (int index = 0; index < functionIconCount; ++index)
            if (const QString name = "_tubiao" + str(index); shows(name))
                places[index] = get(name).x();
        return places;
    }

    // The wait outlasts an unlock's whole run: the tests here find a new icon in place 1600 ms
    // after the tap, and a panel's button 2600 ms after it.
    void acknowledgeUnlock() {
        tap("unlockPrompt");
        wait(2600ms);
    }
};

using Places = std::map<int, double>;

TEST_F(MainFunctions, ALoginShowsWhatIsOpenWithNoPromptAndNoLead) {
    logIn(12);
    // The row does not follow the icons' numbers: from left to right it runs 0, 3, 6, 1, 2, 4, 7,
    // 5, 8, 9, 10, and it ends at x 1129.
    EXPECT_EQ(icons(), (Places{{0, 302}, {3, 391}, {6, 480}, {1, 568}, {2, 649}, {4, 729}, {7, 809}, {5, 889}, {8, 969},
                           {9, 1049}, {10, 1129}}));
    EXPECT_TRUE(get("_landingBagBtn").isShown());
    EXPECT_FALSE(get("_openDailyTask").isShown());
    EXPECT_FALSE(shows("unlockPrompt"));
    EXPECT_EQ(XinShouYinDaoData::get().xsPromptStep, GuideStep::none);
}

TEST_F(MainFunctions, ANewIconIsAnnouncedMadeRoomForAndPointedAt) {
    logIn(2);
    reachLevel(3);
    // While the prompt is up, the icon beneath it must be out of reach.
    EXPECT_FALSE(reach(get("_tubiao0")));
    EXPECT_THAT(textsOf("unlockPrompt"), Contains("强化"));
    // Without the prompt's clip, the main screen's own picture stands in at the clip's place.
    EXPECT_TRUE(shows("unlockPrompt/_openFunc"));
    EXPECT_EQ(get("_openFunc").scenePos(), QPointF(450, 300));

    // The tap must hand the borrowed picture back to the main screen, hidden, and not let it go
    // with the prompt.
    tap("unlockPrompt");
    EXPECT_FALSE(shows("_openFunc"));
    EXPECT_TRUE(get("MainUI").holds(&get("_openFunc")));
    // By now the older icons have moved aside, 0 to 809 and 3 to 889, and left a gap at 969, but
    // icon 6 is not in the map yet. It shows within the next 200 ms.
    wait(1400ms);
    EXPECT_EQ(icons(), (Places{{0, 809}, {3, 889}, {9, 1049}, {10, 1129}}));
    wait(200ms);
    // Indexing the temporary map adds 0 for an absent icon, so an icon that is still hidden fails
    // here as 0 against 969 and does not throw.
    EXPECT_EQ(icons()[6], 969);
    EXPECT_EQ(get("beibao").x(), 914);
    // The icons stand close together, so the arrow points down at the new one, and covers none of them.
    const auto& arrow = get<GuideArrow>("showXSMC");
    EXPECT_TRUE(arrow.isVisible() && arrow.isPointing());
    EXPECT_EQ(arrow.side(), GuideArrow::Side::above);
    // The tip may stop short of the icon, so the point tested lies 6 further down, the way the
    // arrow points.
    EXPECT_TRUE(get("_tubiao6").areaOnStage().contains(arrow.tipOnStage() + QPointF{0, 6}));
    for (const int icon : {0, 3, 6, 9, 10})
        EXPECT_FALSE(arrow.areaOnStage().intersects(get("_tubiao" + str(icon)).areaOnStage())) << icon;
    EXPECT_EQ(XinShouYinDaoData::get().xsPromptStep, GuideStep::strengthening);
    EXPECT_TRUE(XinShouYinDaoData::get().isShowNewFunction);
}

TEST_F(MainFunctions, TheArrowKeepsToTheIconItPointsAtWhileTheBarMakesRoom) {
    logIn(1);
    reachLevel(2);
    const auto& arrow = get<GuideArrow>("showXSMC");
    const Node& hero = get("_tubiao0");
    // Tests the area the arrow takes up for its present side, tip and length against the other
    // icons that show at level 2. Icon 6 is not among them, as it is still to come.
    const auto coversAnotherIcon = [&] {
        const QRectF body = arrow.reachOnStage(arrow.side(), arrow.tipOnStage(), arrow.length());
        return std::ranges::any_of(
            std::array{3, 9, 10}, [&](int icon) { return body.intersects(get("_tubiao" + str(icon)).areaOnStage()); });
    };
    // Steps 6 on from the tip along the arrow's own direction, so the check holds whichever side
    // the arrow has chosen.
    const auto pointsAtHero = [&] {
        const QPointF into = arrow.tipOnStage() + arrow.direction() * 6;
        return hero.areaOnStage().contains(into) && !coversAnotherIcon();
    };
    ASSERT_TRUE(arrow.isVisible() && pointsAtHero());

    reachLevel(3);
    tap("unlockPrompt");
    // Throughout the slide, and once the bag has taken the hero's old place.
    for (int step = 1; step <= 24; ++step) {
        // Twenty-four steps of 50 ms cover the first 1200 ms after the tap, which ends before the
        // new icon appears.
        wait(50ms);
        EXPECT_TRUE(pointsAtHero()) << "after " << step * 50 << " ms";
    }
}

TEST_F(MainFunctions, TheArrowTurnsToAControlThatComesWhereItWasPutLate) {
    MainUI& screen = logIn(20);
    auto& guide = dynamic_cast<IGuide&>(screen);
    const auto& arrow = get<GuideArrow>("showXSMC");
    // The place is set by coordinates alone, with no control there yet.
    guide.setXSMCSize(300, 250);
    guide.showMCVisible(true, 1);
    ASSERT_TRUE(arrow.isVisible());
    // Kept from before the panel exists, because the arrow's tip moves once it finds the button.
    const QPointF tip = arrow.tipOnStage();
    // A screen that fills only once the server has answered, soon or after a long while.
    for (const Millis late : {Millis{300ms}, Millis{6s}}) {
        Node& panel = Stage::get().content().add<Node>("latePanel");
        wait(late);
        // The button starts 10 to the right of the old tip, and its middle is level with it: 25
        // up, half of its height of 50. The arrow therefore points close by but not into it, and
        // has to move.
        auto& button =
            panel.add<velbor::Button>("button", {.at = tip + QPointF{10, -25}, .size = {120, 50}, .onTap = [] {}});
        wait(2100ms);
        EXPECT_TRUE(button.areaOnStage().contains(arrow.tipOnStage() + arrow.direction() * 6)) << late.count() << " ms";
        // With the panel gone and the place set again, the second round starts from the same spot
        // as the first.
        panel.remove();
        guide.setXSMCSize(300, 250);
    }
}

TEST_F(MainFunctions, AnyLevelUpThatCrossesAnUnlockLaysTheBarOut) {
    logIn(4);
    // Level 5 is skipped, so an unlock has to be found by the levels crossed and not by an exact
    // match with the new one.
    reachLevel(6);
    acknowledgeUnlock();
    // 969 is the last place before icons 9 and 10, the same one that icon 6 took at level 3.
    EXPECT_EQ(icons()[2], 969);

    // A second level-up takes the first one's prompt over.
    reachLevel(7);
    // The prompt of level 7 is left unanswered, and one acknowledgement after level 13 must still
    // lay out all eleven icons.
    reachLevel(13);
    acknowledgeUnlock();
    EXPECT_THAT(icons(), SizeIs(11));
    // Going from 13 to 14 crosses no unlock, so no prompt may come up.
    reachLevel(14);
    EXPECT_FALSE(shows("unlockPrompt"));
}

TEST_F(MainFunctions, APanelButtonWaitsForThePanelToOpen) {
    logIn(16);
    reachLevel(17);
    tap("unlockPrompt");
    // At 2400 ms the panel has arrived, since y 0 is its open place and -217 its folded one, yet
    // the button inside is still hidden. The button and the arrow at it must be there 200 ms
    // later.
    wait(2400ms);
    EXPECT_EQ(get("_scaleCon0").y(), 0);
    EXPECT_FALSE(shows("_openArena"));
    wait(200ms);
    EXPECT_TRUE(shows("_openArena"));
    EXPECT_TRUE(shows("showXSMC"));
    EXPECT_TRUE(XinShouYinDaoData::get().isOpenJinJiChang);
}

TEST_F(MainFunctions, AMovingPanelGoesBackWhicheverWayItMoved) {
    logIn(20);
    int arrivals = 0;
    get("_scaleCon0").on("EffectedOver", [&](const Event&) { ++arrivals; });
    for (const QString handle : {"_scaleBtn", "_scaleBtn1"}) {
        tap(handle);
        // 200 ms is well inside the slide, so the next tap on the handle catches the panel on its
        // way and must send it back.
        wait(200ms);
        slide(handle);
    }
    // Both panels are at their folded places again, and the interrupted opening of the upper one
    // has reported no arrival.
    EXPECT_EQ(get("_scaleCon0").y(), -217);
    EXPECT_EQ(get("_scaleCon2").x(), 1210);
    EXPECT_EQ(arrivals, 0);

    slide("_scaleBtn");
    slide("_scaleBtn1");
    EXPECT_EQ(get("_scaleCon2").x(), 840);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(MainFunctions, EachButtonOpensItsScreenAndThenClosesIt) {
    logIn(20);
    // Some of the buttons below stand in this panel, which is folded after login.
    slide("_scaleBtn");
    for (const auto& [button, module] : {std::pair{"headBtn", ROLEINFO}, {"_tubiao0", HEROINFO},
             {"_tubiao1", ACHIEVEMENT}, {"_tubiao3", NEWBACKPACK}, {"_tubiao6", QIANGHUA}, {"_tubiao9", MAIL},
             {"_tubiao10", MALL}, {"_openDailyTask", DAILYTASK}, {"friendsBtn", FRIENDS}}) {
        offer<WatchedScreen>(module);
        // An exact match of one entry also proves that these buttons send no request before they
        // open or close their screen.
        EXPECT_THAT(effectsOfTap(button), ElementsAre(module + QString{".open[]"}));
        EXPECT_THAT(effectsOfTap(button), ElementsAre(module + QString{".close[]"}));
    }
    for (const auto& [button, module] : {std::pair{"_openArena", ARENA}, {"_openDailyFlushTask", DAILYFLUSHTASK}}) {
        offer<WatchedScreen>(module);
        // These two differ from the buttons above: a second tap tells the screen to open once more
        // and does not close it.
        tap(button);
        EXPECT_THAT(effectsOfTap(button), ElementsAre(module + QString{".open[]"}));
    }
}

TEST_F(MainFunctions, TheRankingClosesThoughItIsNoDialog) {
    struct Ranking final : Module, IRanking {
        void close() override { hide(); }
    };
    logIn(20);
    slide("_scaleBtn");
    GameModuleManager::get().addMaker<Ranking>(RANKING);
    tap("_openRank");
    EXPECT_TRUE(isModuleShowing(RANKING));
    tap("_openRank");
    EXPECT_FALSE(isModuleShowing(RANKING));
}

TEST_F(MainFunctions, SomeButtonsAskTheServerFirst) {
    logIn(20);
    slide("_scaleBtn");
    for (const auto& [button, request, module] :
        {std::tuple{"_tubiao2", "send 293 {}", SETARMY}, {"_tubiao5", R"(send 262 {"page":1})", HEROXUNLIANINFO},
            {"_tubiao7", "send 320 {}", ARMYGROUP}, {"_HeroCopy", "send 384 {}", HEROCOPY}}) {
        // The tap may cause the request and nothing else; the screen itself is not opened yet.
        EXPECT_THAT(effectsOfTap(button), ElementsAre(request));
        // Puts a showing screen in place, so that the second tap finds one to close and sends no
        // new request.
        watch(module);
        EXPECT_THAT(effectsOfTap(button), ElementsAre(module + QString{".close[]"}));
    }
    EXPECT_THAT(effectsOfTap("_tubiao4"), ElementsAre("send 98 {}"));
    load<recording::Workshop>(WORKSHOP);
    EXPECT_THAT(effectsOfTap("_tubiao4"), ElementsAre("Workshop.close3[]"));

    offer<WatchedScreen>(TRANSPORT);
    // Unlike the buttons above, this one opens its screen along with the request, without waiting
    // for a reply.
    EXPECT_THAT(effectsOfTap("_tubiao8"), ElementsAre(HasText("send 2615"), "Transport.open[]"));
    EXPECT_THAT(effectsOfTap("worldMapBtn"), ElementsAre(R"(send 96 {"id":2,"pos":99})"));
}

TEST_F(MainFunctions, TheLeadToANewFunctionEndsOnlyWhenItsScreenIsOpened) {
    logIn(20);
    // Both screens start out showing, so the first round of taps closes them and must leave the
    // lead alone.
    watch(SETARMY);
    load<recording::Workshop>(WORKSHOP);
    for (const char* button : {"_tubiao2", "_tubiao4"}) {
        XinShouYinDaoData::get().isShowNewFunction = true;
        tap(button);
        EXPECT_TRUE(XinShouYinDaoData::get().isShowNewFunction) << button << " closed its screen";
    }
    // Once hidden, the same screens are opened by the same taps. The flag is set anew before each
    // tap, since the tap before it has cleared it.
    getDataByName<Node>(SETARMY)->hide();
    getDataByName<Node>(WORKSHOP)->hide();
    for (const char* button : {"_tubiao2", "_tubiao4"}) {
        XinShouYinDaoData::get().isShowNewFunction = true;
        tap(button);
        EXPECT_FALSE(XinShouYinDaoData::get().isShowNewFunction) << button << " opened its screen";
    }
}

TEST_F(MainFunctions, TheHeroAndStrengtheningScreensShutEachOther) {
    logIn(20);
    load<recording::Heroes>(HEROINFO);
    offer<WatchedScreen>(QIANGHUA);
    // The order counts: the screen that is showing is shut before the other one opens.
    EXPECT_THAT(effectsOfTap("_tubiao6"), ElementsAre("HeroInfo.close2[]", "QianghuaModule.open[]"));
    EXPECT_THAT(effectsOfTap("_tubiao0"), ElementsAre("QianghuaModule.close[]", "HeroInfo.changeXSPosition[]"));
    EXPECT_TRUE(isModuleShowing(HEROINFO));
}

TEST_F(MainFunctions, DuringAMapChangeOnlyTheHandlesAndTheChatButtonWork) {
    logIn(20);
    // The chat is loaded but hidden, so it can show at the end only if the tap on its button
    // works.
    watch(CHATUI).hide();
    MapData::get().isChangeMap = true;
    slide("_scaleBtn");
    for (const QString button : {"_tubiao2", "_HeroCopy", "staminaBtn", "worldMapBtn", "bgOn", "hideBut"}) {
        EXPECT_THAT(effectsOfTap(button), IsEmpty()) << button;
        // Without this check a button that is merely absent would pass for one that ignores the
        // tap.
        EXPECT_TRUE(shows(button)) << button;
    }
    tap("chatBtn");
    EXPECT_TRUE(isModuleShowing(CHATUI));
}

TEST_F(MainFunctions, TheSoundButtonShowsAndStoresTheSwitches) {
    // The switch is set before login because the screen picks the picture of its sound button from
    // it.
    SoundManager::get().BGSoundMute(true);
    logIn(20);
    EXPECT_FALSE(shows("bgOn"));
    tap("bgMute");
    EXPECT_FALSE(SoundManager::get().bgMute);

    tap("bgOn");
    // Clears both switches in memory, so that the values read back can come only from what the tap
    // stored.
    SoundManager::get().bgMute = SoundManager::get().effMute = false;
    AllGameSound::readLocalStorage();
    EXPECT_TRUE(SoundManager::get().bgMute && SoundManager::get().effMute);
}

} // namespace
} // namespace velbor
