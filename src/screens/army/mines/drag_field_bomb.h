#pragma once

#include "stage/drag_and_drop.h"
#include "stage/picture.h"
#include "widgets/icons.h"

namespace velbor {

/// One cell of the minefield. It reports a mine from the stock as `ADDFIELDBOMB` {pos, id}, and one from another
/// cell as `FIELDBOMBCHANGE` {pos, npos}: from where, and to where.
class DragFieldBomb final : public Node {
public:
    /// A drag of a mine from the cell at a position, or without one from the stock.
    static Drag pickUp(int mine, int position = 0);

    /// A list of pairs of item id and count that all cells share, and the count of one item in it.
    static void setItemData(const Value& list);
    static int itemCount(int iid);

    explicit DragFieldBomb(int index);

    /// A negative id empties the cell.
    void showItem(int iid);

    const int pos;

private:
    void take(const Value& drag);

    int bombId = -1;
    Picture& bg = add<Picture>("bg", {.source = "images/army/pit"});
    /// 40 by 40 in the screen's layout, which is drawn 1.5 times as large.
    ItemIcon& _item = add<ItemIcon>("_item", {.at = {19, 7}, .size = {60, 60}, .visible = false});
};

} // namespace velbor
