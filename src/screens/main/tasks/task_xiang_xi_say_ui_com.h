#pragma once

#include "widgets/icons.h"
#include "widgets/window.h"

namespace velbor {

struct TaskDetail;

/// One task's detail (xiangxi): its story, its outline and its rewards.
class TaskXiangXiSayUICom final : public Window {
public:
    TaskXiangXiSayUICom();

    /// Fills it and shows it.
    void showDetail(const TaskDetail& detail);

private:
    /// A reward's value after its caption; the two show and hide together.
    struct RewardLine {
        Label& caption;
        Label& value;

        void show(const QString& text, bool isPaid) const;
    };

    RewardLine addReward(const QString& name, const QString& caption, QPointF at, double width);

    Picture& portraitFrame = add<Picture>("portraitFrame", {.at = {28, 64}, .size = {152, 152}, .source = "card"});
    /// The portrait of the task's person (renwu).
    HeadIcon& _renwuImg = add<HeadIcon>("_renwuImg", {.at = {38, 74}, .size = {132, 132}});
    Picture& sheet = add<Picture>("sheet", {.at = {192, 64}, .size = {500, 152}, .source = "paper"});
    Label& _testAreaMsg = add<Label>(
        "_testAreaMsg", {.at = {210, 78}, .size = {464, 124}, .style = theme::onPaper.sized(20), .wrap = true});
    /// The outline (gaiyao).
    Label& _textAreaGaiYao = add<Label>("_textAreaGaiYao",
        {.at = {36, 222}, .size = {648, 52}, .style = theme::highlight.sized(20), .wrap = true, .middle = true});
    Picture& well = add<Picture>("well", {.at = {28, 280}, .size = {664, 124}, .source = "panel"});
    RewardLine menoyText = addReward("menoyText", "铜钱：", {48, 324}, 190);
    RewardLine dianjuanText = addReward("dianjuanText", "礼券：", {260, 324}, 190);
    RewardLine zhihuiLevel = addReward("zhihuiLevel", "指挥等级：", {472, 324}, 200);
    RewardLine daojuNameText0 = addReward("daojuNameText0", "道具：", {48, 362}, 624);
};

} // namespace velbor
