/*
 * Makes a minefield cell both source and target of drags. A drag carries the mine and the position
 * it came from, 0 for the stock, and take turns a drop into a bubbling event. The drop itself does
 * not change the cell's mine; that waits until showItem is called.
 */
#include "screens/army/mines/drag_field_bomb.h"

#include "core/lifetime.h"
#include "stage/theme.h"
#include "widgets/game_comp_event.h"
#include "widgets/tips/tips.h"

namespace velbor {
namespace {

struct SharedItems : PerLogin<SharedItems> {
    Value list;
};

} // namespace

void DragFieldBomb::setItemData(const Value& list) {
    SharedItems::get().list = list;
}

// The first row with the id decides, and an item that is not listed counts as 0.
int DragFieldBomb::itemCount(int iid) {
    for (const Value& row : SharedItems::get().list.items())
        if (row[0].toInt() == iid)
            return row[1].toInt();
    return 0;
}

Drag DragFieldBomb::pickUp(int mine, int position) {
    auto picture = std::make_unique<ItemIcon>();
    picture->showItem(mine);
    return {.payload = Value::object({{"id", mine}, {"pos", position}}), .picture = std::move(picture)};
}

DragFieldBomb::DragFieldBomb(int index) : pos(index + 1) {
    setSize({98, 80});
    // The id is read when a drag begins, so an emptied cell yields no drag.
    makeDraggable(*this, [this] { return bombId < 0 ? std::nullopt : std::optional{pickUp(bombId, pos)}; });
    makeDropTarget(*this, {.onDrop = [this](const Value& drag) { take(drag); },
                              .onEnter = [this](const Value&) { bg.setEffects(theme::glowing); },
                              .onExit = [this] { bg.setEffects({}); }});
    attachItemTip(*this, [this] { return std::max(bombId, 0); });
}

void DragFieldBomb::showItem(int iid) {
    // The icon is set only when the id changes; a negative id just hides it.
    if (std::exchange(bombId, iid) != iid && iid >= 0)
        _item.showItem(iid);
    _item.setVisible(iid >= 0);
}

void DragFieldBomb::take(const Value& drag) {
    if (const int from = drag["pos"].toInt(); from > 0)
        dispatch({.type = GameCompEvent::FIELDBOMBCHANGE,
            .param = Value::object({{"pos", from}, {"npos", pos}}),
            .bubbles = true});
    else
        dispatch({.type = GameCompEvent::ADDFIELDBOMB,
            .param = Value::object({{"pos", pos}, {"id", drag["id"]}}),
            .bubbles = true});
}

} // namespace velbor
