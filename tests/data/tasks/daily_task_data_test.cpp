/*
 * Feeds server replies as JSON to the shared DailyTaskData and FlushTaskData stores, then checks
 * the state they hold and the calls they make on recorded screens. Both calls() and watch() empty
 * the record, so an expectation covers only what happened since the last of either. A test must
 * therefore set up its data first, watch its screens next and send the reply under test last.
 */
#include "data/tasks/daily_task_data.h"
#include "data/tasks/flush_task_data.h"
#include "tests/data/watched_screens.h"

namespace velbor {
namespace {

using testing::FieldsAre;

using DailyTasks = WatchedScreens;

TEST_F(DailyTasks, EachTypeHoldsItsLatestTask) {
    auto& daily = DailyTaskData::get();
    daily.requestAllDailyTask();
    daily.getAllDailyTask(json(R"([[3, "", "", 1, 30, {}], [2, "", "", 1, 20, {}]])"));
    // The list has already come, so this second request sends nothing: the record holds one send
    // for the two requests.
    daily.requestAllDailyTask();
    EXPECT_THAT(calls(), ElementsAre("send 144 {}"));

    // A type holds one task, so 31 replaces 30 for type 3 and 21 replaces 20 for type 2, while
    // type 1 is new. Neither the task sent for type 6 nor the status sent for type 5 leaves an
    // entry.
    daily.getAllDailyTask(json(R"([[3, "", "", 1, 31, {}], [1, "", "[村长]", 1, 10, {}, [3, 2], 302]])"));
    daily.flushDailyTask(json(R"([2, "", "", 1, 21, {}])"));
    daily.flushDailyTask(json(R"([6, "", "", 1, 60, {}])"));
    daily.getDailyTaskData(json("[[1, 0, 3], [5, 0, 3]]"));
    watch(ModuleDictionary::MAINUI);
    watch(ModuleDictionary::DAILYTASK);
    daily.updateTaskStatus(json("[3, 0, 2]"));

    EXPECT_THAT(calls(), ElementsAre("DailyTask.updateDailyTask[]", "MainUI.updateDailyTask[]"));
    EXPECT_THAT(recordsOf(daily.AllDailyTasks,
                    [](auto& task) {
                        return std::pair{task.taskId, task.status};
                    }),
        ElementsAre(FieldsAre(10, DailyOneTask::AWARD), FieldsAre(21, DailyOneTask::START),
            FieldsAre(31, DailyOneTask::PROCESS)));
    EXPECT_EQ(daily.getTaskByType(1)->naviDes.runs().at(0).link, "3,2,302");
}

TEST_F(DailyTasks, ARewardListsItemsAsTypedAndThenTheAmountsItPays) {
    // An amount of 0 gets no line, and the angle brackets in the item's name stay text instead of
    // becoming a format.
    const auto reward = recordOf<DailyTaskReward>(json(R"({"tq": 500, "zg": 0, "item": [["<b>绷带", 2]]})"));
    EXPECT_EQ(reward.toString().plainText(), "<b>绷带X 2\t\n铜币: 500\t\n");
}

TEST_F(DailyTasks, ActivityPointsCountEveryTimeOfEveryKind) {
    auto& activity = FlushTaskData::get();
    activity.getInitData(json(R"({"finish": [[1, 1], [2, 4]], "gets": [1]})"));
    // Each pair is a kind and its times: kind 1 pays 10 once and kind 2 pays 5 four times, so 10 +
    // 20 = 30.
    EXPECT_EQ(activity.getTotalActivity(), 30);
    EXPECT_TRUE(activity.finishTask(1));
    EXPECT_FALSE(activity.finishTask(2));
    EXPECT_FALSE(activity.finishTask(3));

    int dayGoal = 0;
    for (int kind = 1; kind <= 19; ++kind)
        dayGoal += activity.getTaskActTotal(kind);
    EXPECT_EQ(dayGoal, 100);

    activity.getInitData(json(R"({"finish": [[2, 12], [3, 1], [19, 2]]})"));
    EXPECT_EQ(activity.getTotalActivity(), 60 + 3 + 2);
    EXPECT_TRUE(activity.finishTask(3));

    // A change carries a single pair where the first reply carries a list of pairs. At 5 points a
    // time this count would overflow an int, so the total stops at the largest int.
    activity.flushTaskData(json(R"({"finish": [2, 2147483647]})"));
    EXPECT_EQ(activity.getTotalActivity(), std::numeric_limits<int>::max());
}

TEST_F(DailyTasks, AnActivityChangeMayBringProgressAndAChestTogether) {
    auto& activity = FlushTaskData::get();
    activity.getInitData(json(R"({"finish": [[2, 4]], "gets": [1]})"));
    WatchedScreen& screen = watch(ModuleDictionary::DAILYFLUSHTASK);
    activity.flushTaskData(json(R"({"finish": [2, 5], "gets": 3})"));
    EXPECT_EQ(activity.getProTimes(2), 5);
    EXPECT_THAT(activity.alreadyGets, ElementsAre(1, 3));
    EXPECT_THAT(calls(), Contains("DailyFlushTask.updateShow[]"));

    // A hidden screen is not called, yet the data still takes the change.
    screen.hide();
    activity.flushTaskData(json(R"({"finish": [5, 1]})"));
    EXPECT_EQ(activity.getProTimes(5), 1);
    EXPECT_THAT(calls(), IsEmpty());
}

} // namespace
} // namespace velbor
