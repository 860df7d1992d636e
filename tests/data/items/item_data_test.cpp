/*
 * Fills the item, strengthening and formula tables from small sheets and checks the lookups. An
 * equipment id carries extra digits over a base id, and the methods differ in whether they fold it
 * to that base before looking it up.
 */
#include "data/items/item_data.h"

#include "data/items/shopping_data.h"
#include "tests/data/sheet_of.h"
#include "tests/support/testing.h"

namespace velbor {
namespace {

ItemData& stockedItems() {
    auto& items = ItemData::get();
    // The first row holds column titles and must not become an item. The row of 40001 has an empty
    // cell and ends early, so missing cells have to be accepted.
    items.processItemInfo(
        sheetOf({"id|name|des", "19901|绷带|止血|11|1|25", "20000|草帽|遮阳|12|2|40|3", "40001|令牌||13"}));
    items.processStrInfo(sheetOf({"20000|0|1|9|3|防御|10|1.5", "30000|1,2|5|9|3|攻击|20|2|命中|4|0.5"}));
    return items;
}

TEST(ItemData, OnlyEquipmentIdsFoldToTheirBase) {
    const auto& items = stockedItems();
    // 20099 has no row of its own and is answered by 20000. Dereferencing it below would crash on
    // null, hence the ASSERT.
    ASSERT_TRUE(items.getItemInfo(20099));
    EXPECT_EQ(items.getItemInfo(20099)->needLvl, 3);
    for (const auto& [id, pic] : {std::pair{19901, 11}, {20005, 12}, {40001, 13}, {19902, 19000}, {40002, 19000}})
        EXPECT_EQ(items.getItemPic(id), pic) << id;
    EXPECT_EQ(items.getItemPrice(20005), 40);
    EXPECT_EQ(items.getItemDes(20000), "遮阳");
    // Description and picture name are looked up by the exact id, unlike the picture and the price
    // above.
    EXPECT_EQ(items.getItemDes(20005), "");
    EXPECT_EQ(items.getItemPicName(20005), "");
    EXPECT_EQ(items.getItemId("草帽"), 20000);
    EXPECT_EQ(items.getItemPicId("钢盔"), 0);
}

TEST(ItemData, EquipmentSellsByItsLevel) {
    const auto& items = stockedItems();
    // 30000 stands only in the strengthening sheet and still has a price, so equipment doesn't
    // sell by its item row. The bandage 19901 does, at its listed 25, and 20100 has no entry,
    // which gives 0.
    for (const auto& [id, price] :
        {std::pair{20000, 821}, {30000, 863}, {20005, 1394}, {30005, 2583}, {20100, 0}, {19901, 25}})
        EXPECT_EQ(items.sellingPrice(id), price) << id;
}

TEST(ItemData, ReadsBonusesAndWhoMayWearThem) {
    const auto& items = stockedItems();
    const StrengthenInfo* sword = items.getStrInfo(30000);
    ASSERT_TRUE(sword);
    EXPECT_EQ(sword->bonuses[1].attr, "命中");
    // The base value plus the step for each level: 4 + 3 × 0.5 = 5.5.
    EXPECT_EQ(sword->bonuses[1].atLevel(3), 5.5);
    // The row has two bonuses; the place after them can still be read and is blank.
    EXPECT_EQ(sword->bonuses[2].attr, "");
    EXPECT_TRUE(sword->fitsTroop(2));
    EXPECT_FALSE(sword->fitsTroop(3));
    // This row lists troop 0, which lets every troop wear it, while the sword's list of 1 and 2
    // shuts out 3.
    EXPECT_TRUE(items.getStrInfo(20000)->fitsTroop(3));
    EXPECT_EQ(ItemData::EquipBodyName(sword->bodyPos), "武器");
    EXPECT_EQ(ItemData::ItemTypeName(6), "");
}

TEST(ItemData, AFormulaHasADirection) {
    auto& items = ItemData::get();
    items.processFormulaInfo(sheetOf({"2|1|3|500"}));
    ASSERT_TRUE(items.getItemFormula(2, 1));
    EXPECT_EQ(items.getItemFormula(2, 1)->money, 500);
    EXPECT_FALSE(items.getItemFormula(1, 2));
}

TEST(ShopStock, KeepsTheServersOrder) {
    // 30 comes before 12 and must stay there, so the entries can't pass through a container sorted
    // by key. Amounts may arrive as text.
    const auto stock = ShopStock::from(json(R"({"type": 2, "sell": {"30": 5, "12": "8"}})"));
    EXPECT_THAT(stock.sell, ElementsAre(testing::FieldsAre(30, 5), testing::FieldsAre(12, 8)));
}

} // namespace
} // namespace velbor
