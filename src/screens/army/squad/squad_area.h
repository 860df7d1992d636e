#pragma once

#include "data/fight/hero_roster.h"
#include "screens/army/framed_head.h"
#include "stage/row.h"

namespace velbor {

/// A hero's head that can be dragged. Picking it up sends `DRAG_HERO` with the hero's id.
class dragCanvasSourceUICom final : public FramedHead {
public:
    dragCanvasSourceUICom();

    void showArmyInfo(const HeroInfo& info);

private:
    HeroInfo hero;
};

/// A slot for one head.
class DragContainerUICom final : public Picture {
public:
    DragContainerUICom() : Picture({.size = {FramedHead::side, FramedHead::side}, .source = "slot"}) {}

    dragCanvasSourceUICom& head = add<dragCanvasSourceUICom>("head", {.visible = false});
};

/// An area of slots, onto which heads are dropped.
class BigDragContainerUICom final : public Picture {
public:
    struct Options {
        QPointF at{};
        QSizeF size{};
        QString heading{};
        /// Its slots are named after it: "outFightCon0".
        QString slotName{};
        int count = 0;
        int columns = 0;
    };

    explicit BigDragContainerUICom(const Options& options);

    /// Fills the slots with the heroes from `first` on, as far as both last.
    void showHeroes(const std::vector<HeroInfo>& heroes, int first = 0);

    Row<DragContainerUICom>& places;
};

/// A bare cell that can carry a unit's figure.
class CanvasSourceUICom final : public Node {
public:
    CanvasSourceUICom() { setSize({39, 39}); }

    void removeMySelf() { remove(); }

    Weak<Node> currentMyMC;
    QString _type = "type";
    /// The cells that the carried mine (dilei) reaches.
    std::vector<QPoint> dileiArea;
};

} // namespace velbor
