/*
 * Covers the hero levels and the materials that equipment needs. The count held changes in two
 * ways, by adding what was bought or by setting what the bag now holds, and a different screen is
 * told in each case.
 */
#include "data/heroes/hero_data.h"

#include "contracts/purchases.h"
#include "tests/support/fake_module.h"
#include "tests/support/testing.h"

namespace velbor {
namespace {

struct MaterialsScreen : Module, IQuickBuy {
    MOCK_METHOD(void, updateQuickBuy, (), (override));
};

TEST(HeroData, RemembersTheLatestLevelOfEachHero) {
    auto& heroes = HeroData::get();
    heroes.FlushHeroData(7, 12);
    heroes.FlushHeroData(7, 13);
    EXPECT_EQ(heroes.getHeroLvlById(7), 13);
    EXPECT_EQ(heroes.getHeroLvlById(8), 1);
}

TEST(HeroData, TheMaterialsHeldFollowPurchasesAndTheBag) {
    auto& heroScreen = loadFake<MaterialsScreen>(ModuleDictionary::HEROINFO);
    auto& strengthening = loadFake<MaterialsScreen>(ModuleDictionary::QIANGHUA);
    auto& heroes = HeroData::get();
    heroes.addEquipInfo(json(R"({"id": 20000})"));
    heroes.addEquipInfo(json(R"({"id": 20001, "sc": 80, "need": [[5, "精铁", 4, 1, 300]]})"));
    // The reply for 20000 held nothing but its id, so no entry was made.
    EXPECT_FALSE(heroes.hasEquipInfo(20000));
    const HeroEquipInfo* info = heroes.getEquipInfo(20001);
    ASSERT_TRUE(info && info->needs);
    EXPECT_EQ(info->success, 80);

    // Without Times this means exactly one call, so the later flushEquipInfo must not reach this
    // screen again.
    EXPECT_CALL(heroScreen, updateQuickBuy);
    // Three bought are added to the one held, giving 4; item 6 isn't needed here and is passed
    // over.
    heroes.quickBuyResult(json("[[5, 3], [6, 9]]"));
    EXPECT_EQ(info->needs->has, 4);

    EXPECT_CALL(strengthening, updateQuickBuy);
    // The number given is the new total, so 4 becomes 2 and not 6.
    heroes.flushEquipInfo(5, 2);
    EXPECT_EQ(info->needs->has, 2);
}

} // namespace
} // namespace velbor
