/*
 * Declares the daily activity dialog and its chests. Each chest knows its number and picks one of
 * three looks from the total that the dialog hands it. The dialog draws its stars as two matching
 * rows and lays out the chests from the list's measurements, so the members have to be declared in
 * an order that puts the list first.
 */
#pragma once

#include "contracts/tasks.h"
#include "screens/tasks/activity_list.h"
#include "shell/bundle.h"
#include "shell/module.h"
#include "widgets/window.h"
#include "widgets/wupin.h"

namespace velbor {

/// One of the five chests that activity points open.
class ActivityChest final : public Node {
public:
    // Takes an index from 0 and stores it as a number from 1, which the requests, the text keys
    // and the claimed state use.
    explicit ActivityChest(int index);

    // Compares the total with this chest's threshold; reaching it exactly is enough.
    void showState(int totalPoints);

private:
    void getReward() const;

    /// From 1.
    int number;
    Bundle text{"DailyFlushTask"};
    Picture& plate = add<Picture>("plate", {.size = size(), .source = "card"});
    wupin& _image = add<wupin>("_image", {.at = {10, 6}, .size = {56, 56}});
    // Members are initialised in declaration order, so number and text must stay above this line.
    // The first chest reads DailyFlushTask_ui1.
    Label& caption = add<Label>("caption", {.at = {76, 0},
                                               .size = {136, 68},
                                               .text = text("DailyFlushTask_ui" + str(number)),
                                               .style = theme::body.sized(20)});
    // Shares its area with _finish and _nofinish, of which showState leaves one visible.
    Button& _getReward = add<Button>("_getReward", {.at = {220, 11},
                                                       .size = {104, 46},
                                                       .label = text("DailyFlushTask_ui6"),
                                                       .skin = "bigBtnStyle",
                                                       .onTap = [this] { getReward(); }});
    Picture& _finish = add<Picture>("_finish", {.at = {214, 6}, .source = "images/flushTask/02003.png"});
    Label& _nofinish = add<Label>("_nofinish", {.at = {220, 0},
                                                   .size = {104, 68},
                                                   .text = text("DailyFlushTask_ui7"),
                                                   .style = theme::warning.sized(20),
                                                   .align = Align::centre});
};

/// The daily activity: what earns points today, the stars for the total, and the chests.
class DailyFlushTask final : public Dialog, public IDailyFlushTask {
public:
    DailyFlushTask();

    // Opens the dialog at once and then points the guide at it.
    void init() override;
    void open() override;
    void close() override;
    // Redraws everything from the current data but leaves the sections folded as they are.
    void updateShow() override;

private:
    // At ten points a star, the row is full at 100, which is also the last chest's threshold.
    static constexpr int starCount = 10;

    Bundle text{"DailyFlushTask"};
    /// Placed so that the guide's arrow meets the first chest's button, and then the close button.
    Window& window = add<Window>(
        "window", {.at = {126, 0}, .size = {880, 632}, .title = text("title"), .onClose = [this] { close(); }});
    Picture& banner =
        window.add<Picture>("banner", {.at = {Window::margin, Window::top}, .source = "images/flushTask/banner"});
    Label& totalCaption = banner.add<Label>(
        "totalCaption", {.at = {226, 20}, .size = {170, 50}, .text = text("total"), .style = theme::title});
    Label& _totalActivity = banner.add<Label>(
        "_totalActivity", {.at = {396, 16}, .size = {200, 56}, .style = theme::good.sized(44).bold().outlined()});
    Row<Picture>& emptyStars =
        banner.add<Row<Picture>>("emptyStar", {.at = {226, 80}, .count = starCount, .pitch = 35, .scale = 1.3});
    // Has the same place, count, pitch and scale as the empty stars, so hiding one of these leaves
    // its empty star to be seen.
    Row<Picture>& _status =
        banner.add<Row<Picture>>("_status", {.at = {226, 80}, .count = starCount, .pitch = 35, .scale = 1.3});
    // The initial text stands only until updateShow replaces it.
    Label& _tex = banner.add<Label>("_tex",
        {.at = {226, 132}, .size = {460, 28}, .text = text("DailyFlushTask_ui0"), .style = theme::overlay.sized(18)});
    // 18 wider than a line of the list, which makes 490.
    ActivityList& _scrollss = window.add<ActivityList>(
        "_scrollss", {.at = {Window::margin, 247}, .size = {FlushTaskInfo::lineSize.width() + 18, 360}});
    // Placed from the list's own x and width. Five chests take 4 * 73 + 68 = 360, the height of
    // the list.
    Row<ActivityChest>& chests = window.add<Row<ActivityChest>>(
        "chest", {.at = {_scrollss.x() + _scrollss.width() + 8, 247}, .count = 5, .rowPitch = 73});
};

} // namespace velbor
