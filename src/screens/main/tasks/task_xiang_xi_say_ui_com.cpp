/*
 * Fills the window of one task from its detail record, then shows it until its close button hides
 * it again. Each reward is a pair of labels, laid out once and switched on or off per task.
 */
#include "screens/main/tasks/task_xiang_xi_say_ui_com.h"

#include "data/role/role_data.h"
#include "data/tasks/task_detail.h"

namespace velbor {
namespace {

// Two items give "AX2  BX1  "; no items give an empty text.
QString listOf(const std::vector<TaskRewardItem>& items) {
    QString list;
    for (const TaskRewardItem& item : items)
        list += item.name + "X" + str(item.num) + "  ";
    return list;
}

} // namespace

TaskXiangXiSayUICom::TaskXiangXiSayUICom()
    : Window({.size = {720, 376}, .onClose = [this] { hide(); }, .centred = true, .visible = false}) {
    add<Label>("rewards", {.at = {48, 238}, .text = "任务奖励：", .style = theme::heading});
}

auto TaskXiangXiSayUICom::addReward(const QString& name, const QString& caption, QPointF at, double width)
    -> RewardLine {
    // The caption comes first because its measured width places the value: at x 48 with width 190,
    // a caption 60 wide puts the value at 108 with 130 left.
    Label& lead = add<Label>(name, {.at = at, .text = caption, .style = theme::caption.sized(20)});
    const double indent = lead.textSize().width();
    return {lead, add<Label>("_" + name,
                      {.at = at + QPointF{indent, 0}, .size = {width - indent, 0}, .style = theme::value.sized(20)})};
}

void TaskXiangXiSayUICom::RewardLine::show(const QString& text, bool isPaid) const {
    value.setText(text);
    value.setVisible(isPaid);
    caption.setVisible(isPaid);
}

void TaskXiangXiSayUICom::showDetail(const TaskDetail& detail) {
    show();
    _taskTitle.setText(detail.name);
    _renwuImg.showBigHead(detail.picId);
    _testAreaMsg.setText("    " + RoleData::get().addressed(detail.detail));
    _textAreaGaiYao.setText(detail.outLines);
    // Coins show even at 0, while the other rewards vanish when there is nothing to pay.
    menoyText.show(str(detail.coins), true);
    dianjuanText.show(str(detail.money), detail.money != 0);
    zhihuiLevel.show(str(detail.level), detail.level != 0);
    daojuNameText0.show(listOf(detail.items), !detail.items.empty());
}

} // namespace velbor
