#include "screens/main/tasks/task_main_ui_com.h"

#include "contracts/map.h"
#include "data/role/role_data.h"
#include "data/tasks/task_data.h"
#include "data/xin_shou_yin_dao_data.h"
#include "screens/main/tasks/task_links.h"
#include "shell/tell.h"

namespace velbor {
namespace {

constexpr QSizeF pageSize{344, 292};
constexpr double textWidth = 326;
/// Task texts name their own sizes, around 12, so they are enlarged as a whole.
constexpr double textScale = 1.7;
constexpr Rgb selectedTabColour = 0xFFE074;
constexpr Rgb otherTabColour = 0x7F7F7F;

} // namespace

MyTextArea::MyTextArea(const QString& whileEmpty)
    : ScrollArea({.size = pageSize, .thumbHeight = 43}),
      lines(content.add<Label>("lines",
          {.size = {textWidth / textScale, 0}, .style = theme::value.sized(12), .wrap = true, .scale = textScale})),
      emptyNote(add<Label>(
          "emptyNote", {.size = pageSize, .text = whileEmpty, .style = theme::caption, .align = Align::centre})) {
    lines.onLink(handleTextLink);
}

void MyTextArea::setMarkup(const Markup& markup) {
    lines.setMarkup(markup);
    emptyNote.setVisible(markup.isEmpty());
}

TaskMainUICom::TaskMainUICom() : currentLevel(RoleData::get().currentLevel) {
    add<Picture>("shade", {.at = {-4, 46}, .size = pageSize + QSizeF{12, 20}, .source = "shade"}).sendToBack();
    highlight.setSize(pageSize + QSizeF{4, 6});
    viewstack.onRollOver([this] { highlight.show(); }, [this] { highlight.hide(); });
    refreshTaskShow();
}

void TaskMainUICom::refreshTaskShow() {
    refreshTaskText();
    refreshSubTask();
}

void TaskMainUICom::refreshTaskText() {
    for (const TaskStatus& task : TaskData::get().Availables)
        weighLevelAgainst(task.BigTaskId);
    mainTasks = listMainTasks();
    showLists();
}

void TaskMainUICom::refreshSubTask() {
    sideTasks = listSideTasks();
    showLists();
    // Between two main tasks the first page holds only the stage's name, and the way on is on the second.
    const bool awaitsTaking = TaskData::get().CurrTasks.empty() && sideTasks.inHand.isEmpty() && !_textArea1.isEmpty();
    changeTaskField(_textArea0.isEmpty() || awaitsTaking ? onOffer : inHand);
}

void TaskMainUICom::LvrefreshTaskText() {
    weighLevelAgainst(TaskData::get().currBigTaskId);
    showLists();
}

void TaskMainUICom::weighLevelAgainst(int bigTaskId) {
    booleanShow = currentLevel < bigTaskId;
    if (booleanShow)
        tell(ModuleDictionary::MAPLOADER, &IMapNpcs::limit, bigTaskId);
    else
        tell(ModuleDictionary::MAPLOADER, &IMapNpcs::openTask);
}

void TaskMainUICom::showLists() {
    const auto offers = booleanShow ? &TaskLists::contString : &TaskLists::contString1;
    _textArea0.setMarkup(mainTasks.inHand + sideTasks.inHand);
    _textArea1.setMarkup(mainTasks.*offers + sideTasks.*offers);
}

void TaskMainUICom::changeTaskField(int index) {
    const int shown = index == inHand ? inHand : onOffer;
    viewstack.setSelectedIndex(shown);
    _taskBtn.setSelectedIndex(shown);
    for (const int page : {inHand, onOffer})
        _taskBtn.tab(page).label().setColour(page == shown ? selectedTabColour : otherTabColour);

    if (XinShouYinDaoData::get().roleLevel <= XinShouYinDaoData::showTargetLevel)
        dispatch({.type = (shown == inHand ? _textArea0 : _textArea1).isEmpty() ? HIDE_PROMPT : SHOW_PROMPT});
}

} // namespace velbor
