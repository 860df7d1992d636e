#pragma once

#include "screens/tasks/fold_toggle.h"
#include "stage/controls/scroll_area.h"
#include "stage/row.h"

namespace velbor {

/// A line of the activity list: a section's title, or a kind of activity with its count and its points.
class FlushTaskInfo final : public Node {
public:
    FlushTaskInfo();

    void showProcessTitle(int count);
    void showFinishTitle(int count);
    /// A kind in progress: `ct` of `tt` times done, `act` of `ta` points earned.
    void showTaskInfo0(int index, const QString& name, int ct, int tt, qint64 act, int ta);
    /// A finished kind.
    void showTaskInfo1(int index, const QString& name, int ct, int tt, int act);

private:
    void showCells(const QString& skin, Rgb colour, const QString& name, const QString& times, const QString& points);

    Picture& plate = add<Picture>("plate", {.size = size(), .source = "row"});
    Label& _name = add<Label>("_name", {.at = {46, 0}, .size = {160, 46}, .style = theme::body.sized(20)});
    Label& _times = add<Label>("_times", {.at = {206, 0}, .size = {66, 46}, .align = Align::centre});
    Label& _activity = add<Label>("_activity", {.at = {272, 0}, .size = {76, 46}, .align = Align::centre});
};

/// The day's activities in two sections that fold: those in progress, and those finished.
class ActivityList final : public ScrollArea {
public:
    using ScrollArea::ScrollArea;

    void refresh();
    /// Opens both sections.
    void Initstate();

private:
    static constexpr int listedKinds = 5;

    void layOut();

    /// How many of the rows are in progress; the finished ones follow them.
    int jCount = 0;
    int usedRows = 0;

    FlushTaskInfo& _processTitle = content.add<FlushTaskInfo>("_processTitle");
    FoldToggle& _processTitleBut =
        _processTitle.add<FoldToggle>("_processTitleBut", {.at = {7, 7}, .onTap = [this] { layOut(); }});
    FlushTaskInfo& _finishTitle = content.add<FlushTaskInfo>("_finishTitle");
    FoldToggle& _finishTitleBut =
        _finishTitle.add<FoldToggle>("_finishTitleBut", {.at = {7, 7}, .onTap = [this] { layOut(); }});
    Row<FlushTaskInfo>& _task = content.add<Row<FlushTaskInfo>>("_task", {.count = listedKinds});
};

} // namespace velbor
