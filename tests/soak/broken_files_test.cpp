/*
 * Plays the game with content files missing or corrupt, the test parameter choosing which. Files
 * the login cannot do without must be named in an alert that offers another try, and the game must
 * remain playable without the others. Files are broken through substitutes held by Files. The
 * server's address has a fixture of its own, since it has to be broken before the login screen
 * exists.
 */
#include "platform/files.h"
#include "tests/support/fights.h"
#include "tests/support/game.h"

namespace velbor {
namespace {

/// Each test runs with its files missing, and again with them holding rubbish.
struct BrokenFiles : testing::TestWithParam<bool> {
    // Members are built before this body runs, so the login screen is already up when faults
    // become allowed and files are broken.
    BrokenFiles() { allowContentFaults(); }

    void breakFile(const QString& path) {
        // A mistyped path fails here; otherwise breaking a file that is not there would let the
        // test pass for nothing.
        ASSERT_TRUE(Files::get().exists(path)) << path;
        const QByteArray whole = *Files::get().read(path);
        // True puts four bytes of rubbish before a stretch that skips the first 7 bytes and is
        // half the file long. False leaves the file missing.
        Files::get().substitute(
            path, GetParam() ? Files::Bytes{"\xff\x01<{" + whole.mid(7, whole.size() / 2)} : std::nullopt);
    }

    Game game{Account::veteran, {.until = Until::loginScreen}};
};

TEST_P(BrokenFiles, WhatTheLoginNeedsIsNamedInAnAlertAndCanBeTriedAgain) {
    const QStringList needed{"cfg/allItems.xml", "assets/GameAni/AllHead.clip"};
    for (const QString& path : needed)
        breakFile(path);
    game.tap("Logging/_enterBtn");
    // One alert stands at a time, in the order of the list: restoring the named file and
    // confirming leads to the next.
    for (const QString& path : needed) {
        // The name is matched without its extension, as "cfg/allItems".
        EXPECT_THAT(game.alertText(), HasText(path.section(u'.', 0, 0)));
        Files::get().restore(path);
        game.confirmAlert();
    }
    game.waitUntil([&] { return game.shows("MainUI/headBtn") && !game.shows("loadingBar"); }, 5s);
}

TEST_P(BrokenFiles, TheGameIsPlayedWithoutAnyOtherKindOfFile) {
    for (const char* path : {"assets/BG/cityBGTotal.svg", "assets/BG/XiaoShanCun.svg", "assets/grids/map3.txt",
             "assets/GameAni/Special.clip", "assets/player/CityNpc1.clip", "assets/player/heroMC1.clip",
             "assets/builtin/perosonShadow.clip", "assets/FightAni/HurtSpe1.clip", "assets/DialogHead/2301_2.svg",
             "images/skins/window.svg", "assets/sound/bg3.wav", "locale/zh_CN/mainui.ini"})
        breakFile(path);
    // From here the route goes through a talk, another map and a fight, with screenshots so that
    // the pictures are really drawn.
    game.enterGame();
    game.approach(Npc::commissar);
    game.screenshot();
    game.tap("showNpcTalk/_closeBtn");
    game.goToMap(3);
    game.command("/fight " + QString::number(Npc::bandit));
    watchFight(game);
    game.screenshot();
    leaveFight(game);
    EXPECT_TRUE(game.shows("MainUI/headBtn"));
}

INSTANTIATE_TEST_SUITE_P(MissingOrCorrupt, BrokenFiles, testing::Bool());

} // namespace
} // namespace velbor

namespace velbor {
namespace {

/// The server's address is read as the login screen comes up.
struct BrokenServerAddress : testing::TestWithParam<bool> {
    // Called from the game's prepare step. The whole file is kept first, so the test can put it
    // back.
    void breakAddress() {
        allowContentFaults();
        original = *Files::get().read("cfg/base.xml");
        Files::get().substitute(
            "cfg/base.xml", GetParam() ? Files::Bytes{original.left(original.size() / 2)} : std::nullopt);
    }

    // Declared before game on purpose: building game runs breakAddress(), which assigns to this
    // member, so it must already exist.
    QByteArray original;
    Game game{Account::veteran, {.prepare = [this](auto&) { breakAddress(); }, .until = Until::loginScreen}};
};

TEST_P(BrokenServerAddress, IsNamedInAnAlertAndCanBeTriedAgain) {
    EXPECT_THAT(game.alertText(), HasText("cfg/base.xml"));
    game.confirmAlert();
    // The file is still broken, so another try ends in the same alert.
    EXPECT_THAT(game.alertText(), HasText("cfg/base.xml"));

    Files::get().substitute("cfg/base.xml", original);
    game.confirmAlert();
    EXPECT_EQ(game.alertText(), "");
    game.enterGame();
    EXPECT_TRUE(game.shows("MainUI/headBtn"));
}

INSTANTIATE_TEST_SUITE_P(MissingOrCorrupt, BrokenServerAddress, testing::Bool());

} // namespace
} // namespace velbor
