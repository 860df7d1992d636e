#pragma once

#include "screens/army/formation/dragged_hero.h"
#include "screens/army/framed_head.h"
#include "stage/label.h"

namespace velbor {

/// A resting hero, to be dragged onto the formation.
class DragHeroHead final : public Node {
public:
    DragHeroHead();

    void showHeroHead(int hid, int shape, int ac, const QString& name, int pj);

private:
    DraggedHero hero;
    FramedHead& head = add<FramedHead>("head", {.at = {26, 4}});
    Label& nameLabel = add<Label>(
        "name", {.at = {0, 77}, .size = {124, 24}, .style = theme::overlay.sized(17), .align = Align::centre});
};

} // namespace velbor
