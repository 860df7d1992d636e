/*
 * Sorts up to five kinds of activity into those in progress and those finished, and stacks both
 * groups under titles that fold. refresh reads the task data, fills the rows and sets jCount and
 * usedRows; layOut then places the lines from those two counts and the fold keys. Folding calls
 * layOut alone, so it neither reads the data nor changes a text.
 */
#include "screens/tasks/activity_list.h"

#include "data/tasks/flush_task_data.h"
#include "shell/bundle.h"

namespace velbor {
namespace {

constexpr Bundle text{"DailyFlushTask"};
constexpr Rgb titleColour = 0xFFE074;
constexpr Rgb finishedColour = 0x00FF12;
constexpr Rgb rowColour = 0xE1D9B8;

QString outOf(qint64 done, int all) {
    // A zero target gives an empty cell: 3 of 5 reads "3/5", while the 0 of 0 passed for a
    // finished kind shows nothing.
    return all == 0 ? QString{} : QString{str(done) + "/" + str(all)};
}

} // namespace

FlushTaskInfo::FlushTaskInfo() : Node({.size = lineSize}) {
    for (Label* cell : {&_name, &_times, &_activity})
        cell->setText(text("DailyFlushTask_ui8"));
}

void FlushTaskInfo::showCells(
    const QString& skin, Rgb colour, const QString& name, const QString& times, const QString& points) {
    plate.setSource(skin);
    _name.setText(name);
    _times.setText(times);
    _activity.setText(points);
    for (Label* cell : {&_name, &_times, &_activity})
        cell->setColour(colour);
}

void FlushTaskInfo::showProcessTitle(int count) {
    showCells("card", titleColour, text("DailyFlushTask_AS2") + "(" + str(count) + ")", text("DailyFlushTask_AS3"),
        text("DailyFlushTask_AS4"));
}

void FlushTaskInfo::showFinishTitle(int count) {
    showCells("card", finishedColour, text("DailyFlushTask_AS5") + "(" + str(count) + ")", {}, {});
}

void FlushTaskInfo::showTaskInfo0(int index, const QString& name, int ct, int tt, qint64 act, int ta) {
    showCells("panel", rowColour, str(index) + "." + name, outOf(ct, tt), outOf(act, ta));
}

void FlushTaskInfo::showTaskInfo1(int index, const QString& name, int ct, int tt, int act) {
    showCells("panel", rowColour, str(index) + "." + name, outOf(ct, tt), "+" + str(act));
}

void ActivityList::refresh() {
    const auto& data = FlushTaskData::get();
    std::vector<ActivityKind> kinds;
    // Kinds with no times are passed over and do not use up one of the five places.
    for (const auto& [id, kind] : data.allTaskConfig)
        if (kind.times > 0 && std::ssize(kinds) < listedKinds)
            kinds.push_back(kind);
    // Unfinished kinds move to the front, and both groups keep their order. The returned range is
    // the finished tail: with 5 kinds and 2 finished, jCount is 3.
    const auto finished =
        std::ranges::stable_partition(kinds, [&](const auto& kind) { return !data.finishTask(kind.id); });
    usedRows = static_cast<int>(kinds.size());
    jCount = usedRows - static_cast<int>(finished.size());

    _processTitle.showProcessTitle(jCount);
    _finishTitle.showFinishTitle(usedRows - jCount);
    for (int row = 0; row < usedRows; ++row) {
        const ActivityKind& kind = kinds[row];
        const int done = data.getProTimes(kind.id);
        const int fullPoints = data.getTaskActTotal(kind.id);
        // Numbering starts again at 1 in the finished section: with jCount 3, row 3 is number 1.
        // The points so far are multiplied in 64 bits.
        if (row < jCount)
            _task[row].showTaskInfo0(row + 1, kind.name, done, kind.times, qint64{done} * kind.act, fullPoints);
        else
            _task[row].showTaskInfo1(row - jCount + 1, kind.name, 0, 0, fullPoints);
    }
    layOut();
}

void ActivityList::Initstate() {
    _processTitleBut.setFolded(false);
    _finishTitleBut.setFolded(false);
    layOut();
}

void ActivityList::layOut() {
    int line = 0;
    // A hidden node still gets a position but does not advance the line, so the next node takes
    // the same place and folding leaves no gap.
    const auto stack = [&line](Node& node, bool isShown) {
        node.setY(line * FlushTaskInfo::pitch);
        node.setVisible(isShown);
        line += isShown;
    };
    stack(_processTitle, true);
    for (int row = 0; row < jCount; ++row)
        stack(_task[row], !_processTitleBut.isFolded());
    stack(_finishTitle, true);
    // Runs to the end of the row pool, not to usedRows, so that rows left from a longer list are
    // hidden.
    for (int row = jCount; row < listedKinds; ++row)
        stack(_task[row], row < usedRows && !_finishTitleBut.isFolded());
}

} // namespace velbor
