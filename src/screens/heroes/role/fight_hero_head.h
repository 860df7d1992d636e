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
    HeadIcon& head = add<HeadIcon>("head", {.at = {4, 4}, .size = {68, 68}});
    Picture& frame = add<Picture>("frame", {.size = {76, 76}, .source = "images/HeroSystemImg/0410.png"});
};

} // namespace velbor::roleCard
