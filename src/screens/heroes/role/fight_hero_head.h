#pragma once

#include "stage/picture.h"
#include "widgets/icons.h"

// The arena has a widget of the same name.
namespace velbor::roleCard {

/// The framed head of a hero who fights for the player, with the hero's card as its tip.
class FightHeroHead final : public Node {
public:
    FightHeroHead();

    void showInfo(int hid, int shape, const QString& name);

private:
    int heroId = 0;
    HeadIcon& head = add<HeadIcon>("head", {.at = {5, 5}, .size = {80, 80}});
    /// The head is a square of 60 in a layout drawn at one and a half times.
    Picture& frame = add<Picture>("frame", {.size = {90, 90}, .source = "images/HeroSystemImg/0410.png"});
};

} // namespace velbor::roleCard
