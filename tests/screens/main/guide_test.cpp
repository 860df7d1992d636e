/*
 * Checks which parts of the guide show: the frame and arrow under showXSMC, or the prompt at the
 * task panel's handle. Each test drives the guide through setXSMCSize and showMCVisible, or moves
 * the panel it points at, and then compares the names of the visible parts. The last test follows
 * a rank reply to a talk window and on to the map.
 */
#include "data/tasks/task_data.h"
#include "stage/controls/button.h"
#include "tests/replies/recording_screens.h"
#include "tests/screens/main/main_screen_fixture.h"

namespace velbor {
namespace {

class MainGuide : public MainScreenFixture {
protected:
    // Joins the names of the visible parts in a fixed order, so one string compares them together.
    // A part that does not exist counts as hidden.
    QString partsShown() {
        QStringList parts;
        for (const QString part : {"showXSMC/kuang", "showXSMC/jiantou", "clickPrompt"})
            if (const Node* node = find(part); node && node->isVisible())
                parts << part.section('/', -1);
        return parts.join(' ');
    }
};

TEST_F(MainGuide, AtRestItPointsAtTheTrackerOrAtItsHandle) {
    // The task is put in place before login, so the main screen finds it when it starts.
    TaskData::get().ProcessTaskData(json(R"({"1": {"name": "one", "inf": [[10, "go", [2, 1], 201]]}})"));
    TaskData::get().getAvailable(json(R"({"1": [10]})"));
    IGuide& guide = logIn(1);
    guide.showMCVisible(true);
    // The tracker is still folded, so the guide marks its handle; sliding it open moves the guide
    // to the task itself.
    EXPECT_EQ(partsShown(), "clickPrompt");
    slide("_scaleBtn1");
    EXPECT_EQ(partsShown(), "kuang jiantou");

    // There is nothing to point at on an empty page.
    tap("_taskBtn0");
    EXPECT_EQ(partsShown(), "");
    tap("_taskBtn1");
    EXPECT_EQ(partsShown(), "kuang jiantou");
    slide("_scaleBtn1");
    EXPECT_EQ(partsShown(), "clickPrompt");
}

TEST_F(MainGuide, EachStyleShowsItsParts) {
    IGuide& guide = logIn(10);
    guide.setXSMCSize(300, 200, 371);
    // Whenever the arrow is hidden, the prompt at the task panel's handle shows the way back to it.
    for (const auto& [shown, style, parts] : {std::tuple{false, 0, "clickPrompt"}, {true, 0, "kuang jiantou"},
             {false, 1, "jiantou"}, {true, 3, "jiantou"}, {false, 2, "kuang"}, {false, 0, "clickPrompt"}}) {
        // The rows share one guide, so each also checks that nothing is left over from the row
        // before. The flag matters for style 0, while styles 1 and 2 show their part even when it
        // is false.
        guide.showMCVisible(shown, style);
        EXPECT_EQ(partsShown(), parts) << shown << style;
    }
    // The third argument sets the width of the frame's middle part before scaling: 371 * 1.5 =
    // 556.5 on the stage.
    EXPECT_NEAR(get("showXSMC/middle").areaOnStage().width(), 1.5 * 371, 4);
    EXPECT_NEAR(get("showXSMC/right").areaOnStage().left(), get("showXSMC/middle").areaOnStage().right(), 8);
}

TEST_F(MainGuide, PastTheGuidedLevelsOnlyTheBareArrowIsLeft) {
    IGuide& guide = logIn(10);
    push(85, json(R"({"type": 6, "lv": 11})"));
    // The role is now at level 11, but the guide's own level stays at 10.
    EXPECT_EQ(XinShouYinDaoData::get().roleLevel, 10);
    guide.setXSMCSize(300, 200);
    EXPECT_EQ(partsShown(), "");
    guide.showMCVisible(true, 1);
    EXPECT_EQ(partsShown(), "jiantou");
    // The third argument brings the frame back even past the guided levels.
    guide.showMCVisible(true, 1, true);
    EXPECT_EQ(partsShown(), "kuang jiantou");
}

TEST_F(MainGuide, TheThirdRankOpensTheTalkThatLeadsToTheTavern) {
    logIn(6);
    // The map has to be loaded before the link is tapped, as it records where the link leads.
    load<recording::Map>(ModuleDictionary::MAPLOADER);
    reply(88, R"({"jx": 3})");
    EXPECT_TRUE(XinShouYinDaoData::get().xinshouHeroShopWnd);
    // The way on is a link in the talk: green, underlined words.
    const TextStyle& link = get<velbor::Button>("npcTalkWnd/link").label().style();
    EXPECT_TRUE(link.isUnderlined);
    EXPECT_EQ(link.colour, Rgb{0x00FF00});
    // At x 340 of the window, 200 wide, its middle 95 below the middle of the window's 306.
    const Node& linkButton = get("npcTalkWnd/link");
    EXPECT_EQ(linkButton.x(), 340);
    EXPECT_EQ(linkButton.width(), 200);
    // The middle is expected at y 153 + 95 = 248.
    EXPECT_EQ(linkButton.y() + linkButton.height() / 2, 306 / 2 + 95);
    // The link is found by its words here, not by its name. The tap takes the window away, so link
    // and linkButton must not be used after it.
    EXPECT_THAT(effectsOfTap("npcTalkWnd/'前往酒馆招募武将'"), ElementsAre("MapLoader.gotoDesPos[2,2]"));
    EXPECT_FALSE(find("npcTalkWnd"));
    EXPECT_FALSE(XinShouYinDaoData::get().xinshouHeroShopWnd);
    EXPECT_TRUE(XinShouYinDaoData::get().isShowHeroShop);
}

} // namespace
} // namespace velbor
