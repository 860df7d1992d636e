/*
 * Fits item and head pictures into an icon of any size. The `show` methods pick a picture and pass
 * the side it is drawn at to `setSprite`, which replaces the old one.
 */
#include "widgets/icons.h"

#include "data/items/item_data.h"
#include "shell/assets/game_pic_manager.h"

namespace velbor {
namespace {

/// Of the small pictures, which are drawings and so stay sharp at any size.
constexpr double smallSide = 40;
constexpr double bigSide = 70;
constexpr int firstMineId = 50000;

} // namespace

void Icon::setSprite(std::unique_ptr<GameSprite> picture, double side) {
    if (shown)
        shown->destroy();
    if (picture)
        shown = &adopt("sprite", std::move(picture));
    // Must be set before `resized`, which divides by it.
    drawnSide = side;
    resized();
}

void Icon::resized() {
    if (!shown)
        return;
    // Fits the shorter side and centres the rest: a 40-unit picture in a 60 by 50 icon is scaled
    // by 1.25 and starts at x 5.
    const double side = std::min(width(), height());
    shown->setScale(side / drawnSide);
    shown->setPos((width() - side) / 2, (height() - side) / 2);
}

void ItemIcon::showItem(int itemId) {
    using namespace GamePicManager;
    setSprite(itemId >= firstMineId ? newGetBombPic(itemId)
                                    : getItemPic(itemId, ItemData::get().getItemPic(itemId), FLAG_SMALL),
        smallSide);
}

void HeadIcon::showHead(int shape) {
    // Keeps the last four digits: 120035 shows picture 35.
    setSprite(GamePicManager::getPersonPic(shape % 10000), smallSide);
}

void HeadIcon::showBigHead(int pic) {
    setSprite(GamePicManager::getPersonPic(pic, GamePicManager::PERSON_BIG), bigSide);
}

} // namespace velbor
