/*
 * Checks the lookups by id for colours, names and items, above all what an id outside a table
 * gives: white for a hero, empty text for a name and 0 for an item.
 */
#include "data/game_const_data.h"

#include "shell/bundle.h"
#include "tests/support/testing.h"

#include <climits>

namespace velbor::GameConstData {

TEST(GameConstData, AnyGradeHasAColour) {
    EXPECT_EQ(heroColour(1), 0xffffffu);
    EXPECT_EQ(heroColour(7), 0xf3610eu);
    // The lowest int must be turned away before any arithmetic or indexing; it gets the same white
    // as grade 1.
    EXPECT_EQ(heroColour(INT_MIN), 0xffffffu);
    EXPECT_EQ(itemColour(17032), PJColorEx[2]);
    EXPECT_EQ(itemColour(17039), PJColorEx[6]);
    EXPECT_EQ(itemColour(20315), PJColorEx[3]);
    EXPECT_EQ(PinJieColorList(1), "#00ff51");
}

TEST(GameConstData, OnlyCitiesAndCopiesHaveNames) {
    const Bundle text{"utils"};
    // These ids lie between and around the named ones, so the name's key doesn't simply follow the
    // id: 8 reads UtilCity3 and 14 reads UtilCity8.
    for (const int id : {-1, 3, 7, 11, 15})
        EXPECT_EQ(cityId(id), "") << id;
    EXPECT_EQ(cityId(8), text("UtilCity3"));
    EXPECT_EQ(cityId(14), text("UtilCity8"));
    EXPECT_EQ(HeroCopyName(8), text("UtilCopy7"));
    EXPECT_EQ(HeroCopyItem(1), 17030);
    EXPECT_EQ(HeroCopyName(0), "");
    EXPECT_EQ(HeroCopyItem(9), 0);
}

} // namespace velbor::GameConstData
