/*
 * Exercises the character record: the figure code, the attributes and the keyed sets of items,
 * equipment and skills. Replies to these sets are merged by key, but the sets differ in whether a
 * first, single entry is enough to start one.
 */
#include "data/role/character.h"

#include "tests/support/testing.h"

namespace velbor {

TEST(CCharacter, TheFigureCodeTellsSexAndJob) {
    for (const auto& [shape, description] : {std::pair{1, "女步枪队长"}, {6, "男步枪队长"}, {10, "男大刀队长"},
             {14, "女大刀队长"}, {25, "女手枪队长"}, {32, "男步枪队长"}}) {
        CCharacter character;
        character.set_base_info(1, "", shape, {}, 1);
        EXPECT_EQ(character.get_sex() + character.get_job(), description) << shape;
    }
}

// Text with no leading digits and a missing key both give no value, which a caller can tell from
// 0.
TEST(CCharacter, AnAttributeIsItsLeadingDigits) {
    CCharacter character;
    character.set_base_info(1, "", 1, json(R"({"ZG": "12点", "JT": "青岚"})"), 1);
    EXPECT_EQ(character.get_att("ZG"), 12);
    EXPECT_FALSE(character.get_att("JT"));
    EXPECT_FALSE(character.get_att("Exp"));
}

TEST(CCharacter, EditsItemsEquipmentAndSkills) {
    CCharacter character;
    // One entry counts as a change to a bag, and there is no bag yet, so it is dropped. The three
    // entries below do start one.
    character.flash_item_info(json(R"({"1": 5})"));
    EXPECT_FALSE(character.get_item_info().isPresent());
    character.del_pos_item("1");
    character.flash_item_info(json(R"({"1": 5, "2": 6, "3": 7})"));
    // Merges into the bag: position 3 goes from 7 to 8, and the others stay.
    character.flash_item_info(json(R"({"3": 8})"));
    character.del_pos_item("1");
    EXPECT_EQ(character.get_item_info(), json(R"({"2": 6, "3": 8})"));

    // Equipment differs from items here: setting a single position creates the record.
    character.set_pos_equip("1", 20000);
    character.set_pos_equip("5", 30000);
    EXPECT_EQ(character.get_equip_info(), json(R"({"1": 20000, "5": 30000})"));

    character.flash_aura_skills(json(R"({"1": 2})"));
    // With 0 as the second argument nothing is kept. The aura skill held at this point doesn't
    // appear among all skills either.
    character.flash_active_skills(json(R"({"1": 2})"), 0);
    EXPECT_EQ(character.get_aura_skills().size(), 1);
    EXPECT_EQ(character.get_active_skills(), Value::object());
    EXPECT_EQ(character.get_all_skills(), Value::object());
}

} // namespace velbor
