#pragma once

#include "data/heroes/army_data.h"
#include "screens/army/formation/troop_figure.h"
#include "stage/drag_and_drop.h"

namespace velbor {

/// What a head or a cell knows of its hero, and what a drag from it carries.
struct DraggedHero {
    static constexpr int nobody = -1;

    int heroId = nobody;
    int armyClass = 0;
    QString heroName{};
    /// Grade (pinjie).
    int heroPJ = 1;
    /// The cell that the hero stands on; 0 for one who rests.
    int pos = 0;

    static DraggedHero from(const Value& drag) {
        return {
            drag["hid"].toInt(), drag["ac"].toInt(), drag["name"].toString(), drag["pj"].toInt(), drag["pos"].toInt()};
    }

    bool exists() const { return heroId >= 1; }
    bool isFighting() const { return pos > 0; }

    /// The hero follows the pointer as a figure that stands still at the bottom middle of a box of the source's size,
    /// the box's corner at `offset` from the pointer: so the pointer holds the figure by its feet. Each offset is the
    /// negative of its source's half width and height; set from the figure's own feet, it would show the hero a cell
    /// up and to the left of the cell that the drop reaches.
    /// The figure is drawn as large as the screen's layout.
    Drag pickUp(QSizeF box, QPointF offset, double scale) const {
        auto picture = std::make_unique<Node>();
        picture->setSize(box);
        auto& figure = picture->add<TroopFigure>("figure", armyClass);
        figure.changeLabel(ArmyData::STAND);
        figure.setPos(box.width() / 2, box.height());
        figure.setScale(scale);
        return {.payload = Value::object(
                    {{"hid", heroId}, {"ac", armyClass}, {"name", heroName}, {"pj", heroPJ}, {"pos", pos}}),
            .picture = std::move(picture),
            .pictureAt = offset};
    }
};

} // namespace velbor
