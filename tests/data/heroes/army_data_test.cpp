#include "data/heroes/army_data.h"

#include "tests/data/sheet_of.h"
#include "tests/support/testing.h"

namespace velbor {

TEST(ArmyData, NamesComeFromTheUpperRowAndModelsFromTheLowest) {
    auto& troops = ArmyData::get();
    troops.processArmyInfo(sheetOf({"1|大刀队|7|步兵|HurtSpe1|heroMC0|foot|sword", "1|长枪队|8|步兵|HurtSpe1|heroMC1",
        "19|民兵", "20|土匪|9|步兵|HurtSpe1|EnemyMC0"}));
    EXPECT_EQ(troops.getArmyDes(1), "大刀队");
    EXPECT_EQ(troops.getAttackSound(1), "sword");
    EXPECT_EQ(troops.getModelName(1), "heroMC0");
    EXPECT_EQ(troops.getArmyDes(2), "");

    // Plays the part of the check for existing clips. Troop 20 names EnemyMC0, which this denies,
    // so it falls back like troop 21, which has no row. Ids up to 19 fall back to the hero's clip
    // instead.
    const auto allButEnemies = [](const QString& name) { return !name.startsWith("Enemy"); };
    for (const auto& [id, clip] : {std::pair{1, "heroMC1"}, {2, "default_hero"}, {19, "default_hero"},
             {20, "default_enemy"}, {21, "default_enemy"}})
        EXPECT_EQ(troops.getArmyClass(id, allButEnemies), clip) << id;
}

} // namespace velbor
