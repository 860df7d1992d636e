/*
 * Checks how numbers and names are turned into pictures: an id gives its kind and its frame, a
 * label gives a picture, and a label that is not there gives a default. The pictures have to be
 * loaded and the clock advanced before a lookup can succeed.
 */
#include "shell/assets/game_pic_manager.h"

#include "shell/assets/all_person_head_manage.h"
#include "shell/assets/game_pic_loader.h"
#include "tests/support/testing.h"

namespace velbor {
namespace {

using namespace GamePicManager;

TEST(PictureLookup, AnIdGivesTheKindAndTheGrade) {
    // The ids stand at the edges of the ranges. 40000 still belongs to the equipment and 40001 is
    // the first of the next kind, while 9999 and 80000 lie outside them all.
    const std::pair<int, ItemType> kinds[] = {{9999, ITEM_TYPE_NONE}, {10000, ITEM_TYPE_SUPPLY},
        {10999, ITEM_TYPE_SUPPLY}, {19999, ITEM_TYPE_TASK}, {20000, ITEM_TYPE_HERO_EQUIP},
        {40000, ITEM_TYPE_HERO_EQUIP}, {40001, ITEM_TYPE_BOMB}, {79999, ITEM_TYPE_BOMB}, {80000, ITEM_TYPE_NONE}};
    for (const auto& [id, kind] : kinds)
        EXPECT_EQ(getItemType(id), kind) << id;

    // Background and foreground share one frame number. An id without a grade, such as -7, gets
    // frame 1.
    const std::pair<int, int> frames[] = {{21301, 4}, {21856, 7}, {16267, 7}, {10005, 6}, {40000, 1}, {-7, 1}};
    for (const auto& [id, frame] : frames) {
        EXPECT_EQ(getItemBgPic(id)->mc.currentFrame(), frame) << id;
        EXPECT_EQ(getItemFgPic(id)->mc.currentFrame(), frame) << id;
    }
}

TEST(PictureLookup, APictureWithoutAFrameFallsBackToTheDefault) {
    EXPECT_FALSE(getItemPic(14050, 14050, FLAG_SMALL));
    GamePicLoader::get().loadPicRes();
    // Loading needs a turn of the clock, even one of no length, before the pictures can be found.
    Clock::get().advance(0ms);

    EXPECT_EQ(getItemPic(14050, 14050, FLAG_BIG)->currLabel, "14050_b");
    EXPECT_EQ(getItemPic(14050, 7, FLAG_SMALL)->currLabel, "default_s");
    // The kind is taken from the first id, so 80000 gives nothing at all although 14050 has a
    // picture.
    EXPECT_FALSE(getItemPic(80000, 14050, FLAG_SMALL));
    EXPECT_EQ(newGetBombPic(51110)->currLabel, "51110_s");
    EXPECT_EQ(newGetBombPic(0, 51110)->currLabel, "51110_t");
    EXPECT_EQ(getPersonPic(2601)->currLabel, "2601_1");
    EXPECT_EQ(getPersonPic(9999)->currLabel, "default_1");
    EXPECT_EQ(getPersonPic(2601, PERSON_BIG)->currLabel, "2601_2");
    EXPECT_EQ(getPersonPic(12601, PERSON_BIG)->currLabel, "default_2");

    const auto portrait = getPersonPic(4, PERSON_SPE);
    // The existing portrait is passed in to be reused. The person asked for has no such picture,
    // and the portrait keeps the one it had.
    getPersonPic(9999, PERSON_SPE, *portrait);
    Clock::get().advance(1s);
    EXPECT_EQ(portrait->mc.currentLabel(), "4_3");
}

TEST(PictureLookup, UnknownHeadsAndMinesGetAStandInLabel) {
    using namespace AllPersonHeadManage;
    EXPECT_EQ(getPhotoName(3721, "s"), "3721s");
    // An unknown head takes the number 2680 and keeps the suffix, but 2434 with "_2" becomes
    // "2314s", suffix included. Callers cannot count on their own suffix coming back.
    EXPECT_EQ(getPhotoName(3888, "_1"), "2680_1");
    EXPECT_EQ(getPhotoName(2434, "_2"), "2314s");
    EXPECT_EQ(getDiLeiImgName(60022, "_1"), "60022_1");
    EXPECT_EQ(getDiLeiImgName(60023, "_1"), "70030_2");
}

} // namespace
} // namespace velbor
