#include "tests/content/shipped_sheets.h"

#include <QRegularExpression>

#include <set>

namespace velbor::shipped {
namespace {

Value clipFile(const QString& file) {
    const auto bytes = Files::get().read("assets/" + file + ".clip");
    return bytes ? json(bytes->toStdString()) : Value{};
}

Value clipsOf(const QString& file) {
    return clipFile(file)["clips"];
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

using Outlines = std::set<QString>;

/// The outlines of a drawing: the same part drawn in two pictures has the same ones, whatever it is moved or scaled by.
Outlines outlinesOf(const QString& svg) {
    static const QRegularExpression outline(R"re( d="([^"]+)")re");
    Outlines result;
    for (const auto& match : outline.globalMatch(svg))
        result.insert(match.captured(1));
    return result;
}

/// A model's outlines: those of all its poses.
Outlines modelOutlines(const QString& model) {
    Outlines result;
    for (const auto& [name, part] : clipFile("player/" + model)["parts"].members())
        result.merge(outlinesOf(part.toString()));
    return result;
}

/// The drawing that a head clip shows at a label.
QString stillOf(const QString& file, const QString& clip, const QString& label) {
    const Value content = clipFile(file);
    const int frame = content["clips"][clip]["labels"][label].toInt();
    for (const auto& key : content["clips"][clip]["layers"][0]["keys"].items())
        if (key["frame"].toInt() == frame)
            return content["parts"][key["part"].toString()].toString();
    return {};
}

/// The field shows every hero as his troop kind's model, so the head and the hero screen's figure of a kind are drawn
/// from the parts of that model, more than from those of any other.
TEST(SheetPictures, EveryHeroKindsPicturesWearItsModel) {
    constexpr int heroModels = 5;
    constexpr int firstEnemyKind = 20;
    std::map<QString, Outlines> models;
    for (int index = 0; index < heroModels; ++index)
        models["heroMC" + str(index)] = modelOutlines("heroMC" + str(index));
    for (const auto& [id, row] : byId("ArmyInfo")) {
        if (id >= firstEnemyKind)
            continue;
        const QString figure = Files::get().read("images/heroes/figure/" + row.text(2) + ".svg").value_or("");
        for (const QString& picture : {stillOf("GameAni/AllHead", "HeadPic1", row.text(2) + "_1"), figure}) {
            const Outlines drawn = outlinesOf(picture);
            ASSERT_FALSE(drawn.empty()) << "kind " << id;
            std::map<QString, int> shared;
            for (const auto& [model, outlines] : models)
                shared[model] = std::ranges::count_if(drawn, [&](const QString& d) { return outlines.contains(d); });
            const int own = shared[row.text(5)];
            for (const auto& [model, count] : shared)
                EXPECT_TRUE(model == row.text(5) || count < own)
                    << "kind " << id << " fights as " << row.text(5) << " but is drawn with " << count
                    << " outlines of " << model << " against " << own;
        }
    }
}

TEST(SheetPictures, EveryAreaNpcHasItsFigure) {
    for (const auto& [id, row] : areaNpcs())
        EXPECT_TRUE(hasClip("player", row.text(3))) << id;
}

} // namespace
} // namespace velbor::shipped
