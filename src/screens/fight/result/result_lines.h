#pragma once

#include "widgets/wupin.h"

// The small plates of the result window.
namespace velbor {

/// The experience (Ex) that the role or one unit gained.
class HeroEx : public Node {
public:
    HeroEx() { hide(); }

    /// A unit's shape is its head's number behind one more digit.
    void setHeroMessage(int shape, const QString& name, int Ex);
    void setRoleMessage(int shape, const QString& name, int Ex);

    int heroShape = 0;

private:
    void fill(int head, const QString& name, int Ex);

    Picture& plate = add<Picture>("plate", {.source = "images/score/line.png"});
    HeadIcon& _heroImg = add<HeadIcon>("_heroImg", {.at = {4, 4}, .size = {36, 36}});
    Picture& frame = add<Picture>("frame", {.at = {2, 2}, .size = {40, 40}, .source = "images/score/headFrame.png"});
    Label& _name = add<Label>("_name", {.at = {48, 4}, .size = {100, 18}, .style = theme::value.sized(13)});
    Label& _ex = add<Label>("_ex", {.at = {48, 22}, .size = {100, 18}, .style = theme::good.sized(12)});
};

/// So many of one item that the fight won.
class RewardSlot : public Node {
public:
    RewardSlot();

    void showItem(int iid, int num);

private:
    Picture& plate = add<Picture>("plate", {.source = "images/score/3721.png"});
    wupin& _wp = add<wupin>("_wp", {.at = {4, 4}, .size = {40, 40}});
    Label& _name = add<Label>("_name", {.at = {50, 6}, .size = {98, 18}, .style = theme::body.sized(13)});
    Label& _count = add<Label>("_count", {.at = {50, 24}, .size = {98, 18}, .style = theme::highlight.sized(13)});
};

} // namespace velbor
