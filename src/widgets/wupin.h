#pragma once

#include "stage/label.h"
#include "stage/picture.h"
#include "widgets/icons.h"

namespace velbor {

/// The slot of one item (wupin): its picture, its grade's frames and a count. It is 64 square unless it is given a
/// size, and while empty it shows a bare socket. What a tap does is up to the screen.
class wupin : public Node {
public:
    wupin() { setSize(Icon::defaultSize); }

    /// The count shows when it is above 1, or always on request. Id 0 shows the bare number and changes no picture.
    void ShowObject(int id, int pos, int count, bool alwaysShowCount = false);
    /// Shows the item by the picture that the server names, which may not be the item table's.
    void showPicture(int picId);
    /// Empties the slot, which stays where it is.
    void destroy();
    bool isEmpty() const { return !dikuang.sprite(); }

    /// Show and hide the highlight.
    void onRoll() { filter.show(); }
    void outRoll() { filter.hide(); }

    int itemid = 0;
    /// The item's place as the caller gave it.
    int position = 0;
    int _pic = 0;
    int count = 0;
    /// What the item sells for.
    int price = 0;
    /// The slot's index in the backpack's grid.
    int showPos = 0;

protected:
    void resized() override;

private:
    Picture& socket = add<Picture>("socket", {.source = "slot"});
    /// The frames under (di) and in front of (qian) the picture.
    Icon& dikuang = add<Icon>("dikuang");
    ItemIcon& img = add<ItemIcon>("img");
    Icon& qiankuang = add<Icon>("qiankuang");
    Picture& filter = add<Picture>("filter", {.source = "slot_selected", .visible = false});
    Label& _count = add<Label>("_count", {.align = Align::right});
};

} // namespace velbor
