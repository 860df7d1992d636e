/*
 * Checks who may wear a piece, what another hero place costs, how an exchange of pieces changes
 * the hero's attributes, and how such changes float up on the stage. An exchange both alters the
 * shared HeroData and returns the list of changes, in the form that MoveNumFade also takes.
 */
#include "screens/heroes/roster/hero_rules.h"

#include "data/heroes/hero_data.h"
#include "data/items/item_data.h"
#include "screens/heroes/roster/move_num_fade.h"
#include "tests/support/stage_rig.h"

namespace velbor {
namespace {

using Change = AttributeChange;

TEST(HeroRules, APieceAsksForATroopKindAndThenALevel) {
    const struct {
        int item, troop, level;
        const char* refusal;
        bool isListed;
    } cases[] = {{30000, 7, 1, "", true}, {31999, 7, 1, "", true}, {32000, 7, 99, "武将职业不符！", false},
        {33105, 5, 20, "", true}, {30200, 1, 39, "武将等级不足！", false}, {30200, 3, 1, "武将职业不符！", false},
        {20300, 15, 59, "武将等级不足！", false}, {20400, 15, 0, "", true}, {34000, 1, 99, "", false},
        {-5, 1, 99, "", false}};
    // An empty refusal alone does not make a piece wearable: 34000 and -5 get no message and are
    // still not listed. When troop and level both fail, as for 30200 with troop 3 at level 1, the
    // troop is named.
    for (const auto& [item, troop, level, refusal, isListed] : cases) {
        EXPECT_EQ(HeroGetUseArmClass::isUseArmString(item, troop, level), refusal) << item;
        EXPECT_EQ(HeroGetUseArmClass::isUseArm(item, troop, level), isListed) << item;
    }
}

TEST(HeroRules, PlacesBeyondTheRanksOwnGrowDearer) {
    // At rank 4 the price climbs from 30 at 3 places to 540 at 20, which is 30 more for each of
    // the 17 places between.
    for (const auto [places, rank, price] :
        {std::array{3, 4, 30}, {20, 4, 540}, {3, 0, 60}, {5, 5, 60}, {7, 11, 60}, {11, 36, 60}, {3, 40, 30}})
        EXPECT_EQ(heroPlacePrice(places, rank), price) << places << " places at rank " << rank;
}

TEST(HeroRules, AnExchangeIsToldAsItsNetChangeAndNeverDrifts) {
    ItemData::get().allStrInfo = {{.id = 30000, .bonuses = {{{"攻击", 10}, {"暴击", 3}}}},
        {.id = 30100, .bonuses = {{{"命中", 4}, {"攻击", 15}}}}, {.id = 30200, .bonuses = {{{"防御", 8, 0.5}}}}};
    HeroData& hero = HeroData::get();
    hero.heroDef = 100;

    EXPECT_THAT(exchangePiece(0, 30000), ElementsAre(Change{"攻击", 10}, Change{"暴击", 3}));
    EXPECT_THAT(exchangePiece(30000, 30100), ElementsAre(Change{"攻击", 5}, Change{"命中", 4}));
    EXPECT_EQ(hero.heroAttack.value(), 15);
    // The flag marks a loss. An attribute that goes altogether keeps its positive amount, while
    // one that only drops has a negative amount, here 10 - 15 = -5.
    EXPECT_THAT(exchangePiece(30100, 30000), ElementsAre(Change{"命中", 4, true}, Change{"攻击", -5, true}));
    // 30203 draws on the record of 30200: 8 + 3 × 0.5 = 9.5, cut to 9. Taking it off must remove
    // the same 9, or the defence would drift from 100.
    EXPECT_THAT(exchangePiece(30000, 30203), ElementsAre(Change{"攻击", 10, true}, Change{"防御", 9}));
    EXPECT_THAT(exchangePiece(30203, 0), ElementsAre(Change{"防御", 9, true}));
    EXPECT_EQ(hero.heroDef.value(), 100);
    EXPECT_EQ(hero.heroAttack.value(), 0);
}

TEST(HeroRules, ChangedNumbersWaitZoomRiseAndGo) {
    StageRig rig;
    auto& numbers = Stage::get().popUps().add<MoveNumFade>("numbers");
    numbers.setPos(300, 200);
    // Changes of 0 and empty ones are left out, and the seventh is not shown although it has an
    // amount. A loss gets one minus sign, whether its amount is 25 or -7.
    numbers.addDataToList({{"a", 25}, {"b", 0, true}, {"c", 25, true}, {"d", -7, true}, {}, {}, {"seventh", 1}});
    rig.wait(390ms);
    EXPECT_THAT(rig.textsOf("numbers"), IsEmpty());
    rig.wait(600ms);
    EXPECT_THAT(rig.textsOf("numbers"), UnorderedElementsAre("a:", " +25", "c:", " -25", "d:", " -7"));
    EXPECT_EQ(numbers.y(), 200);
    rig.wait(500ms);
    EXPECT_EQ(numbers.y(), 150);
    rig.wait(500ms);
    EXPECT_EQ(rig.find("numbers"), nullptr);
}

} // namespace
} // namespace velbor
