/*
 * Fills and empties one equipment cell whose four layers share its size. showPiece copies a
 * piece's id, picture, name and position into the public fields and draws it; removeMyChild clears
 * the pictures and hides the cell. The tip reads armID through a callback, so it follows whatever
 * piece the cell holds.
 */
#include "screens/heroes/parts/one_hero_arm_img_ui_com.h"

#include "shell/assets/game_pic_manager.h"
#include "widgets/tips/tips.h"

namespace velbor {
namespace {

/// Of the small pictures and their frames, as they are drawn.
constexpr double drawnSide = 40;

} // namespace

OneHeroArmImgUICom::OneHeroArmImgUICom() : Node({.visible = false}) {
    setSize(Icon::defaultSize);
    attachItemTip(*this, [this] { return armID; });
    onRollOver([this] { filter.show(); }, [this] { filter.hide(); });
}

void OneHeroArmImgUICom::resized() {
    for (Node* layer : std::initializer_list<Node*>{&bg, &filter, &picShow, &fg})
        layer->setSize(size());
}

void OneHeroArmImgUICom::showPiece(const ArmPiece& piece) {
    armID = piece.id;
    armImage = piece.picture;
    armName = piece.name;
    armPosition = piece.position;
    picShow.setSprite(GamePicManager::getItemPic(armID, armImage, GamePicManager::FLAG_SMALL), drawnSide);
    showItemBG(armID);
    show();
}

void OneHeroArmImgUICom::showItemBG(int id) {
    bg.setSprite(GamePicManager::getItemBgPic(id), drawnSide);
    fg.setSprite(GamePicManager::getItemFgPic(id), drawnSide);
}

void OneHeroArmImgUICom::removeMyChild() {
    // The other fields keep the last piece's values, so whether the cell is empty must be read
    // from armID.
    armID = 0;
    for (Icon* layer : {&bg, &picShow, &fg})
        layer->clear();
    hide();
}

} // namespace velbor
