#include "data/role/role_data.h"
#include "tests/support/game.h"

namespace velbor {
namespace {

TEST(Login, AnExistingRoleEntersTheGame) {
    Game game{Account::veteran};
    EXPECT_EQ(QString{RoleData::get().name}, "赵铁军");
    EXPECT_EQ(game.player().name, "赵铁军");
    EXPECT_EQ(game.requests(CProtocol::MSG_GET_CORPS_FIGHT_REWARD).size(), 1);
}

TEST(Login, ANewcomerEntersTheGame) {
    Game game{Account::newcomer};
    EXPECT_TRUE(game.player().hasRole());
    EXPECT_FALSE(game.find("VelborXuYanMC"));
}

} // namespace
} // namespace velbor
