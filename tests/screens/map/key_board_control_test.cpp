/*
 * Walks the map figure with simulated keys in a whole game, then looks at its position, the talk
 * window and the requests sent. A key goes in through onKey, the control turns the held keys into
 * a speed, and the test hands that speed back to startKeyControlMove once per step. stopKeyEvent
 * ends the hold, and settle runs before windows are looked at. A step moves the figure 9 pixels
 * along an axis, which explains most of the positions expected here.
 */
#include "screens/map/key_board_control.h"

#include "data/role/role_data.h"
#include "screens/map/map_loader.h"
#include "screens/map/open_new_map_ui_com.h"
#include "shell/modules.h"
#include "tests/support/game.h"

namespace velbor {
namespace {

TEST(KeyBoardControl, WalksTheBaseGreetsNpcsAndLeavesByTheExit) {
    Game game{Account::member};
    OpenNewMapUICom& map = game.get<MapLoader>("MapLoader")._MyWorldMap;
    KeyBoardControl keys{map};
    // Presses all the keys first, so the speed comes from the combination, then walks, lets go and
    // returns where the figure stands. With 0 steps just the key press itself has an effect, as
    // for Space.
    const auto hold = [&](std::initializer_list<Qt::Key> held, int steps) {
        for (const Qt::Key key : held)
            keys.onKey(key, true);
        while (steps-- > 0)
            keys.startKeyControlMove({keys.lastSpeedX(), keys.lastSpeedY()});
        keys.stopKeyEvent();
        game.settle();
        return map.player.velborPlayer.pos();
    };
    // A and Right pull in opposite directions and cancel, so five steps leave the figure at its
    // starting place.
    EXPECT_EQ(hold({Qt::Key_A, Qt::Key_Right}, 5), QPointF(100, 420));
    EXPECT_EQ(hold({Qt::Key_Space}, 0), QPointF(100, 420));
    EXPECT_TRUE(game.shows("showNpcTalk"));
    hold({Qt::Key_Space}, 0);
    EXPECT_FALSE(game.shows("showNpcTalk"));

    // At 9 pixels a step this hold is long enough to reach the walkable edge both ways, so 20 and
    // 385 are limits and not distances walked.
    EXPECT_EQ(hold({Qt::Key_Left, Qt::Key_W}, 20), QPointF(20, 385));
    // 300 steps could cover 2700 pixels, but the figure stops at the right edge, 2480.
    EXPECT_EQ(hold({Qt::Key_D}, 300), QPointF(2480, 385));
    // 15 steps of 9 add 135 to 385, which gives the 520 expected below.
    hold({Qt::Key_Down}, 15);
    game.clearRequests();
    // Passing within 30 pixels of the exit's place leads out only where the figure meets its marker.
    Clip& marker = *game.get<NewSwcASManage>("MapLoader/exit").getCurrentMC();
    marker.hide();
    // 20 steps of 9 take 180 from 2480. The full distance shows that nothing halted the walk while
    // the marker was hidden.
    EXPECT_EQ(hold({Qt::Key_Left}, 20), QPointF(2300, 520));
    EXPECT_THAT(game.requests(CProtocol::MSG_NET_AIM), IsEmpty());
    marker.show();
    // The same stretch is walked back with the marker shown, and the whole hold sends a single
    // request.
    hold({Qt::Key_Right}, 20);
    EXPECT_EQ(game.requests(CProtocol::MSG_NET_AIM).size(), 1u);
    EXPECT_EQ(map.mapID, 1);
}

TEST(KeyBoardControl, ASecondTalkKeyAtTheSameNpcClosesEvenATalkWithoutAnswers) {
    Game game{Account::member};
    OpenNewMapUICom& map = game.get<MapLoader>("MapLoader")._MyWorldMap;
    KeyBoardControl keys{map};
    keys.onKey(Qt::Key_Space, true);
    game.settle();
    ASSERT_TRUE(game.shows("showNpcTalk"));
    // The window is closed past the key control, and the message below opens it again with a
    // question and no answers. The next Space must still count as the second one at this person.
    map.dialog.closeNpcTalkWindow();
    game.push(CProtocol::MSG_NPC_TALK, R"({"ask": "且慢！"})");
    ASSERT_TRUE(game.shows("showNpcTalk"));
    keys.onKey(Qt::Key_Space, true);
    game.settle();
    EXPECT_FALSE(game.shows("showNpcTalk"));
}

TEST(KeyBoardControl, AWalkToATappedPointIsShownWalking) {
    Game game{Account::member};
    OpenNewMapUICom& map = game.get<MapLoader>("MapLoader")._MyWorldMap;
    KeyBoardControl keys{map};
    OneMoveClass& figure = map.player.velborPlayer;
    const Clip& pose = game.get<Clip>("MapLoader/velborPlayer/figure");
    map.player.startMoveTarget({900, 450});
    ASSERT_TRUE(figure.isMoving());
    // The standing pose is forced while the walk goes on, so the "_move" below has to come from
    // the key step and not from the start of the walk.
    figure.stand();
    keys.startKeyControlMove({keys.lastSpeedX(), keys.lastSpeedY()});
    EXPECT_EQ(pose.currentLabel(), "_move");
    // Ten seconds are enough to arrive, after which the same step, still without a key held, shows
    // the figure standing.
    game.wait(10s);
    keys.startKeyControlMove({keys.lastSpeedX(), keys.lastSpeedY()});
    EXPECT_EQ(pose.currentLabel(), "_stand");
}

TEST(KeyBoardControl, TheMapTakesKeyStepsOnlyFromAnAttachedControl) {
    Game game{Account::member};
    auto& loader = game.get<MapLoader>("MapLoader");
    const Node& figure = game.get("MapLoader/velborPlayer");
    // No control is attached yet, so even a full step is ignored.
    loader.startKeyControlMove(KeyBoardControl::moveSpeed, 0);
    EXPECT_EQ(figure.pos(), QPointF(100, 420));

    loader.keycontrol = std::make_unique<KeyBoardControl>(loader._MyWorldMap);
    loader.keycontrol->onKey(Qt::Key_Right, true);
    // The speeds are copied before stopKeyEvent, so the last step passes the same numbers as the
    // one that moved the figure. It is refused because the keys were stopped, not because the
    // speed is zero.
    const int speedX = loader.keycontrol->lastSpeedX();
    const int speedY = loader.keycontrol->lastSpeedY();
    loader.startKeyControlMove(speedX, speedY);
    EXPECT_EQ(figure.pos(), QPointF(109, 420));
    loader.stopKeyEvent();
    loader.startKeyControlMove(speedX, speedY);
    EXPECT_EQ(figure.pos(), QPointF(109, 420));
}

TEST(KeyBoardControl, LetterOpensItsScreenFromItsLevelOn) {
    Game game{Account::member};
    KeyBoardControl keys{game.get<MapLoader>("MapLoader")._MyWorldMap};
    // 7 is one level short and 8 is the first that opens the screen. The order matters, since
    // nothing here closes the screen again.
    for (const int level : {7, 8}) {
        RoleData::get().currentLevel = level;
        keys.onKey(Qt::Key_H, true);
        game.settle();
        EXPECT_EQ(isModuleShowing(ModuleDictionary::MAIL), level == 8);
    }
}

} // namespace
} // namespace velbor
