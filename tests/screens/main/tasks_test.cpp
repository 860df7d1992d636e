/*
 * Feeds stages, main tasks and side tasks to their shared data objects and reads what the main
 * screen's tracker makes of them. The fixture loads the fixed descriptions first; offers and
 * current steps then refer to them by number, before or after logIn. The tests compare the page
 * line by line and follow its links, which end in a route on the map, a request to the server or a
 * detail panel.
 */
#include "data/map/map_data.h"
#include "data/tasks/extension_task_data.h"
#include "data/tasks/task_data.h"
#include "screens/main/tasks/task_links.h"
#include "shell/assets/game_pic_loader.h"
#include "tests/data/sheet_of.h"
#include "tests/replies/recording_screens.h"
#include "tests/screens/main/main_screen_fixture.h"
#include "widgets/icons.h"

namespace velbor {
namespace {

using namespace ModuleDictionary;

class MainTracker : public MainScreenFixture {
protected:
    MainTracker() {
        // Stages and tasks share the numbers 5 and 12, which are also the levels at which they
        // open. In a task's step the pair is the place its link leads to and the last number the
        // NPC, so step 51 means place 3,2 and NPC 302. Side task 8 is held back until main task
        // 20, the others until 5.
        tasks.getLevelTasks(json(R"({"lv": 1, "inf": [[5, "first stage"], [12, "second stage"]]})"));
        tasks.ProcessTaskData(json(R"({
            "5": {"name": "<a href='event:9'>five</a>", "inf": [[50, "see [Li]", [3, 1], 301], [51, "beat [Wu]", [3, 2], 302]]},
            "12": {"name": "twelve", "inf": [[120, "see [Ma]", [4, 1], 401]]}})"));
        ExtensionTaskData::get().processTaskInfo(
            sheetOf({"Tao|9|90|hens|303|ask [Tao]|3,3|1|5|0|0", "Fox|9|91|hens|305|catch [Fox]|3,5|3|5|0|0",
                "Tao|9|92|hens|303|report|3,3|2|5|0|1", "-|8|80|late|1|wait|3,1|1|20|0|0"}));
    }

    /// The lines of the page in view, blank ones too: every line ends in a line feed.
    QStringList page() {
        QStringList lines = textOf("viewstack").split('\n');
        // A text of two lines splits into three pieces, the last one empty. Just that one is
        // dropped, so a further blank line would still be counted and fail a test.
        if (!lines.isEmpty() && lines.back().isEmpty())
            lines.removeLast();
        return lines;
    }

    QStringList effectsOfLink(const QString& target) {
        // Emptying the record first leaves only what the link itself sets off.
        calls();
        handleTextLink(target);
        return calls();
    }

    TaskData& tasks = TaskData::get();
};

TEST_F(MainTracker, AMainTaskGoesFromOfferToStepAndItsNameIsNoMarkup) {
    logIn(8);
    load<recording::Map>(MAPLOADER);
    slide("_scaleBtn1");
    tasks.getAvailable(json(R"({"5": [50]})"));
    EXPECT_THAT(page(), ElementsAre("[主线] <a href='event:9'>five</a>", "  see Li"));

    // A list without a second step gives the name line alone. With 51 in it, that step is
    // described and Wu becomes a link.
    tasks.getCurrent(json(R"({"5": [50, 3]})"));
    EXPECT_THAT(page(), SizeIs(1));
    tasks.getCurrent(json(R"({"5": [50, 51, 3]})"));
    calls();
    tapLink("_textArea0", "Wu");
    EXPECT_THAT(calls(), ElementsAre("MapLoader.gotoDesPos[3,2]"));
    EXPECT_EQ(tasks.CurrNpcId, 302);
}

TEST_F(MainTracker, EachStepIsANameLineAndADescriptionLineWithNothingBetweenTasks) {
    logIn(20);
    slide("_scaleBtn1");
    // Without this the side tasks below would be missing, since their rows ask for main task 5.
    tasks.currBigTaskId = 5;
    tasks.getCurrent(json(R"({"5": [50, 51, 3]})"));
    auto& side = ExtensionTaskData::get();
    side.getInitData(json(R"({"ctake": [], "take": [[9, 91], [9, 92]]})"));
    EXPECT_THAT(page(), ElementsAre("[主线] <a href='event:9'>five</a>", "  beat Wu", "[支线] hens", "  catch Fox",
                            "[支线] hens（已完成）"));

    side.getInitData(json(R"({"ctake": [9], "take": []})"));
    tasks.getAvailable(json(R"({"5": [50]})"));
    tap("_taskBtn1");
    EXPECT_THAT(page(), ElementsAre("[主线] <a href='event:9'>five</a>", "  see Li", "[支线] hens", "  ask Tao"));
}

TEST_F(MainTracker, TheLastOfferDecidesWhetherTheMapLocksTheStory) {
    struct Map final : RecordingScreen, IMapNpcs {
        void limit(int level) override { lockedUntil = level; }
        void openTask() override { lockedUntil = 0; }
        void updateTaskStatus(int, int, int, bool) override {}
        void freshMap(int) override {}
        void closeNPCTalk() override {}
        void closeNpcTalkWindow() override {}
        // The -1 stands until the map has been told anything, which keeps that case apart from 0,
        // unlocked.
        int lockedUntil = -1;
    };
    const auto& map = load<Map>(MAPLOADER);
    // The offers arrive before the login, so the screen has to pick them up when it is built. Task
    // 5 is open at level 11, but 12 comes last and is one level away, so the map is locked until
    // 12.
    tasks.getAvailable(json(R"({"5": [50], "12": [120]})"));
    logIn(11);
    slide("_scaleBtn1");
    EXPECT_THAT(page(), ElementsAre("[主线] second stage")) << "the stage's line is text, so its page shows";
    tap("_taskBtn1");
    EXPECT_THAT(page(), AllOf(Contains("[主线] twelve (12级可接)"), Not(Contains("  see Ma"))));
    EXPECT_EQ(map.lockedUntil, 12);

    reachLevel(12);
    EXPECT_THAT(page(), AllOf(Contains("[主线] twelve"), Contains("  see Ma")));
    EXPECT_EQ(map.lockedUntil, 0);
}

TEST_F(MainTracker, AnOfferWithoutADescribedStepWaitsForALaterOneToShowIt) {
    logIn(20);
    slide("_scaleBtn1");
    // Step 59 has no description, so the page says that there is nothing. The next offer names
    // just task 12, yet 5 is listed as well: offers add up, and 5 then shows its name without a
    // step.
    tasks.getAvailable(json(R"({"5": [59]})"));
    tap("_taskBtn1");
    EXPECT_THAT(page(), ElementsAre(HasText("没有")));
    tasks.getAvailable(json(R"({"12": [120]})"));
    tap("_taskBtn1");
    EXPECT_THAT(page(), ElementsAre(HasText("five"), HasText("twelve"), "  see Ma"));
}

TEST_F(MainTracker, SideTasksAreListedOnceTheStoryHasReachedThem) {
    logIn(20);
    slide("_scaleBtn1");
    tasks.currBigTaskId = 5;
    auto& side = ExtensionTaskData::get();
    // Task 8 is offered too but stays off the page, because the story stands at 5 and its row asks
    // for 20.
    side.getInitData(json(R"({"ctake": [8, 9], "take": []})"));
    EXPECT_THAT(page(), ElementsAre("[支线] hens", "  ask Tao"));
    side.flushSubTask(json("[9, 91]"));
    EXPECT_THAT(page(), ElementsAre("[支线] hens", "  catch Fox"));
    side.flushSubTask(json("[9, 92]"));
    EXPECT_THAT(page(), ElementsAre("[支线] hens（已完成）"));
    tapLink("_textArea0", "hens");
    EXPECT_EQ(tasks.CurrNpcId, 303);
}

TEST_F(MainTracker, OnlyLinksOfIntegersAct) {
    logIn(20);
    load<recording::Map>(MAPLOADER);
    ExtensionTaskData::get().currTask = {{9, 91}};
    // The count of numbers picks the action. Three or more give a route to the first two, and what
    // follows the third is ignored. Two ask for a detail, 138 when the second is 0 and 155 when it
    // is 1. One sends the task with its current step, 91 for task 9 and 0 for task 7, which has
    // not been taken.
    for (const auto& [target, effect] : {std::pair{"3,1,301,more", "MapLoader.gotoDesPos[3,1]"},
             {"5,0", R"(send 138 {"tid":5})"}, {"9,1", R"(send 155 {"tid":9})"},
             {"9", R"(send 154 {"tid":9,"sid":91})"}, {"7", R"(send 154 {"tid":7,"sid":0})"}})
        EXPECT_THAT(effectsOfLink(target), ElementsAre(effect));
    for (const QString target : {"", "nine", "9x", "5,", "3,a,1"})
        EXPECT_THAT(effectsOfLink(target), IsEmpty()) << target;
    // While the map is changing, a link to a place must do nothing.
    MapData::get().isChangeMap = true;
    EXPECT_THAT(effectsOfLink("3,1,301"), IsEmpty());
}

TEST_F(MainTracker, ADetailShowsOnlyTheRewardsThatItPays) {
    RoleData::get().name = "Zhou";
    logIn(20);
    GamePicLoader::get().loadPicRes();
    settle();
    reply(138,
        R"({"tid": 5, "name": "five", "pic": 2401, "desc": "AAAA, AAAA!",
            "reward": {"lj": 50, "item": [["A", 2], ["B", 1]]}})");
    // Only the first AAAA gives way to the player's name. No level is paid, so its caption is
    // missing.
    EXPECT_THAT(textsOf("taskDetail"),
        AllOf(Contains("    Zhou, AAAA!"), Contains("礼券："), Contains("AX2  BX1  "), Not(Contains("指挥等级："))));
    EXPECT_EQ(textOf("taskDetail/_taskTitle"), "five");
    EXPECT_FALSE(shows("taskDetail/moveq")) << "the title is the panel's own line, not its window's";
    const auto portrait = [this] { return dynamic_cast<HeadIcon&>(get("taskDetail/_renwuImg")).sprite()->currLabel; };
    EXPECT_EQ(portrait(), "2401_2");
    reply(155, R"({"tid": 5, "name": "side", "pic": 12401, "reward": {"lv": 1}})");
    EXPECT_THAT(textsOf("taskDetail"),
        AllOf(Contains("铜钱："), Contains("指挥等级："), Not(Contains("礼券：")), Not(Contains("道具："))));
    EXPECT_EQ(portrait(), "default_2") << "the big head takes the number whole";
    // The second portrait takes the place of the first instead of lying on top of it.
    EXPECT_THAT(get("taskDetail/_renwuImg").childNodes(), SizeIs(1));

    tap("taskDetail/closeBtn");
    // Both details have the number 5, yet the main task's is still there after the side task's
    // came in. It is shown again without a new request.
    EXPECT_THAT(effectsOfLink("5,0"), IsEmpty());
    EXPECT_THAT(textsOf("taskDetail"), Contains("five"));
}

TEST_F(MainTracker, TheStoryHasRoomForTwoLinesOf18Pixels) {
    logIn(20);
    const auto& story = get<Label>("taskDetail/_testAreaMsg");
    const auto showStory = [this, &story](int characters) {
        // At 18 pixels a character, 40 take 720, more than one line of 464 and less than two. 60
        // take 1080, which is past the 928 of two lines.
        const QString content = R"({"tid": 5, "name": "five", "desc": ")" + QString(characters, u'字') + R"("})";
        reply(138, content.toUtf8().constData());
        return story.fitted();
    };
    EXPECT_EQ(story.style().size, 18);
    EXPECT_EQ(get<Label>("taskDetail/_textAreaGaiYao").style().size, 18);
    // Four blanks and 40 characters make two lines of the 464 pixels; 60 would make three.
    EXPECT_EQ(showStory(40), 1.0);
    EXPECT_GT(story.textSize().height(), story.height() / 2) << "two lines fill it";
    EXPECT_LT(showStory(60), 1.0) << "a third line has no room and sets the story smaller";
    EXPECT_LE(story.textSize().height(), story.height() + 1);
}

TEST_F(MainTracker, ALongListWrapsInsideThePageAndScrolls) {
    MainUI& screen = logIn(20);
    slide("_scaleBtn1");
    tasks.currBigTaskId = 5;
    tasks.getCurrent(json(R"({"5": [50, 51, 3]})"));
    auto& side = ExtensionTaskData::get();
    side.getInitData(json(R"({"ctake": [], "take": []})"));
    for (int task = 0; task < 12; ++task) {
        ExtenTaskInfo step;
        step.bigId = 100 + task;
        step.smallId = 1;
        step.name = "长长的支线任务名称" + str(task);
        step.des = Markup{"穿过敌人的封锁线，把情报送到十里外的山村交给游击队长，然后原路返回"};
        // The step and its pair are added straight to the lists, in the same order, so the screen
        // hears nothing and has to be refreshed by hand below.
        side.allCurrInfo.push_back(step);
        side.currTask.push_back({step.bigId, step.smallId});
    }
    screen.refreshTaskShow();
    wait(100ms);

    // No character runs under the scroll bar.
    const auto& lines = get<Label>("_textArea0/lines");
    const double barLeft = get("_textArea0/thumb").sceneBoundingRect().center().x() - 8;
    double rightmost = 0;
    for (int index = 0; index < lines.text().size(); ++index)
        rightmost = std::max(rightmost, lines.mapToScene(lines.characterCentre(index)).x());
    // Centres were measured, so 9 pixels are added for the half of a character that lies to the
    // right.
    EXPECT_LT(rightmost + 9, barLeft);
    EXPECT_TRUE(shows("_textArea0/thumb"));
}

} // namespace
} // namespace velbor
