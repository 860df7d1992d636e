/*
 * Draws an item slot as stacked layers that share the slot's size, with the count in the lower
 * right corner. ShowObject() records the item and fills the layers, and showPicture() later swaps
 * only the middle one, relying on the item id recorded before.
 */
#include "widgets/wupin.h"

#include "data/items/item_data.h"
#include "shell/assets/game_pic_manager.h"

namespace velbor {
namespace {

constexpr double frameSide = 40;

} // namespace

void wupin::ShowObject(int id, int pos, int shownCount, bool alwaysShowCount) {
    itemid = id;
    position = pos;
    count = shownCount;
    _pic = ItemData::get().getItemPic(id);
    price = ItemData::get().sellingPrice(id);

    _count.setText(id == 0 ? str(count) : "x" + str(count));
    _count.setVisible(id == 0 || count > 1 || alwaysShowCount);
    // The fields above are already overwritten for id 0, while the layers keep what they showed.
    if (id == 0)
        return;
    dikuang.setSprite(GamePicManager::getItemBgPic(id), frameSide);
    img.showItem(id);
    qiankuang.setSprite(GamePicManager::getItemFgPic(id), frameSide);
}

void wupin::showPicture(int picId) {
    // Naming the picture already recorded redraws nothing.
    if (std::exchange(_pic, picId) != picId)
        img.setSprite(GamePicManager::getItemPic(itemid, picId, GamePicManager::FLAG_SMALL), frameSide);
}

void wupin::destroy() {
    dikuang.clear();
    img.clear();
    qiankuang.clear();
    _count.setText({});
}

void wupin::resized() {
    for (Node* layer : std::initializer_list<Node*>{&socket, &dikuang, &img, &qiankuang, &filter})
        layer->setSize(size());
    // A slot 64 high gets text of size 16, and 14 is the smallest.
    const int textSize = std::max(14, qRound(height() / 4));
    const double inset = width() / 14;
    _count.setStyle(theme::overlay.sized(textSize).bold());
    _count.setSize({width() - 2 * inset, textSize + 2.0});
    _count.setPos(inset, height() - _count.height() - inset / 2);
}

} // namespace velbor
