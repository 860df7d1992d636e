/*
 * Plays the daily task, daily activity and achievement windows through taps on nodes named by
 * their paths, and compares what they show with the player's copper and bag in the sandbox. Each
 * test builds its own Game and opens its window anew. Where timing matters the server's answers
 * are steered: a message is muted and later released, or an answer is pushed by hand. Some tests
 * write straight into the shared data objects that the windows read, and do so before the window
 * is opened or told to redraw.
 */
#include "core/text.h"
#include "data/tasks/daily_task_data.h"
#include "data/tasks/task_data.h"
#include "data/xin_shou_yin_dao_data.h"
#include "sandbox/game/events.h"
#include "sandbox/game/purchases.h"
#include "screens/tasks/daily_task.h"
#include "shell/bundle.h"
#include "tests/journeys/activities.h"
#include "tests/support/fights.h"

namespace velbor {
namespace {

using namespace CProtocol;

TEST(DailyTaskScreen, TaskIsDoneOnTheMapAndPaid) {
    Game game{Account::member};
    openActivity(game, "_openDailyTask");
    game.shot("tasks/daily_task");
    game.tap("DailyTask/_fb");
    // A day starts with five tasks, the count that the refresh test reads on a new day, and
    // accepting one takes it off at once: 5 - 1 = 4.
    EXPECT_EQ(game.textOf("DailyTask/itemTimes"), "4");
    EXPECT_FALSE(game.shows("DailyTask/_flush"));

    game.tapLink("DailyTask/_goal", "拦路土匪");
    EXPECT_FALSE(game.shows("DailyTask"));
    // The talk comes up only once the target has been reached on the map, so this wait is given
    // its own limit of 120 seconds.
    game.waitUntil([&] { return game.shows("showNpcTalk/function1"); }, 120s);
    game.tap("showNpcTalk/function1");
    skipFight(game);
    leaveFight(game);

    openActivity(game, "_openDailyTask");
    ASSERT_EQ(game.textOf("DailyTask/_fb"), "领取奖励");
    // Read just before the tap, so that the check covers what the reward adds and not any copper
    // that the fight brought.
    const int copper = game.player().copper;
    game.tap("DailyTask/_fb");
    EXPECT_EQ(game.player().copper, copper + 1600);
    EXPECT_EQ(game.textOf("DailyTask/_fb"), "接受任务");
    EXPECT_EQ(game.noticeText(), "");

    game.tap("DailyTask/closeBtn");
    openActivity(game, "_openDailyFlushTask");
    // The login gives 10 points and a victory 5, as the activity test below shows, which leaves 5
    // for the finished task: 10 + 5 + 5 = 20.
    EXPECT_EQ(game.textOf("DailyFlushTask/_totalActivity"), "20") << "a login, a victory and a task";
}

TEST(DailyTaskScreen, OpenedWhileTheDaysListIsLateItSaysThatItWaitsAndTheLateListFillsIt) {
    Game game{Account::member};
    const Bundle common{"common"};
    // Muted before the window opens, since the list would otherwise be there before the waiting
    // sign could be seen.
    game.sandbox.server.mute(MSG_DAY_TASK_INFO);
    openActivity(game, "_openDailyTask");
    game.wait(1s);
    EXPECT_TRUE(game.shows("DailyTask/wait"));
    EXPECT_EQ(game.textOf("DailyTask/wait/word"), common("waitingForAnswer"));
    EXPECT_EQ(game.textOf("DailyTask/_des"), "");
    game.shot("tasks/daily_task_waiting");
    // With the second waited above this makes 40 seconds without an answer, by which time the sign
    // has changed its words from waiting to no answer.
    game.wait(39s);
    EXPECT_EQ(game.textOf("DailyTask/wait/word"), common("noAnswer"));

    // The list lost with its connection is asked for again over the next, and, once closed, no more.
    EXPECT_EQ(askedOverAConnectionMadeAgain(game, MSG_DAY_TASK_INFO), 1u);
    game.tap("DailyTask/closeBtn");
    EXPECT_EQ(askedOverAConnectionMadeAgain(game, MSG_DAY_TASK_INFO), 0u);

    // Opened again, it asks again and waits afresh; the late list fills it.
    expectToWaitAfreshWhenOpenedAgain(game, "_openDailyTask", "DailyTask", MSG_DAY_TASK_INFO);
    EXPECT_NE(game.textOf("DailyTask/_des"), "");
    EXPECT_EQ(game.textOf("DailyTask/_fb"), "接受任务");
}

TEST(DailyTaskScreen, EachTabIsMarkedWithItsTasksStatus) {
    Game game{Account::member};
    openActivity(game, "_openDailyTask");
    // Bound by reference: the status written below has to land in the list that the window reads,
    // not in a copy.
    auto& tasks = DailyTaskData::get().AllDailyTasks;
    ASSERT_FALSE(tasks.empty());
    // Looks the picture up at each call, so the second reading sees what the redraw put there.
    const auto mark = [&] { return game.get<Picture>("DailyTask/_type0/statusPic").source(); };
    EXPECT_EQ(mark(), "images/DailyTask/0202.png");
    tasks[0].status = DailyOneTask::AWARD;
    // Writing the field tells the window nothing, so the redraw of the marks is called by hand. It
    // leaves the button alone, which still offers the task although its status is now AWARD.
    game.get<DailyTask>("DailyTask").updateTaskStatus();
    EXPECT_EQ(mark(), "images/DailyTask/0203.png");
    EXPECT_EQ(game.textOf("DailyTask/_fb"), "接受任务") << "only the marks are redrawn";
}

TEST(DailyTaskScreen, TaskIsRefreshedDroppedAndBoughtWithinTheDaysLimits) {
    // One book of each kind is put into the bag: the second refresh and the extra task each use
    // one up through the useBook window.
    Game game{Account::member, {.prepare = [](auto& player) {
                  player.bag.add({sandbox::book::dailyRefresh});
                  player.bag.add({sandbox::book::extraDailyTask});
              }}};
    openActivity(game, "_openDailyTask");
    // A set keeps equal goals once, so its size of 3 at the end proves that both refreshes brought
    // a goal not seen before. Had one refresh returned an earlier goal, the size would be 2.
    QSet<QString> goals{game.textOf("DailyTask/_goal")};
    game.tap("DailyTask/_flush");
    goals << game.textOf("DailyTask/_goal");
    // The first refresh happens at once; this second one has to be confirmed with a book.
    game.tap("DailyTask/_flush");
    game.tap("useBook/sureBtn");
    goals << game.textOf("DailyTask/_goal");
    EXPECT_EQ(goals.size(), 3);

    game.wait(2s);
    game.tap("DailyTask/buynum");
    game.tap("useBook/sureBtn");
    EXPECT_EQ(game.textOf("DailyTask/itemTimes"), "6");

    game.wait(2s);
    // The same button first accepts the task and then, with the task running, offers to drop it,
    // which takes effect after the alert is confirmed.
    game.tap("DailyTask/_fb");
    game.tap("DailyTask/_fb");
    game.confirmAlert();
    EXPECT_EQ(game.noticeText(), "任务已放弃");

    game.wait(2s);
    // The acceptance above also sent a request; it is cleared so that the empty list below speaks
    // of the last tap alone.
    game.clearRequests();
    game.push(MSG_NET_FLASH_RES, R"({"type": 9, "times": [15, 15]})");
    EXPECT_FALSE(game.get("DailyTask/buynum").isEnabled());
    // With the day's tasks used up the window refuses by itself: the player gets the notice and
    // the server is not asked.
    game.tap("DailyTask/_fb");
    EXPECT_EQ(game.noticeText(), "今日的任务次数已用完");
    EXPECT_THAT(game.requests(MSG_ACCEPT_A_DAY_TASK), IsEmpty());

    game.wait(2s);
    game.tap("DailyTask/closeBtn");
    // The day changes while the window is closed, so the opening that follows has to show the new
    // day's counts: 5 tasks, without the one bought yesterday.
    game.player().world.skipTo({0, 1});
    openActivity(game, "_openDailyTask");
    EXPECT_EQ(game.textOf("DailyTask/itemTimes"), "5") << "a new day";
    EXPECT_TRUE(game.get("DailyTask/buynum").isEnabled());
}

TEST(DailyActivity, PointsOpenChestsAndFoldsSurviveARedraw) {
    Game game{Account::member};
    // Set before the window opens, as the guide's arrow is expected there from the start. Closing
    // the window ends this step, which is checked further down.
    XinShouYinDaoData::get().xsPromptStep = GuideStep::dailyActivity;
    openActivity(game, "_openDailyFlushTask");
    // Just beyond the tip of the guide's arrow, at each of its two places.
    EXPECT_TRUE(game.get("DailyFlushTask/chest0/_getReward").areaOnStage().contains(875, 281));
    EXPECT_TRUE(game.get("DailyFlushTask/closeBtn").areaOnStage().contains(962, 24));
    EXPECT_TRUE(game.shows("DailyFlushTask/chest1/_nofinish"));
    game.tap("DailyFlushTask/chest0/_getReward");
    EXPECT_EQ(game.player().bag.count(17030), 1);
    EXPECT_TRUE(game.shows("DailyFlushTask/chest0/_finish"));

    game.tap("DailyFlushTask/_processTitleBut");
    // With the upper section folded, the title of the finished tasks moves up directly under the
    // first title. This height is the measure for the checks after the redraw.
    const double foldedY = game.get("DailyFlushTask/_finishTitle").y();
    // Raises the event the given number of times in the sandbox and settles once afterwards, so
    // the open window has caught up before anything is read.
    const auto happen = [&](const auto& event, int times) {
        for (int time = 0; time < times; ++time)
            game.player().world.raise(game.player(), event);
        game.settle();
    };
    happen(sandbox::DeedDone{sandbox::DeedDone::pieceStrengthened}, 3);
    happen(sandbox::FightEnded{.won = true}, 3);
    EXPECT_EQ(game.get("DailyFlushTask/_finishTitle").y(), foldedY);
    EXPECT_FALSE(game.shows("DailyFlushTask/_task2"));
    // Rows are numbered on through both sections while the printed numbers start again at 1 in
    // each: the login is row 3 but the first finished task.
    EXPECT_THAT(game.textsOf("DailyFlushTask/_task3"), AllOf(Contains("1.每日登录"), Contains("+10")));
    // The folded title stands one pitch down and the first finished row one pitch below it, hence
    // twice the height.
    EXPECT_EQ(game.get("DailyFlushTask/_task3").y(), 2 * foldedY);
    // The login gives 10, three victories 3 * 5 = 15, and the strengthened pieces the other 10.
    EXPECT_EQ(game.textOf("DailyFlushTask/_totalActivity"), "35");
    EXPECT_TRUE(game.shows("DailyFlushTask/_status2"));
    EXPECT_FALSE(game.shows("DailyFlushTask/_status3"));

    game.tap("DailyFlushTask/closeBtn");
    EXPECT_EQ(XinShouYinDaoData::get().xsPromptStep, GuideStep::none);
    game.wait(4s);
    openActivity(game, "_openDailyFlushTask");
    // Three victories of the ten that count have brought 15 of 50 points, five for each.
    EXPECT_THAT(
        game.textsOf("DailyFlushTask/_task0"), AllOf(Contains("1.战胜敌军"), Contains("3/10"), Contains("15/50")));
    game.shot("tasks/daily_activity");

    const char* contents[] = {"现金券(小)", "现金券(中)", "练兵手册", "练兵手册", "练兵手册"};
    for (int chest = 0; chest < std::ssize(contents); ++chest) {
        // The tip comes up while the picture is held, so the text is read before the release.
        game.hold("DailyFlushTask/chest" + str(chest) + "/_image", 1200ms);
        EXPECT_THAT(game.textOf("tips/textTip"), HasText(contents[chest]));
        if (chest == 4)
            game.shot("tasks/daily_chest_tip");
        game.release();
    }

    game.player().world.skipTo({0, 1});
    // The window stays open over the change of day. The total starts again from the login's 10 and
    // the new victory adds 5, and the first chest can be opened once more.
    happen(sandbox::FightEnded{.won = true}, 1);
    EXPECT_EQ(game.textOf("DailyFlushTask/_totalActivity"), "15") << "a new day";
    EXPECT_TRUE(game.shows("DailyFlushTask/chest0/_getReward"));
}

TEST(DailyActivity, TheListStandsAtTheMeasuresOfItsLayout) {
    Game game{Account::member};
    openActivity(game, "_openDailyFlushTask");
    // The layout is drawn 1.6 times as wide and 1.52 times as high.
    constexpr double across = 1.6, down = 1.52;
    // Widths as the layout gives them, before scaling: a name of 150 becomes 150 * 1.6 = 240 on
    // the stage, and 56 becomes 89.6. Titles and rows are held to the same three columns.
    const std::pair<const char*, double> widths[] = {{"_name", 150}, {"_times", 60}, {"_activity", 56}};
    for (const char* line : {"_processTitle", "_task0", "_finishTitle", "_task4"})
        for (const auto& [cell, width] : widths)
            EXPECT_NEAR(
                game.get(QString{"DailyFlushTask/"} + line + "/" + cell).areaOnStage().width(), width * across, 0.01)
                << line << " " << cell;
    // Titles and rows stand one pitch of 26 apart, in both sections, within the list.
    const QRectF list = game.get("DailyFlushTask/_scrollss").areaOnStage();
    std::vector<double> tops;
    for (const char* line : {"_processTitle", "_task0", "_task1", "_task2", "_task3", "_task4", "_finishTitle"}) {
        const QRectF area = game.get(QString{"DailyFlushTask/"} + line).areaOnStage();
        EXPECT_TRUE(list.contains(area)) << line;
        tops.push_back(area.top());
    }
    // The title of the finished tasks stands somewhere between the rows, depending on how many are
    // done, so the tops are put in order before neighbours are compared. Each step is 26 * 1.52 =
    // 39.52.
    std::ranges::sort(tops);
    for (int line = 1; line < std::ssize(tops); ++line)
        EXPECT_NEAR(tops[line] - tops[line - 1], 26 * down, 0.01) << line;
}

TEST(Achievements, OnlyAGrantedClaimIsCelebrated) {
    Game game{Account::member};
    game.tap("MainUI/_tubiao1");
    EXPECT_EQ(game.textOf("AchievementModule/_per0"), "5/18");
    EXPECT_EQ(game.textOf("AchievementModule/_total"), "1300");
    // Five achievements are finished at most: the one numbered 5 has no stamp yet, and no node
    // numbered 6 exists.
    EXPECT_FALSE(game.shows("AchievementModule/achievement5/stamp") || game.find("AchievementModule/achievement6"));
    game.shot("tasks/achievements");

    // The server's own answer is held back so that a refusal can be pushed first. It must bring no
    // notice and leave the button usable for the second tap.
    game.sandbox.server.mute(MSG_TAKE_ACHIEVE_REWARD);
    game.tap("AchievementModule/claimBtn");
    game.push(MSG_GET_ACHIEVE_REWARD, "0");
    EXPECT_EQ(game.noticeText(), "");
    game.tap("AchievementModule/claimBtn");
    game.sandbox.server.release(MSG_TAKE_ACHIEVE_REWARD);
    game.settle();
    EXPECT_EQ(game.noticeText(), "领取成功，奖励已放入背包！");
    // Both held requests reach the server on release, and a second grant would make this 4.
    EXPECT_EQ(game.player().bag.count(17051), 2) << "once, though it was asked for twice";
    EXPECT_FALSE(game.get("AchievementModule/claimBtn").isEnabled());

    game.wait(2s);
    game.tap("AchievementModule/closeBtn");
    // Written while the window is closed, so that it is drawn afresh for this task, one without
    // progress and with nothing to claim.
    TaskData::get().currBigTaskId = 3;
    game.tap("MainUI/_tubiao1");
    EXPECT_EQ(game.textOf("AchievementModule/_per1"), "0%");
    EXPECT_TRUE(game.shows("AchievementModule/ach"));
    EXPECT_FALSE(game.shows("AchievementModule/claimBtn"));
}

} // namespace
} // namespace velbor
