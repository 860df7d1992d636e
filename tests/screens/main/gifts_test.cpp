#include "screens/main/gifts/reward_dialogs.h"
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
        SCOPED_TRACE(rank);
        dialog.showInfo(rank);
        EXPECT_EQ(get<RankDigits>("arenaRewardDialog/_rank").digits(), str(rank));
        EXPECT_EQ(textOf("arenaRewardDialog/_rewardText"), "获得战功：" + str(merit) + "\n获得铜币：" + str(3 * merit));
    }
}

} // namespace
} // namespace velbor
