/*
 * Replays server replies against the main-line and side task stores and checks the markers,
 * animations and redraws that reach the recorded MainUI and MapLoader screens. Main tasks get
 * their stages and steps from JSON, side tasks from spreadsheet rows; later replies then mostly
 * name ids that are looked up in what was loaded. The calls are compared in order, because a
 * place's old marker has to go before a new one is set there.
 */
#include "core/spreadsheet.h"
#include "data/map/map_data.h"
#include "data/tasks/extension_task_data.h"
#include "data/tasks/task_data.h"
#include "tests/data/watched_screens.h"

namespace velbor {
namespace {

using Row = Spreadsheet::Row;
using testing::FieldsAre;

// Written once because many of the expected lists end with it.
constexpr auto redraw = "MainUI.refreshTaskShow[]";

// Loads stages 4 to 6, with steps for 5 and 6 only. The current map is 3, so step 503, which lies
// on map 4, shows that places elsewhere get no marker.
class MainTasks : public WatchedScreens {
protected:
    MainTasks() {
        MapData::get().currentMapID = 3;
        tasks.getLevelTasks(json(R"({"lv": 1, "inf": [[4, "序章"], [5, "剿匪"], [6, "送信"]]})"));
        tasks.ProcessTaskData(json(R"({
            "5": {"name": "剿匪", "inf": [[501, "找[村长]", [3, 1], 301], [502, "打[土匪12]", [3, 2], 302],
                                          [503, "找[哨兵]", [4, 1], 401]]},
            "6": {"name": "送信", "inf": [[601, "找[信使]", [3, 6], 306]]}})"));
        // The screens are watched after the loading, so each test begins with an empty record.
        watch(ModuleDictionary::MAINUI);
        watch(ModuleDictionary::MAPLOADER);
    }

    // Its initializer binds it before the constructor's body runs, so the body can already load
    // data through it.
    TaskData& tasks = TaskData::get();
};

TEST_F(MainTasks, MarkersAndTrackerFollowATaskFromOfferToEnd) {
    // Markers come in the order of the reply, 601 before 501. Step 503 gets none because it is on
    // another map, and 599 none because no such step was loaded.
    tasks.getAvailable(json(R"({"6": [601], "5": [501, 503, 599]})"));
    EXPECT_THAT(calls(), ElementsAre("MapLoader.mainMarker[3,6,1]", "MapLoader.mainMarker[3,1,1]",
                             "MainUI.updateTaskId[5]", "MapLoader.freshMap[3]", redraw));
    EXPECT_EQ(tasks.currentStage()->text, "剿匪");

    // The last number is the state and those before it are steps. Taking task 5 withdraws the
    // marker of its offer, value -1, and leaves only task 6 on offer.
    tasks.getCurrent(json(R"({"5": [502, 2]})"));
    EXPECT_THAT(calls(), ElementsAre("MapLoader.mainMarker[3,1,-1]", "MainUI.changeTaskField[0]",
                             R"(MainUI.showSpecialAni["taskaccept"])", "MapLoader.mainMarker[3,2,2]", redraw));
    EXPECT_THAT(tasks.Availables, ElementsAre(FieldsAre(6, ElementsAre(601), 1)));

    // Of several steps the last one counts, so 501 replaces 502 and the marker moves from 3,2 to
    // 3,1. The task was already taken, so no acceptance animation plays.
    tasks.getCurrent(json(R"({"5": [502, 501, 3]})"));
    EXPECT_THAT(calls(), ElementsAre("MapLoader.mainMarker[3,2,-1]", "MapLoader.mainMarker[3,1,3]", redraw));
    EXPECT_THAT(tasks.CurrTasks, ElementsAre(FieldsAre(5, ElementsAre(501), 3)));

    tasks.deleteTask(5);
    EXPECT_THAT(calls(), ElementsAre("MapLoader.mainMarker[3,1,-1]", R"(MainUI.showSpecialAni["taskfinish"])", redraw));
    EXPECT_THAT(tasks.CurrTasks, IsEmpty());
    EXPECT_FALSE(tasks.getTaskName(5));
    EXPECT_EQ(tasks.getTaskName(6), "送信");
}

TEST_F(MainTasks, ANewTextChangesTheStepAndItsStateButNoMarker) {
    tasks.getCurrent(json(R"({"5": [502, 2]})"));
    EXPECT_EQ(tasks.getDetailDes(5, 502)->plainText(), "打土匪(0/12)");
    calls();

    // The keys are step ids, not task ids. The new text replaces what is shown but not oriDes, and
    // the state reaches the taken task: 502 lifts task 5 from 2 to 3. Step 601 gets its text
    // though task 6 is not taken, and the unknown 9 is ignored.
    tasks.flashTaskDesc(json(R"json({"502": ["打[土匪(12/12)]", 3], "601": ["等[信使]", 2], "9": ["", 1]})json"));
    EXPECT_THAT(calls(), ElementsAre(redraw));
    EXPECT_EQ(tasks.getDetailDes(5, 502)->plainText(), "打土匪(12/12)");
    EXPECT_EQ(tasks.getDetailDesObj(5, 502)->oriDes, "打[土匪12]");
    EXPECT_EQ(tasks.getDetailDes(6, 601)->plainText(), "等信使");
    EXPECT_THAT(tasks.CurrTasks, ElementsAre(FieldsAre(5, ElementsAre(502), 3)));
}

TEST_F(MainTasks, OddRepliesDoNoHarm) {
    tasks.ProcessTaskData(json(R"({"5": {"name": "续", "inf": [[504, "", [3, 4], 304]]}})"));
    EXPECT_EQ(tasks.getDetailDesObj(5, 504)->walkLink(), "3,4,304");

    // A lone number is a state without a step, and null has neither, so no task is taken from
    // either entry.
    tasks.getCurrent(json(R"({"5": [2], "6": null})"));
    EXPECT_THAT(tasks.CurrTasks, IsEmpty());

    tasks.getLevelTasks(json("{}"));
    EXPECT_EQ(tasks.currentStage(), nullptr);
}

TEST_F(MainTasks, ADetailIsShownAndKeptApartFromTheSideTasks) {
    tasks.getTaskDetail(json(R"({"tid": 5, "name": "剿匪", "reward": {"tq": 300, "item": [["绷带", 2]]}})"));
    EXPECT_THAT(calls(), ElementsAre("MainUI.showTaskDetail[5]"));
    const TaskDetail* detail = tasks.getDetailById(5);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->coins, 300);
    EXPECT_THAT(detail->items, ElementsAre(FieldsAre("绷带", 2)));
    // The two stores keep their details apart, so an id known to one is not found in the other.
    EXPECT_EQ(ExtensionTaskData::get().getDetailById(5), nullptr);
}

// Loads three runs of rows: task 1, task 2, then task 1 again. The first row of a run is its offer
// and the rows after it are steps to take.
class SideTasks : public WatchedScreens {
protected:
    SideTasks() {
        MapData::get().currentMapID = 3;
        // The first cell is only a note.
        tasks.processTaskInfo(
            Spreadsheet{{Row{{"郎中", "1", "100", "寻药", "301", "找[郎中]", "3,1", "1", "4", "50", "0"}},
                Row{{"2", "1", "101", "寻药", "301", "问[郎中]", "3,1", "2", "4", "50", "0"}},
                Row{{"药农", "1", "102", "寻药", "302", "采[草药3]", "3,2", "3", "4", "50", "1"}},
                Row{{"", "2", "200", "送粮"}}, Row{{"", "1", "103", "寻药", "401", "", "4,1"}}}});
        watch(ModuleDictionary::MAINUI);
        watch(ModuleDictionary::MAPLOADER);
    }

    ExtensionTaskData& tasks = ExtensionTaskData::get();
};

TEST_F(SideTasks, EachRunOfRowsBeginsWithAnOfferAndShortRowsRepeatTheOneAbove) {
    EXPECT_THAT(recordsOf(tasks.allAvailableInfo, std::mem_fn(&ExtenTaskInfo::smallId)), ElementsAre(100, 200, 103));
    EXPECT_THAT(recordsOf(tasks.allCurrInfo, std::mem_fn(&ExtenTaskInfo::smallId)), ElementsAre(101, 102));
    // Task 1 has two offers, 100 and 103, and the first is the one found.
    EXPECT_EQ(tasks.findOffer(1)->openBigTask, 4);

    const ExtenTaskInfo& shortRow = *tasks.findOffer(2);
    EXPECT_EQ(shortRow.walkLink(), "3,2,302");
    EXPECT_EQ(shortRow.des.plainText(), "采草药3");
    // The short row takes its place, text, state 3 and completion 1 from row 102 above, but
    // openBigTask and Exp fall to 0 instead of repeating 4 and 50.
    EXPECT_THAT(
        (std::array{shortRow.status, shortRow.openBigTask, shortRow.Exp, shortRow.complete}), ElementsAre(3, 0, 0, 1));
}

TEST_F(SideTasks, MarkersFollowATaskEvenWhenItsGiverHasTheFirstStep) {
    tasks.addAvailableSubTask(json("[1]"));
    EXPECT_THAT(calls(), ElementsAre("MapLoader.sideMarker[3,1,1]", redraw));

    // The offer and step 101 share the place 3,1. The withdrawal must come first, or it would take
    // away the marker just set for the step.
    tasks.flushSubTask(json("[1, 101]"));
    EXPECT_THAT(calls(), ElementsAre("MapLoader.sideMarker[3,1,-1]", "MapLoader.sideMarker[3,1,2]", redraw));
    EXPECT_THAT(tasks.availableTask, IsEmpty());

    tasks.flushSubTask(json("[1, 102]"));
    EXPECT_THAT(calls(), ElementsAre("MapLoader.sideMarker[3,1,-1]", "MapLoader.sideMarker[3,2,3]", redraw));
    EXPECT_THAT(tasks.currTask, ElementsAre(FieldsAre(1, 102)));

    tasks.finishSubTask(json(R"({"id": 1})"));
    EXPECT_THAT(calls(), ElementsAre("MapLoader.sideMarker[3,2,-1]", R"(MainUI.showSpecialAni["taskfinish"])", redraw));
    EXPECT_THAT(tasks.currTask, IsEmpty());
}

TEST_F(SideTasks, WithdrawingAndDroppingTouchOnlyWhatTheyName) {
    tasks.getInitData(json(R"({"ctake": [7], "take": [[1, 101]]})"));
    // Task 2 is neither offered nor taken here. The place of its offer, 3,2, is cleared all the
    // same, while offer 7 and the taken task 1 stay.
    tasks.delAvailableSubTask(json("[2]"));
    tasks.delSubTask(json(R"({"id": 2})"));
    EXPECT_THAT(calls(), ElementsAre(redraw, "MapLoader.sideMarker[3,2,-1]", redraw, redraw));
    EXPECT_THAT(tasks.availableTask, ElementsAre(7));

    tasks.delSubTask(json(R"({"id": 1})"));
    EXPECT_THAT(calls(), ElementsAre("MapLoader.sideMarker[3,1,-1]", redraw));
}

} // namespace
} // namespace velbor
