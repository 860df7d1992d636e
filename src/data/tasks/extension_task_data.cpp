/*
 * Joins the side-task sheet with the server's account of the player's progress, and sets the
 * markers that NPCs show. The sheet is split into offers and steps, while the server's lists hold
 * only ids, which findOffer and findStep resolve to sheet rows. Because either side may arrive
 * first, a lookup that finds no row skips the marker and still leaves the lists updated. A task
 * moves from `availableTask` to `currTask` when its first progress arrives, and leaves `currTask`
 * when it is dropped or finished.
 */
#include "data/tasks/extension_task_data.h"

#include "core/spreadsheet.h"
#include "core/text.h"
#include "data/records.h"
#include "data/tasks/task_display.h"

#include <utility>

namespace velbor {
namespace {

/// The first cell is a note for whoever edits the sheet, such as the name of the step's NPC; the game does not read it.
enum Column { note, task, step, title, npc, stepText, place, marker, openingStage, experience, handIn, columnCount };

/// A row that ends early repeats the cells of the one above, but for the opening stage and the experience.
Spreadsheet::Row completed(const Spreadsheet::Row& row, const Spreadsheet::Row& above) {
    QStringList cells;
    for (int column = 0; column < Column::columnCount; ++column) {
        // A row of five cells keeps its own columns 0 to 4, takes 5 to 7 and 10 from above, and
        // leaves 8 and 9 as its own missing cells, so that a step does not inherit the experience
        // of another.
        const bool repeats = column >= row.size() && column != Column::openingStage && column != Column::experience;
        cells += (repeats ? above : row).text(column);
    }
    return Spreadsheet::Row{cells};
}

ExtenTaskInfo readTask(const Spreadsheet::Row& row) {
    ExtenTaskInfo info;
    info.bigId = row.toInt(Column::task);
    info.smallId = row.toInt(Column::step);
    info.name = row.text(Column::title);
    info.npcId = row.toInt(Column::npc);
    info.mapIndex = toInt(row.list(Column::place).value(0));
    info.posIndex = toInt(row.list(Column::place).value(1));
    // Comes after the NPC and the place have been filled in, since stepMarkup is handed this same
    // record.
    info.des = stepMarkup(row.text(Column::stepText), info);
    info.status = row.toInt(Column::marker);
    info.openBigTask = row.toInt(Column::openingStage);
    info.Exp = row.toInt(Column::experience);
    info.complete = row.toInt(Column::handIn);
    return info;
}

void mark(const ExtenTaskInfo& row, int status) {
    TaskDisplay::mark(row, status, TaskDisplay::Source::sideTask);
}

} // namespace

void SideTaskProgress::init(const Value& row) {
    *this = {row[0].toInt(), row[1].toInt()};
}

void ExtensionTaskData::processTaskInfo(const Spreadsheet& sheet) {
    // Both lists are rebuilt from nothing, so reading the sheet again does not double its rows.
    allAvailableInfo.clear();
    allCurrInfo.clear();
    Spreadsheet::Row above;
    for (const auto& written : sheet) {
        const Spreadsheet::Row row = completed(written, above);
        // The first row of a task is its offer, and the rows after it are its steps. After a row
        // of task 10, another 10 is a step, while an 11 is the next offer. This needs the rows of
        // one task to stand together.
        const bool beginsTask = row.toInt(Column::task) != above.toInt(Column::task);
        (beginsTask ? allAvailableInfo : allCurrInfo).push_back(readTask(row));
        // Holds the completed row, not the written one, so that several short rows in succession
        // all inherit from the last full one.
        above = row;
    }
    // The server's lists may be here already, and their ids can be resolved to names and texts
    // only from now on.
    TaskDisplay::redrawTracker();
}

void ExtensionTaskData::getInitData(const Value& data) {
    // Only the lists are replaced here; no NPC marker is set or cleared.
    availableTask = intsOf(data["ctake"]);
    currTask = recordsOf<SideTaskProgress>(data["take"]);
    TaskDisplay::redrawTracker();
}

void ExtensionTaskData::addAvailableSubTask(const Value& data) {
    for (const int bigId : intsOf(data)) {
        availableTask.push_back(bigId);
        markOffers(bigId, TaskMarker::acceptable);
    }
    TaskDisplay::redrawTracker();
}

void ExtensionTaskData::delAvailableSubTask(const Value& data) {
    for (const int bigId : intsOf(data)) {
        // The list holds bare ids, so the id itself serves as the key.
        takeBy(availableTask, std::identity{}, bigId);
        markOffers(bigId, TaskMarker::none);
    }
    TaskDisplay::redrawTracker();
}

void ExtensionTaskData::flushSubTask(const Value& data) {
    // The reply does not say whether the task is new; a big id missing from `currTask` is what
    // makes it so.
    const auto reached = recordOf<SideTaskProgress>(data);
    if (SideTaskProgress* held = findBy(currTask, &SideTaskProgress::bid, reached.bid))
        *held = reached;
    else
        takeOn(reached);
    // Last, since the NPC who offered the task may be the one of its first step.
    moveStepMarker(reached);
    TaskDisplay::redrawTracker();
}

void ExtensionTaskData::delSubTask(const Value& data) {
    endTask(data["id"].toInt());
    TaskDisplay::redrawTracker();
}

void ExtensionTaskData::finishSubTask(const Value& data) {
    endTask(data["id"].toInt());
    TaskDisplay::celebrateFinished();
    TaskDisplay::redrawTracker();
}

const ExtenTaskInfo* ExtensionTaskData::findOffer(int bigId) const {
    return findBy(allAvailableInfo, &ExtenTaskInfo::bigId, bigId);
}

const ExtenTaskInfo* ExtensionTaskData::findStep(const SideTaskProgress& progress) const {
    // Both ids have to match, because step ids alone are not compared across tasks.
    const auto stepOf = [](const ExtenTaskInfo& row) { return SideTaskProgress{row.bigId, row.smallId}; };
    return findBy(allCurrInfo, stepOf, progress);
}

// A task can have more than one offer row, so all rows with this id are marked, unlike findOffer,
// which stops at the first.
void ExtensionTaskData::markOffers(int bigId, int status) const {
    for (const auto& offer : allAvailableInfo)
        if (offer.bigId == bigId)
            mark(offer, status);
}

void ExtensionTaskData::moveStepMarker(const SideTaskProgress& reached) const {
    // Reaching step 4 of task 12 clears the marker of step 3 and then sets that of step 4.
    // Clearing comes first, so that the new marker remains when both steps belong to one NPC.
    if (const ExtenTaskInfo* previous = findStep({reached.bid, clampedSum(reached.sid, -1)}))
        mark(*previous, TaskMarker::none);
    if (const ExtenTaskInfo* current = findStep(reached))
        mark(*current, current->status);
}

void ExtensionTaskData::takeOn(const SideTaskProgress& task) {
    currTask.push_back(task);
    // A task that was not on offer has no offer marker to clear, so the work ends here.
    if (!takeBy(availableTask, std::identity{}, task.bid))
        return;
    for (const auto& offer : allAvailableInfo)
        if (offer.bigId == task.bid && TaskDisplay::isOnCurrentMap(offer))
            return mark(offer, TaskMarker::none);
}

void ExtensionTaskData::endTask(int bigId) {
    // The removed entry still tells which step was current, and so which marker has to go.
    if (const auto ended = takeBy(currTask, &SideTaskProgress::bid, bigId))
        if (const ExtenTaskInfo* current = findStep(*ended))
            mark(*current, TaskMarker::none);
}

} // namespace velbor
