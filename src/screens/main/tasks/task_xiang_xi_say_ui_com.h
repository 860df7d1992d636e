#pragma once

#include "widgets/icons.h"
#include "widgets/window.h"

namespace velbor {

struct TaskDetail;

/// One task's detail (xiangxi): its story, its outline and its rewards.
class TaskXiangXiSayUICom final : public Window {
public:
    static constexpr int storyLines = 2;
    /// What a wrapped line of text 18 pixels high takes.
    static constexpr double storyLineHeight = 25;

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

    /// The title line, on a plate like a window's own.
    Picture& titlePlate = add<Picture>("titlePlate", {.at = {210, 2}, .size = {300, 48}, .source = "titleBar"});
    Label& _taskTitle = titlePlate.add<Label>(
        "_taskTitle", {.at = {44, -2}, .size = {212, 48}, .style = theme::title, .align = Align::centre});
    Picture& portraitFrame = add<Picture>("portraitFrame", {.at = {28, 64}, .size = {152, 152}, .source = "card"});
    /// The portrait of the task's person (renwu).
    HeadIcon& _renwuImg = add<HeadIcon>("_renwuImg", {.at = {38, 74}, .size = {132, 132}});
    Picture& sheet = add<Picture>("sheet", {.at = {192, 64}, .size = {500, 80}, .source = "paper"});
    /// The story has room for two lines of 18 pixels, and does not scroll.
    Label& _testAreaMsg = add<Label>("_testAreaMsg",
        {.at = {210, 78}, .size = {464, storyLines* storyLineHeight}, .style = theme::onPaper.sized(18), .wrap = true});
    /// The outline (gaiyao).
    Label& _textAreaGaiYao = add<Label>("_textAreaGaiYao",
        {.at = {200, 152}, .size = {484, 64}, .style = theme::highlight.sized(18), .wrap = true, .middle = true});
    Picture& well = add<Picture>("well", {.at = {28, 228}, .size = {664, 124}, .source = "panel"});
    RewardLine menoyText = addReward("menoyText", "铜钱：", {48, 272}, 190);
    RewardLine dianjuanText = addReward("dianjuanText", "礼券：", {260, 272}, 190);
    RewardLine zhihuiLevel = addReward("zhihuiLevel", "指挥等级：", {472, 272}, 200);
    RewardLine daojuNameText0 = addReward("daojuNameText0", "道具：", {48, 310}, 624);
};

} // namespace velbor
