#pragma once

#include "screens/items/item_row.h"
#include "shell/bundle.h"
#include "widgets/tab_lettering.h"

namespace velbor {

/// One piece of equipment in the strengthening screen's list.
class EquipmentList final : public ItemRow {
public:
    void init(int pos, int itemid, int pic, const QString& name) {
        wupinPos = pos;
        wupinPic = pic;
        _itemName.setText(name);
        updateShow(itemid);
    }

    /// The piece has a new level, and with it a new id.
    void updateShow(int itemid) {
        wupinId = itemid;
        _wp.ShowObject(itemid, wupinPos, 1);
        _wp.showPicture(wupinPic);
        lv.setMarkup(Markup{Bundle{"qianghuamodule"}("equipmentlist1")} + Markup{str(level())}.coloured(selectedGold));
    }

    /// Releases the pictures.
    void destroy() { _wp.destroy(); }
    int level() const { return wupinId % 100; }

    int wupinId = 0;
    /// A position in the bag, or a body slot.
    int wupinPos = 0;
    int wupinPic = 0;

private:
    Label& lv = add<Label>("lv", {.at = {82, 40}, .size = {146, 28}, .style = theme::caption});
};

} // namespace velbor
