#pragma once

#include "contracts/tasks.h"
#include "screens/tasks/daily_type_tabs.h"
#include "shell/bundle.h"
#include "shell/module.h"
#include "widgets/answer_wait.h"
#include "widgets/window.h"

namespace velbor {

struct DailyOneTask;

/// The day's task: what it asks and pays, and the buttons that take it on, give it up, change it and cash it in.
class DailyTask final : public Dialog, public IDailyTask {
public:
    DailyTask();

    void open() override;
    void close() override;
    void updateDailyTask() override;
    /// Marks each type's tab with the status of its task.
    void updateTaskStatus() { types.updateTaskStatus(); }

private:
    /// A well with a heading at its left.
    Node& addSection(const QString& key, double top, double height);
    void changeType(int type);
    void showTask(const DailyOneTask& task);
    void showCounts();
    void useItem() const;
    void flushTask() const;
    void handleDailyTask();
    void accept(const DailyOneTask& task) const;
    void askToDrop(int tasktype);
    void onTextLink(const QString& link);

    int currType = DailyTaskConst::MATERIAL;
    bool wasUnderWay = false;

    Bundle text{"DailyTask"};
    Window& window = add<Window>(
        "window", {.size = {960, 580}, .title = text("title"), .onClose = [this] { close(); }, .centred = true});
    Picture& poster =
        window.add<Picture>("poster", {.at = {Window::margin, Window::top}, .source = "images/DailyTask/poster"});
    DailyTypeTabs& types = window.add<DailyTypeTabs>("types", [this](int type) { changeType(type); });
    Label& _intro = window.add<Label>(
        "_intro", {.at = {304, 62}, .size = {628, 78}, .style = theme::caption.outlined(), .wrap = true});
    Label& _des = addSection("description", 144, 104)
                      .add<Label>("_des", {.at = {130, 8},
                                              .size = {490, 88},
                                              .style = theme::body.sized(20).outlined(),
                                              .wrap = true,
                                              .middle = true});
    /// A goal's markup sets its link 14 high, so the label is scaled up as a whole.
    Label& _goal =
        addSection("goal", 256, 72)
            .add<Label>(
                "_goal", {.at = {130, 0}, .size = {306, 45}, .style = theme::value.sized(14).outlined(), .scale = 1.6});
    Label& _reward =
        addSection("reward", 336, 144)
            .add<Label>("_reward", {.at = {130, 32}, .size = {490, 0}, .style = theme::value.sized(21), .wrap = true});

    Label& usedCaption =
        window.add<Label>("usedCaption", {.at = {304, 496}, .text = text("used"), .style = theme::caption});
    Label& usedtimes = window.add<Label>("usedtimes", {.at = {396, 494}, .style = theme::value.sized(21)});
    Label& leftCaption =
        window.add<Label>("leftCaption", {.at = {304, 526}, .text = text("left"), .style = theme::caption});
    Label& itemTimes = window.add<Label>("itemTimes", {.at = {396, 524}, .style = theme::good.sized(21)});
    Button& buynum = window.add<Button>("buynum",
        {.at = {446, 500}, .size = {140, 48}, .label = text("DailyTask_ui8"), .onTap = [this] { useItem(); }});
    Button& _flush = window.add<Button>("_flush",
        {.at = {620, 500}, .size = {140, 48}, .label = text("DailyTask_ui9"), .onTap = [this] { flushTask(); }});
    Button& _fb = window.add<Button>(
        "_fb", {.at = {774, 498}, .label = text("DailyTask_ui10"), .skin = "bigBtnStyle", .onTap = [this] {
                    handleDailyTask();
                }});
    /// Over the task, its goal and its reward, which the day's list tells, beside their headings.
    AnswerWait& wait = window.add<AnswerWait>("wait", {.at = {428, 144}, .size = {508, 336}});
};

} // namespace velbor
