#pragma once

#include "widgets/wupin.h"

// The small plates of the result window.
namespace velbor {

/// The experience (Ex) that the role or one unit gained.
class HeroEx : public Node {
public:
    static constexpr QSizeF size{135, 60};

    HeroEx() {
        setSize(size);
        hide();
    }

    /// A unit's shape is its head's number behind one more digit.
    void setHeroMessage(int shape, const QString& name, int Ex);
    void setRoleMessage(int shape, const QString& name, int Ex);

    int heroShape = 0;

private:
    void fill(int head, const QString& name, int Ex);

    Picture& plate = add<Picture>("plate", {.source = "images/score/line.png"});
    HeadIcon& _heroImg = add<HeadIcon>("_heroImg", {.at = {3, 11}, .size = {38, 38}});
    Picture& frame = add<Picture>("frame", {.at = {1, 9}, .size = {42, 42}, .source = "images/score/headFrame.png"});
    Label& _name = add<Label>("_name", {.at = {46, 9}, .size = {73, 20}, .style = theme::value.sized(13)});
    Label& _ex = add<Label>("_ex", {.at = {46, 31}, .size = {89, 20}, .style = theme::good.sized(12)});
};

/// So many of one item that the fight won.
class RewardSlot : public Node {
public:
    static constexpr QSizeF size{147, 54};

    RewardSlot();

    void showItem(int iid, int num);

private:
    Picture& plate = add<Picture>("plate", {.source = "images/score/3721.png"});
    wupin& _wp = add<wupin>("_wp", {.at = {5, 5}, .size = {44, 44}});
    Label& _name = add<Label>("_name", {.at = {55, 8}, .size = {88, 20}, .style = theme::body.sized(13)});
    Label& _count = add<Label>("_count", {.at = {55, 28}, .size = {88, 20}, .style = theme::highlight.sized(13)});
};

} // namespace velbor
