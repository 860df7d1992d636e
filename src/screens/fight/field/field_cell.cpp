/*
 * Makes each cell of the field a drop target. While something is dragged over it, accepts decides
 * whether it may land and announceRange sends out the range it would have from here; a drop goes
 * through request to the server. The owner and item fields are only read here, so a drop does not
 * itself change who or what the cell holds.
 */
#include "screens/fight/field/field_cell.h"

#include "data/fight/fight_unit.h"
#include "net/requests/fight.h"
#include "screens/fight/field/unit_range.h"
#include "stage/drag_and_drop.h"
#include "stage/shapes.h"

namespace velbor {
namespace {

using namespace FightFieldConst;

/// The item that is put on a mine to set it off from afar.
constexpr int mineController = 13504;

enum ItemTarget { onHero = 1, onGround = 2 };

} // namespace

FieldCell::FieldCell(int cx, int cy) : cellx(cx), celly(cy) {
    // The members count from 0 but cornerOf takes places from 1, so cell (0, 0) asks for place (1,
    // 1) and lands at the origin.
    setPos(FieldGeometry::cornerOf({cx + 1, cy + 1}));
    setSize({FieldGeometry::cellSide, FieldGeometry::cellSide});
    makeDropTarget(*this, {.accepts = [this](const Value& drag) { return accepts(drag); },
                              .onDrop =
                                  [this](const Value& drag) {
                                      request(drag);
                                      dispatch({.type = FightingEvent::CLEAR_RANGE, .bubbles = true});
                                  },
                              .onEnter = [this](const Value& drag) { announceRange(drag); }});
}

void FieldCell::drawDefault() {
    removeChildren();
    showRange = false;
}

void FieldCell::drawRange() {
    // The flag keeps a second call from laying another box on the first, which would deepen the
    // tint.
    if (!std::exchange(showRange, true))
        add<Box>("range", {.size = size(), .fill = 0x00FF00, .fillAlpha = 0.25});
}

bool FieldCell::accepts(const Value& drag) const {
    const bool isBare = ownerId == nobody && itemId == nothing;
    switch (drag[DATA_TYPE].toInt()) {
    case HERO:
        // Only another unit is in the way: a hero may be dropped on a cell with a mine.
        return ownerId == nobody;
    case BOMB:
    case FIELDBOMB:
        return isBare;
    case ITEM:
        // Tested before the item's target, so the controller needs a mine here whatever target the
        // drag names.
        if (drag[DATA_ID].toInt() == mineController)
            return ownerType == FIELDBOMB;
        if (drag[DATA_TARGET].toInt() == onHero)
            return ownerId != nobody && heroType == FightUnitInfo::TYPE_HERO;
        return drag[DATA_TARGET].toInt() == onGround && isBare;
    default:
        return false;
    }
}

void FieldCell::announceRange(const Value& drag) {
    // A drag without a range announces nothing. The range is centred on this cell, counted from 0.
    if (drag.has(DATA_RANGE))
        dispatch({.type = FightingEvent::SHOW_RANGE,
            .param = UnitRange::around({cellx, celly}, drag[DATA_RANGE]),
            .bubbles = true});
}

void FieldCell::request(const Value& drag) const {
    const int id = drag[DATA_ID].toInt();
    const QPoint from{drag[DATA_POS][0].toInt(), drag[DATA_POS][1].toInt()};
    const int column = cellx + 1;
    const int row = celly + 1;
    switch (drag[DATA_TYPE].toInt()) {
    case HERO:
        return CToS::CToS_Fight_oldPosToNewPos(id, from.x(), from.y(), column, row);
    case BOMB:
        return CToS::CToS_DiLeiFromDaoJuLanToChangJing(id, column, row);
    case FIELDBOMB: // Unlike a hero's, a mine's place counts from 0.
        return CToS::CToS_DiLeiInChangJingDrag(id, from.x() + 1, from.y() + 1, column, row);
    default:
        if (id == mineController)
            return CToS::CToS_PutControlerOnBomb({column, row});
        // The unit's id goes along only for an item used on a hero; otherwise 0 is sent.
        return CToS::CToS_UseWare(id, drag[DATA_TARGET].toInt() == onHero ? ownerId : 0);
    }
}

} // namespace velbor
