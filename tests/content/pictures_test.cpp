#include "tests/content/shipped_sheets.h"

namespace velbor::shipped {
namespace {

Value clipsOf(const QString& file) {
    const auto bytes = Files::get().read("assets/" + file + ".clip");
    return bytes ? json(bytes->toStdString())["clips"] : Value{};
}

/// A model or an effect is a file that holds a clip of its own name.
bool hasClip(const QString& folder, const QString& name) {
    return clipsOf(folder + '/' + name)[name].isPresent();
}

/// The clip of the item pictures in which the game looks for an item.
const char* familyOf(int itemId) {
    const std::map<int, const char*> byLastId{{10999, "ItemSupply"}, {12999, "ItemSkillBook"}, {13999, "BombMaterial"},
        {18999, "ItemFunction"}, {19999, "ItemTask"}, {40000, "HeroEquip"}, {79999, "ItemBomb"}};
    const auto family = byLastId.lower_bound(itemId);
    return family != byLastId.end() ? family->second : "";
}

TEST(SheetPictures, EveryItemHasItsOwnInItsFamily) {
    const auto clips = clipsOf("GameAni/allitems");
    for (const auto& [id, row] : byId("allItems"))
        for (const char* size : {"_s", "_b"})
            EXPECT_TRUE(clips[familyOf(id)]["labels"][row.text(3) + size].isPresent()) << id << size;
}

TEST(SheetPictures, EveryTroopHasItsHeadModelAndHitEffect) {
    const auto heads = clipsOf("GameAni/AllHead")["HeadPic1"]["labels"];
    for (const auto& [id, row] : byId("ArmyInfo")) {
        EXPECT_TRUE(heads[row.text(2) + "_1"].isPresent()) << id;
        EXPECT_TRUE(hasClip("FightAni", row.text(4))) << id;
        EXPECT_TRUE(hasClip("player", row.text(5))) << id;
    }
}

TEST(SheetPictures, EveryAreaNpcHasItsFigure) {
    for (const auto& [id, row] : areaNpcs())
        EXPECT_TRUE(hasClip("player", row.text(3))) << id;
}

} // namespace
} // namespace velbor::shipped
