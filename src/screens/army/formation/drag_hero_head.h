#pragma once

#include "screens/army/formation/dragged_hero.h"
#include "screens/army/framed_head.h"
#include "stage/label.h"

namespace velbor {

/// A resting hero, to be dragged onto the formation.
class DragHeroHead final : public Node {
public:
    /// 60 by 60 in the screen's layout, which is drawn 1.5 times as large.
    static constexpr double side = 60 * 1.5;
    /// The dragged figure's box, the size of a head, stands this far from the pointer.
    static constexpr QPointF dragAt{-30 * 1.5, -60 * 1.5};

    DragHeroHead();

    void showHeroHead(int hid, int shape, int ac, const QString& name, int pj);

private:
    DraggedHero hero;
    FramedHead& head = add<FramedHead>("head", {.scale = side / FramedHead::side});
    Label& nameLabel = add<Label>("name",
        {.at = {(side - 124) / 2, side}, .size = {124, 18}, .style = theme::overlay.sized(15), .align = Align::centre});
};

} // namespace velbor
