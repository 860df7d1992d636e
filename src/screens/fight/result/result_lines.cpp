/*
 * Fills the plates of the result window; each starts hidden and shows itself once it has been
 * given its content.
 */
#include "screens/fight/result/result_lines.h"

#include "data/items/item_data.h"
#include "shell/bundle.h"
#include "widgets/tips/tips.h"

namespace velbor {

void HeroEx::setHeroMessage(int shape, const QString& name, int Ex) {
    // A shape of 1203 loses its first digit and gives head 203. The role's shape is used whole.
    heroShape = toInt(str(shape).mid(1));
    fill(heroShape, name, Ex);
}

void HeroEx::setRoleMessage(int shape, const QString& name, int Ex) {
    fill(shape, name, Ex);
}

void HeroEx::fill(int head, const QString& name, int Ex) {
    _heroImg.showHead(head);
    _name.setText(name);
    _ex.setText(Bundle{"pingfensystem"}("heroex1") + str(Ex));
    show();
}

RewardSlot::RewardSlot() {
    setSize(size);
    attachItemTip(_wp);
    hide();
}

void RewardSlot::showItem(int iid, int num) {
    // A slot can be filled again, so the former object goes first.
    _wp.destroy();
    _wp.ShowObject(iid, 0, 1);
    const ItemInfo* item = ItemData::get().getItemInfo(iid);
    // An item without a record still shows its count, under an empty name.
    _name.setText(item ? item->name : QString{});
    _count.setText("+" + str(num));
    show();
}

} // namespace velbor
