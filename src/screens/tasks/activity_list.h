#pragma once

#include "screens/tasks/fold_toggle.h"
#include "stage/controls/scroll_area.h"
#include "stage/row.h"

namespace velbor {

/// A line of the activity list: a section's title, or a kind of activity with its count and its points.
class FlushTaskInfo final : public Node {
public:
    /// The columns are 150, 60 and 56 wide and the lines 26 apart in the screen's layout, which is drawn 1.6 times as
    /// wide and 1.52 times as high.
    static constexpr double nameWidth = 150 * 1.6, timesWidth = 60 * 1.6, activityWidth = 56 * 1.6;
    static constexpr double pitch = 26 * 1.52;
    /// Room before the name for a section's fold key.
    static constexpr double lead = 44;
    static constexpr QSizeF lineSize{472, pitch - 2};
    static_assert(lead + nameWidth + timesWidth + activityWidth < lineSize.width());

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
    Label& _name =
        add<Label>("_name", {.at = {lead, 0}, .size = {nameWidth, lineSize.height()}, .style = theme::body.sized(20)});
    Label& _times = add<Label>(
        "_times", {.at = {lead + nameWidth, 0}, .size = {timesWidth, lineSize.height()}, .align = Align::centre});
    Label& _activity = add<Label>("_activity",
        {.at = {lead + nameWidth + timesWidth, 0}, .size = {activityWidth, lineSize.height()}, .align = Align::centre});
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
    static constexpr QPointF foldKeyAt{6, (FlushTaskInfo::lineSize.height() - 32) / 2};

    void layOut();

    /// How many of the rows are in progress; the finished ones follow them.
    int jCount = 0;
    int usedRows = 0;

    FlushTaskInfo& _processTitle = content.add<FlushTaskInfo>("_processTitle");
    FoldToggle& _processTitleBut =
        _processTitle.add<FoldToggle>("_processTitleBut", {.at = foldKeyAt, .onTap = [this] { layOut(); }});
    FlushTaskInfo& _finishTitle = content.add<FlushTaskInfo>("_finishTitle");
    FoldToggle& _finishTitleBut =
        _finishTitle.add<FoldToggle>("_finishTitleBut", {.at = foldKeyAt, .onTap = [this] { layOut(); }});
    Row<FlushTaskInfo>& _task = content.add<Row<FlushTaskInfo>>("_task", {.count = listedKinds});
};

} // namespace velbor
