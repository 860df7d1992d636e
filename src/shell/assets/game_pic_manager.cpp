/*
 * Makes item, bomb and head pictures by choosing a clip class from the loaded files and then a
 * frame within it. The functions that return a `Sprite` build a new picture, while those that take
 * a `GameSprite` only change the frame of an existing one. Both share the same frame choice, so a
 * picture can be made once and changed later.
 */
#include "shell/assets/game_pic_manager.h"

#include "core/text.h"
#include "shell/assets/game_ani_loader.h"
#include "shell/assets/game_pic_loader.h"

namespace velbor::GamePicManager {
namespace {

struct ItemKind {
    ItemType type;
    const char* clip;
};

// Keep this in ascending order of type: `getItemType` takes the first entry whose value is not
// below the id, so an entry out of order would claim ids of another kind.
constexpr std::array itemKinds = {
    ItemKind{ITEM_TYPE_SUPPLY, "ItemSupply"},
    ItemKind{ITEM_TYPE_SKILLBOOK, "ItemSkillBook"},
    ItemKind{ITEM_TYPE_BOMB_MATERIAL, "BombMaterial"},
    ItemKind{ITEM_TYPE_FUNCTION, "ItemFunction"},
    ItemKind{ITEM_TYPE_TASK, "ItemTask"},
    ItemKind{ITEM_TYPE_HERO_EQUIP, "HeroEquip"},
    ItemKind{ITEM_TYPE_BOMB, "ItemBomb"},
};

// Needs an exact type, so `ITEM_TYPE_NONE` yields no class and `getItemPic` then returns null.
ClipClass itemClip(ItemType type) {
    const auto kind = std::ranges::find(itemKinds, type, &ItemKind::type);
    return kind == itemKinds.end() ? ClipClass{} : GamePicLoader::get().getPicClass(kind->clip);
}

ClipClass headClip(const QString& flag) {
    // The big heads are drawn into the head file too.
    if (flag == PERSON_BIG)
        return GamePicLoader::get().getHeadClass("HeadPic2");
    return GamePicLoader::get().getHeadClass(flag == PERSON_SPE ? "HeadPic3" : "HeadPic1");
}

/// A stopped picture of the class after `choose` has set its frame; null without a class.
Sprite makePicture(const ClipClass& clipClass, const auto& choose) {
    if (!clipClass)
        return nullptr;
    auto picture = std::make_unique<GameSprite>(clipClass);
    // Stopped before the choice, so that the clip does not play on if no label matches.
    picture->mc.stop();
    choose(*picture);
    return picture;
}

/// The clip holds the frame number within its seven grades.
void showGrade(int iid, GameSprite& frame) {
    // Equipment carries its grade in the hundreds digit, other items in the last digit: 20345
    // gives 203, then 3, then frame 4, while 1234 gives frame 5.
    const bool isEquipment = iid >= 20000 && iid < 40000;
    frame.mc.gotoAndStop((isEquipment ? iid / 100 : iid) % 10 + 1);
}

Sprite gradeFrame(const QString& clip, int iid) {
    return makePicture(
        requireClip("assets/builtin/ItemFrames", clip), [iid](GameSprite& frame) { showGrade(iid, frame); });
}

} // namespace

ItemType getItemType(int itemid) {
    // The type's value serves as the highest id of its kind; an id above the last one has no type.
    const auto kind = std::ranges::find_if(itemKinds, [itemid](const ItemKind& each) { return itemid <= each.type; });
    return itemid < ITEM_TYPE_NONE || kind == itemKinds.end() ? ITEM_TYPE_NONE : kind->type;
}

Sprite getItemPic(int itemid, int picid, const QString& flag) {
    return makePicture(itemClip(getItemType(itemid)), [&](GameSprite& show) { changeItemPic(show, picid, flag); });
}

void changeItemPic(GameSprite& show, int picid, const QString& flag) {
    // Without a frame for `picid`, the default picture of the same flag is shown.
    if (!show.changeLabel(str(picid) + flag))
        show.changeLabel(DEFAULT_PIC + flag);
}

Sprite newGetBombPic(int bombid, int speid) {
    return makePicture(itemClip(ITEM_TYPE_BOMB), [&](GameSprite& mc) { newGetBombPic(bombid, speid, mc); });
}

void newGetBombPic(int bombid, int speid, GameSprite& mc) {
    // A special id replaces the bomb's own picture entirely, and `bombid` is then ignored.
    if (speid == noSpecialId)
        changeItemPic(mc, bombid, FLAG_SMALL);
    else
        changeItemPic(mc, speid, FLAG_SPE);
}

Sprite getPersonPic(int pic, const QString& flag) {
    return makePicture(headClip(flag), [&](GameSprite& mc) { getPersonPic(pic, flag, mc); });
}

void getPersonPic(int pic, const QString& flag, GameSprite& mc) {
    // A missing special head falls back to the same person's big label, whereas the other flags
    // fall back to the default head.
    if (!mc.changeLabel(str(pic) + flag))
        mc.changeLabel(flag == PERSON_SPE ? str(pic) + PERSON_BIG : DEFAULT_PIC + flag);
}

Sprite getItemBgPic(int iid) {
    return gradeFrame("ItemBackground", iid);
}

Sprite getItemFgPic(int iid) {
    return gradeFrame("ItemForeground", iid);
}

// Only the frame changes here; whether it is a background or a foreground depends on the clip that
// `show` was made from.
void getItemBgPic(int iid, GameSprite& show) {
    showGrade(iid, show);
}

void getItemFgPic(int iid, GameSprite& show) {
    showGrade(iid, show);
}

} // namespace velbor::GamePicManager
