#pragma once

#include "shell/assets/game_sprite.h"

/// Turns the id of an item, a mine or a head into a picture: a frame of one of the picture files' clips. A new
/// picture is null while there is no clip for it. To show one at a size of your own, see widgets/icons.h.
namespace velbor::GamePicManager {

/// A kind's value is also its highest item id.
enum ItemType {
    ITEM_TYPE_NONE = 10000,
    ITEM_TYPE_SUPPLY = 10999,
    ITEM_TYPE_SKILLBOOK = 12999,
    ITEM_TYPE_BOMB_MATERIAL = 13999,
    ITEM_TYPE_FUNCTION = 18999,
    ITEM_TYPE_TASK = 19999,
    ITEM_TYPE_HERO_EQUIP = 40000,
    ITEM_TYPE_BOMB = 79999,
};

// A frame's label is the picture's number and one of these. Items are 40, 64 and (lying on the field) 60 square.
inline constexpr auto FLAG_SMALL = "_s";
inline constexpr auto FLAG_BIG = "_b";
inline constexpr auto FLAG_SPE = "_t";
// Heads are 40, 70 and 70 square.
inline constexpr auto PERSON_SMALL = "_1";
inline constexpr auto PERSON_BIG = "_2";
inline constexpr auto PERSON_SPE = "_3";
/// Stands in for the number of a picture that has no frame.
inline constexpr auto DEFAULT_PIC = "default";

/// Asks `newGetBombPic` for the mine's small picture.
inline constexpr int noSpecialId = -1;

using Sprite = std::unique_ptr<GameSprite>;

ItemType getItemType(int itemid);

Sprite getItemPic(int itemid, int picid, const QString& flag);
void changeItemPic(GameSprite& show, int picid, const QString& flag);

/// A mine's small picture, or with `speid` that picture as it lies on the fight field.
Sprite newGetBombPic(int bombid, int speid = noSpecialId);
void newGetBombPic(int bombid, int speid, GameSprite& mc);

Sprite getPersonPic(int pic, const QString& flag = PERSON_SMALL);
void getPersonPic(int pic, const QString& flag, GameSprite& mc);

/// What lies under and over an item's picture, 40 square, in the colour of its grade.
Sprite getItemBgPic(int iid);
Sprite getItemFgPic(int iid);
void getItemBgPic(int iid, GameSprite& show);
void getItemFgPic(int iid, GameSprite& show);

} // namespace velbor::GamePicManager
