/*
 * Checks the reward and VIP dialogs on a bare stage, without the main screen: the figures they
 * offer, where the rank's digits stand, and whether each text fits. A dialog is added to the
 * stage, filled through its own method and opened, and the tests then read its texts and its area
 * on the stage. The last test runs one set of measurements over four dialogs, each built by a
 * function in a table.
 */
#include "data/role/role_data.h"
#include "screens/main/gifts/reward_dialogs.h"
#include "screens/main/gifts/vip_dialog.h"
#include "tests/support/stage_rig.h"
#include "widgets/rank_digits.h"

namespace velbor {
namespace {

struct MainGifts : testing::Test, StageRig {};

TEST_F(MainGifts, TheArenaDialogOffersTheMeritOfItsOwnBands) {
    auto& dialog = Stage::get().content().add<ArenaRewardDialog>("arenaRewardDialog");
    dialog.open();
    // Ranks 4 to 10 earn 61000 less 1500 a rank here, so rank 10 is offered less than rank 11.
    for (const auto& [rank, merit] : {std::pair{1, 90000}, {3, 70000}, {4, 55000}, {7, 50500}, {10, 46000}, {11, 55000},
             {50, 37450}, {101, 22000}, {521, 1000}, {522, 1000}, {5000, 1000}}) {
        // Names the rank in a failure, as one dialog serves the whole list and each showInfo
        // replaces the figures before it.
        SCOPED_TRACE(rank);
        dialog.showInfo(rank);
        EXPECT_EQ(get<RankDigits>("arenaRewardDialog/_rank").digits(), str(rank));
        // The copper is three times the merit: rank 7 earns 61000 - 7 * 1500 = 50500 merit and so
        // 151500 copper.
        EXPECT_EQ(textOf("arenaRewardDialog/_rewardText"), "获得战功：" + str(merit) + "\n获得铜币：" + str(3 * merit));
    }
}

TEST_F(MainGifts, TheArenaDialogsFiguresStandInPlacesOfFifteenDrawnAtOneAndAHalf) {
    auto& dialog = Stage::get().content().add<ArenaRewardDialog>("arenaRewardDialog");
    dialog.open();
    dialog.showInfo(1234);
    // One digit's place on the stage is 22.5 wide, so the third digit's middle lies 2.5 * 22.5 =
    // 56.25 right of the corner.
    constexpr double place = 15 * 1.5;
    const QPointF corner = get("arenaRewardDialog/_rank").mapToScene(0, 0);
    const QRectF caption = get("arenaRewardDialog/caption").areaOnStage();
    const QRectF reward = get("arenaRewardDialog/_rewardText").areaOnStage();
    for (int digit = 0; digit < 4; ++digit) {
        SCOPED_TRACE(digit);
        const QRectF figure = get("arenaRewardDialog/_rank/digit" + str(digit)).areaOnStage();
        EXPECT_NEAR(figure.center().x(), corner.x() + (digit + 0.5) * place, 1);
        // The places are as high as they are wide, so the middle of a figure lies 11.25 below the
        // corner, give or take 1.5.
        EXPECT_NEAR(figure.center().y(), corner.y() + place / 2, 1.5);
        EXPECT_FALSE(figure.intersects(caption));
        EXPECT_FALSE(figure.intersects(reward));
    }
}

TEST_F(MainGifts, TheRewardAndVipDialogsStandInTheMiddleAtTheSizesOfTheirLayouts) {
    // One dialog to measure; open creates and fills it, and the loop below then opens it on the
    // stage.
    struct Case {
        std::function<GiftWindow&()> open;
        QSizeF size;
        /// Its texts, each of which must be set at its own size and stay within the dialog.
        std::vector<QString> texts;
    };
    auto& stage = Stage::get().content();
    const Case cases[] = {
        // 269 by 148 at 1.5
        {[&]() -> GiftWindow& {
             auto& dialog = stage.add<ArenaRewardDialog>("arena");
             dialog.showInfo(1);
             return dialog;
         },
            {403.5, 222}, {"caption", "_rewardText"}},
        // 325 by 169 at 1.5
        {[&]() -> GiftWindow& {
             auto& dialog = stage.add<GroupRewardDialog>("group");
             // Five digits in both figures make the texts long, which puts their fit to the test.
             dialog.showReward(99999, 99999);
             return dialog;
         },
            {487.5, 253.5}, {"caption", "_kill", "_reward"}},
        {[&]() -> GiftWindow& {
             // Three digits of days: the widest time a year of it shows.
             RoleData::get().vipTime = 365 * 24 * 3600 + 24 * 3600 - 1;
             // vipTime is set before resetShow because it decides which texts show: 31622399
             // seconds is 365 days, 23 hours, 59 minutes and 59 seconds.
             auto& dialog = stage.add<VIPDialog>("vip");
             dialog.resetShow();
             return dialog;
         },
            {400, 280}, {"_vipLabel", "_timeLabel", "_timeLeft", "rewardInfo"}},
        {[&]() -> GiftWindow& {
             // With no time left the dialog shows _notInfo in place of the labels about time.
             RoleData::get().vipTime = 0;
             auto& dialog = stage.add<VIPDialog>("notVip");
             dialog.resetShow();
             return dialog;
         },
            {400, 280}, {"_notInfo", "rewardInfo"}},
    };
    for (const auto& [open, size, texts] : cases) {
        GiftWindow& dialog = open();
        SCOPED_TRACE(dialog.nodeName().toStdString());
        dialog.open();
        // The cast gives null for the other dialogs, so the time left is refreshed for the VIP
        // dialogs alone.
        if (auto* vip = dynamic_cast<VIPDialog*>(&dialog))
            vip->updateTime();
        shot("gifts/measured_" + dialog.nodeName());
        const QRectF area = dialog.areaOnStage();
        EXPECT_EQ(area.size(), size);
        EXPECT_EQ(area.center(), Stage::bounds.center());
        for (const QString& text : texts) {
            const auto& label = get<Label>(dialog.nodeName() + "/" + text);
            EXPECT_TRUE(label.isShown()) << text.toStdString();
            EXPECT_FALSE(label.text().isEmpty()) << text.toStdString();
            // A label shrinks its text to make it fit, so a factor of 1 means that the text fits
            // at its own size.
            EXPECT_EQ(label.fitted(), 1) << text.toStdString() << " is set smaller to fit";
            EXPECT_TRUE(area.contains(label.areaOnStage())) << text.toStdString();
        }
        dialog.close();
    }
}

} // namespace
} // namespace velbor
