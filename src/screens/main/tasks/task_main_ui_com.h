#pragma once

#include "screens/main/tasks/task_lists.h"
#include "shell/bundle.h"
#include "stage/controls/button.h"
#include "stage/controls/scroll_area.h"
#include "stage/controls/tabs.h"

namespace velbor {

/// A page of the tracker: a scrolling text with links, or a friendly line while it has none.
class MyTextArea final : public ScrollArea {
public:
    explicit MyTextArea(const QString& whileEmpty);

    void setMarkup(const Markup& markup);
    bool isEmpty() const { return lines.text().isEmpty(); }

private:
    Label& lines;
    Label& emptyNote;
};

/// The task tracker: the tasks in hand on one page, those that can be taken on the other, each step a link that
/// walks the player there. It draws from the shared task data, and tells the map whether the next main task is locked.
class TaskMainUICom final : public Node {
public:
    // Sent on a page change within the guided levels: the page is empty, or it is not.
    static constexpr auto HIDE_PROMPT = "clickHideXSPrompt";
    static constexpr auto SHOW_PROMPT = "clickShowXSPrompt";
    enum Page { inHand, onOffer };

    TaskMainUICom();

    /// Rebuilds both pages, and shows the first unless it is empty.
    void refreshTaskShow();
    /// Its two halves: the main tasks, which empty both pages first, and the side tasks with the choice of page.
    void refreshTaskText();
    void refreshSubTask();
    /// The tracker does not list the daily tasks.
    void refreshDailyTask() {}

    void upLv(int level) { currentLevel = level; }
    /// After a level change: locks or frees the latest main task, with no rebuild.
    void LvrefreshTaskText();

    void changeTaskField(int index);
    void reselectPage() { changeTaskField(viewstack.selectedIndex()); }
    /// Empties the page of the tasks in hand until the next rebuild.
    void clearTextTask2() { _textArea0.setMarkup({}); }
    /// The tracker draws from the shared task data alone, so the lists of a task reply add nothing to it.
    void addYiJieTaskMatter(const std::vector<Value>& /*taken*/) {}
    void addKeJieTaskMatter(const std::vector<Value>& /*onOffer*/) {}
    /// The tracker has no window of its own to pop out into.
    void openTaskSystem(double /*oldThisX*/, double /*thisX*/, double /*thisY*/) {}

    /// The acceptable tasks last handed to it.
    std::vector<Value> getKJTaskArr;
    /// It would pop the tracker out; it has nothing to show, so it stays hidden.
    Button& _popBtn = add<Button>("_popBtn", {.at = {176, 0}, .size = {44, 44}, .visible = false});

private:
    /// A main task's number is also the level that it needs.
    void weighLevelAgainst(int bigTaskId);
    /// Sets the page of offers from the lists as they stand: with level notes or without, as `booleanShow` says.
    void showOffers();
    void showInHand();

    Bundle text{"systemtools"};
    int currentLevel;
    /// The main tasks, then the side tasks.
    TaskOffers mainOffers;
    TaskOffers sideOffers;
    Markup mainInHand;
    Markup sideInHand;
    /// Whether the tasks on offer are listed with their level notes.
    bool booleanShow = false;

    TabBar& _taskBtn = add<TabBar>("_taskBtn", {.size = {172, 44},
                                                   .labels = {text("Ttaskmainuicom1"), text("Ttaskmainuicom2")},
                                                   .onSelect = [this](int index) { changeTaskField(index); }});
    Picture& highlight =
        add<Picture>("highlight", {.at = {0, 53}, .source = "images/TaskImages/001_31.png", .visible = false});
    ViewStack& viewstack = add<ViewStack>("viewstack", {.at = {4, 57}});
    MyTextArea& _textArea0 = viewstack.add<MyTextArea>("_textArea0", text("noTaskInHand"));
    MyTextArea& _textArea1 = viewstack.add<MyTextArea>("_textArea1", text("noTaskOnOffer"));
};

} // namespace velbor
