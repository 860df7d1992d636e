/*
 * Puts item slots on a test stage, gives them items through ShowObject, and reads back the count
 * text, picture label, frame, price and area. The fixture's one slot is reused within a test, so
 * the checks also cover what a new item must clear from the previous one. The last test lays out
 * many slots in rows at three sizes and ends by taking a shot of the stage.
 */
#include "widgets/wupin.h"

#include "shell/assets/game_embed_icon_manager.h"
#include "tests/support/stage_rig.h"
#include "tests/widgets/item_tables.h"

namespace velbor {
namespace {

class ItemSlot : public testing::Test, public StageRig {
protected:
    // Runs after the slot member has been added to the stage, but before a test body calls
    // ShowObject, which needs the tables.
    ItemSlot() { loadItemTables(); }

    QString picture() const {
        const GameSprite* sprite = get<ItemIcon>("item/img").sprite();
        // With no sprite the label is a null string, which compares equal to the "" expected for
        // an unknown item.
        return sprite ? sprite->currLabel : QString{};
    }

    wupin& slot = Stage::get().content().add<wupin>("item", {.at = {40, 40}});
};

TEST_F(ItemSlot, TheCountShowsAboveOneOrOnRequest) {
    const std::tuple<int, bool, QStringList> cases[] = {
        {1, false, {}}, {1, true, {"x1"}}, {0, true, {"x0"}}, {7, false, {"x7"}}};
    for (const auto& [count, always, shown] : cases) {
        slot.ShowObject(14050, 3, count, always);
        EXPECT_EQ(textsOf("item"), shown);
    }
    // Id 0 shows the bare number without the x, and still has a picture, that of 14050.
    slot.ShowObject(0, 0, 250);
    EXPECT_EQ(textOf("item"), "250");
    EXPECT_EQ(picture(), "14050_s");
}

TEST_F(ItemSlot, EachItemReplacesTheLastWithItsOwnPictureFrameAndPrice) {
    slot.ShowObject(51110, 1, 5);
    EXPECT_EQ(picture(), "51110_s");

    slot.ShowObject(20305, 2, 1);
    EXPECT_EQ(picture(), "20300_s");
    EXPECT_EQ(get<Icon>("item/qiankuang").sprite()->mc.currentFrame(), 4);
    EXPECT_EQ(slot.price, 1394);
    // A single child proves that the picture of 51110 was removed and not just covered.
    EXPECT_THAT(get("item/img").childNodes(), SizeIs(1));

    // An unknown id clears the picture and resets the price from 1394 to 0, yet the slot counts as
    // filled until destroy.
    slot.ShowObject(777, 2, 4);
    EXPECT_EQ(picture(), "");
    EXPECT_EQ(slot.price, 0);
    EXPECT_FALSE(slot.isEmpty());

    slot.destroy();
    EXPECT_TRUE(slot.isEmpty());
    EXPECT_THAT(textsOf("item"), IsEmpty());
}

TEST_F(ItemSlot, ItsPictureFillsItAtAnySize) {
    Node& sheet = Stage::get().content().add<Picture>("sheet", {.size = Stage::bounds.size(), .source = "window"});
    double top = 40;
    for (const double side : {44, 64, 96}) {
        double left = 40;
        for (const int id : {10000, 14051, 17032, 20305, 30100, 51410, 19000}) {
            auto& shown = sheet.add<wupin>("item", {.at = {left, top}, .size = {side, side}});
            // The remainder gives varied counts, from 30 for 10000 to 563 for 51410, all above one
            // so that the number is drawn.
            shown.ShowObject(id, 0, id % 997);
            const Node* picture = get<ItemIcon>("sheet/item/img").sprite();
            // The picture's local 40 by 40 square must cover the slot exactly, which at side 96
            // means a scale of 2.4.
            EXPECT_EQ(picture->mapRectToScene({0, 0, 40, 40}), shown.areaOnStage());
            left += side + 12;
        }
        get<wupin>("sheet/item").onRoll();
        sheet.add<wupin>("empty", {.at = {left, top}, .size = {side, side}});
        sheet.add<HeadIcon>("head", {.at = {left + side + 12, top}, .size = {side, side}}).showHead(12606);
        EXPECT_EQ(get<HeadIcon>("head").sprite()->currLabel, "2606_1");
        top += side + 24;
    }
    using namespace GameEmbedIconManager;
    double left = 40;
    for (const char* source : {SelfHero, TeamHero, TipsBg, heroTipsBg, FarmSun})
        left += sheet.add<Picture>("embedded", {.at = {left, top}, .source = source}).area().width() + 20;
    shot("widgets/item_slots");
}

} // namespace
} // namespace velbor
