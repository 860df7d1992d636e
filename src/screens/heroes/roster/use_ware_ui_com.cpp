#include "screens/heroes/roster/use_ware_ui_com.h"

#include "data/items/item_data.h"
#include "screens/heroes/roster/own_requests.h"

namespace velbor {
namespace {

constexpr int mostAtOnce = 50;

} // namespace

useWareUICom::useWareUICom(Action onUse)
    : Window({.size = {480, 342}, .title = heroText("useTitle"), .centred = true, .modal = true}),
      onUse(std::move(onUse)) {}

void useWareUICom::addDateToLiat(int itemId, int held) {
    _wareImgCon.ShowObject(itemId, 0, 0);
    if (const ItemInfo* item = ItemData::get().getItemInfo(itemId)) {
        wareName.setText(item->name);
        _wareMsgAreaText.setText(item->des);
    }
    count.reset(std::min(held, mostAtOnce));
}

void useWareUICom::use() {
    if (isAHeroSelected()) {
        CToS::CToS_UseHeroItem(HeroData::get().currHeroID, _wareImgCon.itemid, count.count());
        onUse();
    }
    leave();
}

void useWareUICom::leave() {
    remove();
    // A use has no reply of its own: what it did shows in the hero's record.
    askForSelectedHero();
}

} // namespace velbor
