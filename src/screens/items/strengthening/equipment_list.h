#pragma once

#include "screens/items/item_row.h"
#include "screens/items/strengthening/qianghua_layout.h"
#include "shell/bundle.h"
#include "widgets/tab_lettering.h"

namespace velbor {

/// One piece of equipment in the strengthening screen's list.
class EquipmentList final : public ItemRow {
public:
    /// Laid out at 137 by 63, as the screen draws its layout; the list holds one every 65 of that layout, 2 in from
    /// its left.
    static constexpr QSizeF listRowSize{137 * qianghuaLayoutPixel, 63 * qianghuaLayoutPixel};
    static constexpr double listRowPitch = 65 * qianghuaLayoutPixel;
    static constexpr double listRowLeft = 2 * qianghuaLayoutPixel;

    EquipmentList() : ItemRow(listRowSize) {
        constexpr double textLeft = 82;
        constexpr double textWidth = listRowSize.width() - textLeft - 6;
        _wp.setPos(8, (listRowSize.height() - _wp.height()) / 2);
        _itemName.setPos(textLeft, 16);
        _itemName.setSize({textWidth, 32});
        lv.setSize({textWidth, 28});
    }

    void init(int pos, int itemid, int pic, const QString& name) { updateShow(pos, itemid, pic, name); }

    /// The piece has a new level, and with it a new id; its grade, and so its frames, stay.
    void updateShow(int pos, int itemid, int pic, const QString& name) {
        wupinPos = pos;
        wupinId = itemid;
        wupinPic = pic;
        _wp.ShowObject(itemid, wupinPos, 1);
        _wp.showPicture(wupinPic);
        _itemName.setText(name);
        lv.setMarkup(Markup{Bundle{"qianghuamodule"}("equipmentlist1")} + Markup{str(level())}.coloured(selectedGold));
    }

    /// Releases the pictures.
    void destroy() { _wp.destroy(); }
    int level() const { return wupinId % 100; }
    QString name() const { return _itemName.text(); }

    int wupinId = 0;
    /// A position in the bag, or a body slot.
    int wupinPos = 0;
    int wupinPic = 0;

private:
    Label& lv = add<Label>("lv", {.at = {82, 48}, .style = theme::caption});
};

} // namespace velbor
