/*
 * Counts the day's activity points from how often each kind of action was done, and remembers
 * which chests were claimed. The initial reply fills the table of kinds and both lists; later
 * replies change single entries and redraw the screen if it is showing. Points, names and required
 * times all go through kindOf, so known and unknown kinds are handled in one place.
 */
#include "data/tasks/flush_task_data.h"

#include "contracts/tasks.h"
#include "core/text.h"
#include "data/records.h"
#include "shell/bundle.h"
#include "shell/tell.h"

namespace velbor {
namespace {

// A rule without times or a name key is not offered, yet its points still count once it is
// reported. The offered kinds 1, 2, 5, 6 and 10 give 10 + 50 + 20 + 10 + 10 = 100.
struct KindRule {
    int id;
    int act;
    int times = 0;
    const char* nameKey = nullptr;
};

/// The five kinds that are offered add up to 100 points a day.
constexpr KindRule kindRules[] = {{1, 10, 1, "DataFlush0"}, {2, 5, 10, "DataFlush1"}, {3, 3}, {4, 3},
    {5, 5, 4, "DataFlush2"}, {6, 5, 2, "DataFlush3"}, {7, 3}, {8, 3}, {9, 2}, {10, 5, 2, "DataFlush4"}, {11, 10},
    {12, 3}, {13, 3}, {14, 3}, {15, 5}, {16, 1}, {17, 10}, {18, 2}};

void tellScreen() {
    tellIfShowing(ModuleDictionary::DAILYFLUSHTASK, &IDailyFlushTask::updateShow);
}

} // namespace

void ActivityProgress::init(const Value& row) {
    id = row[0].toInt();
    times = row[1].toInt();
}

void FlushTaskData::getInitData(const Value& data) {
    const Bundle text{"data"};
    // Assigning by id overwrites the entries, so a second initial reply leaves the table the same
    // size.
    for (const auto& rule : kindRules)
        allTaskConfig[rule.id] = {rule.id, rule.nameKey ? text(rule.nameKey) : QString{}, rule.times, rule.act};
    currTaskInfo = recordsOf<ActivityProgress>(data["finish"]);
    alreadyGets = intsOf(data["gets"]);
}

void FlushTaskData::flushTaskData(const Value& data) {
    // The two parts are tested separately because a reply may hold either or both.
    if (const Value row = data["finish"]; row.isPresent()) {
        // The row carries the new count, which replaces the old one and is not added to it.
        storeBy(currTaskInfo, &ActivityProgress::id, recordOf<ActivityProgress>(row));
        tellScreen();
    }
    if (const Value chest = data["gets"]; chest.isPresent()) {
        alreadyGets.push_back(chest.toInt());
        tellScreen();
    }
}

int FlushTaskData::getTotalActivity() const {
    // Summed as double, so a large count times its points cannot overflow an int on the way. Kind
    // 2 done 12 times adds 60, although 10 times are required.
    double points = 0;
    for (const auto& progress : currTaskInfo)
        points += static_cast<double>(progress.times) * getTaskAct(progress.id);
    return truncated(points);
}

int FlushTaskData::getProTimes(int id) const {
    const ActivityProgress* progress = findBy(currTaskInfo, &ActivityProgress::id, id);
    return progress ? progress->times : 0;
}

// A kind that has not been reported is never finished, even if it requires 0 times. Kind 10
// requires 2, so a count of 1 is not enough.
bool FlushTaskData::finishTask(int id) const {
    return std::ranges::any_of(currTaskInfo,
        [&](const ActivityProgress& progress) { return progress.id == id && progress.times >= getTaskTimes(id); });
}

bool FlushTaskData::isChestClaimed(int chest) const {
    return std::ranges::count(alreadyGets, chest) > 0;
}

ActivityKind FlushTaskData::kindOf(int id) const {
    // Looks up without inserting, because an entry added for an unknown id would make
    // getTaskActTotal count that kind towards the goal.
    const auto found = allTaskConfig.find(id);
    return found == allTaskConfig.end() ? ActivityKind{.id = id, .name = {}, .times = 1, .act = 1} : found->second;
}

} // namespace velbor
