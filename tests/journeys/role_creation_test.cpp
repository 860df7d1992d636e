/*
 * Drives a new account through choosing a figure and a name, and checks what reaches the server
 * and which screens follow. The fixture goes as far as the login screen and enters from there, so
 * each test starts at role creation with a name already offered. Refusals are told apart by their
 * texts from the RoleSelection bundle, and the request log shows whether a creation was sent.
 */
#include "data/role/role_data.h"
#include "screens/login/role_card.h"
#include "shell/bundle.h"
#include "shell/game_config_manager.h"
#include "stage/controls/text_input.h"
#include "tests/support/game.h"

namespace velbor {
namespace {

using GUserCfg::MSG_CHARACTER_CREAT;

constexpr Bundle text{"RoleSelection"};

class RoleCreation : public testing::Test {
protected:
    // The member game is built before this body runs, so the tap finds the login screen.
    RoleCreation() { game.tap("_enterBtn"); }

    QString name() const { return game.textOf("_useNameInput"); }
    bool isOfferedFrom(const char* list) const {
        // Only the last two characters or the last one are looked up, so whatever stands before
        // them in the name is not checked.
        return Bundle{"UserName"}.list(list).contains(name().right(2)) ||
               Bundle{"UserName"}.list(list).contains(name().right(1));
    }

    Game game{Account::newcomer, {.until = Until::loginScreen}};
};

TEST_F(RoleCreation, ANewcomerChoosesAFigureAndSeesThePrologueOnce) {
    EXPECT_TRUE(isOfferedFrom("BoyName"));
    game.tap("role2");
    const QString offered = name();
    EXPECT_TRUE(isOfferedFrom("GirlName"));
    game.tap("role4");
    EXPECT_EQ(name(), offered);
    game.hover("role1");
    EXPECT_TRUE(game.get<RoleFigureCard>("role1").isHighlighted());
    game.hover("_roleBtn");
    EXPECT_FALSE(game.get<RoleFigureCard>("role1").isHighlighted());
    game.tap("_roleBtn");
    EXPECT_NE(name(), offered);
    game.shot("login/role_creation");

    game.type("_useNameInput", "林红缨");
    game.tap("_makeRoleBtn");
    EXPECT_EQ(game.lastRequest(MSG_CHARACTER_CREAT), json(R"({"username": "林红缨", "shape": 6})"));
    EXPECT_EQ(QString{RoleData::get().name}, "林红缨");

    // The start button is deaf while the prologue fades in.
    game.tapAt(game.get("popUps/_btn").areaOnStage().center());
    game.wait(6s);
    game.shot("login/prologue");
    game.tap("popUps/_btn");
    game.wait(1s);
    EXPECT_FALSE(game.find("VelborXuYanMC"));

    game.logOut();
    // The account has a role by now, so entering leads straight to the main screen.
    game.signIn(Account::newcomer);
    game.tap("_enterBtn");
    EXPECT_TRUE(game.find("MainUI"));
    EXPECT_FALSE(game.find("RoleSel") || game.find("VelborXuYanMC"));
}

TEST_F(RoleCreation, UnfitNamesAreCutOrRefused) {
    // The kept texts fit a width of eight in which a Chinese character counts two: seven letters
    // and 兵 would make nine, four characters make eight.
    const std::pair<QString, QString> typedAndKept[] = {
        {"abcdefg兵", "abcdefg"}, {"一二三四五六七八", "一二三四"}, {"a b-c!", "abc"}};
    for (const auto& [typed, kept] : typedAndKept) {
        game.type("_useNameInput", typed);
        EXPECT_EQ(name(), kept);
    }
    EXPECT_EQ(game.noticeText(), text("RoleSelectionString1"));

    game.type("_useNameInput", "我是GM");
    game.tap("_makeRoleBtn");
    EXPECT_EQ(game.noticeText(), text("RoleSelectionString4"));

    game.type("_useNameInput", "");
    game.tap("_makeRoleBtn");
    EXPECT_EQ(game.alertText(), text("RoleSelectionString5"));
    game.confirmAlert();
    // Return on the empty name raises another alert than the button did, and once that is
    // confirmed the next Return raises none.
    game.pressKey(Qt::Key_Return);
    EXPECT_EQ(game.alertText(), text("RoleSelectionString2"));
    game.confirmAlert();
    game.pressKey(Qt::Key_Return);
    EXPECT_EQ(game.alertText(), "");
    EXPECT_TRUE(game.get<TextInput>("_useNameInput").hasKeyboard());
    EXPECT_THAT(game.requests(MSG_CHARACTER_CREAT), IsEmpty());

    // The veteran account's role bears this name, so the creation is refused and the screen stays.
    game.type("_useNameInput", "赵铁军");
    game.pressKey(Qt::Key_Return);
    EXPECT_EQ(game.alertText(), text("RoleSelectionString3"));
    EXPECT_TRUE(game.shows("RoleSel"));
}

TEST_F(RoleCreation, ASecondAcceptanceDoesNotRunTheRoadAgain) {
    Owner watcher;
    int roads = 0;
    GameConfigManager::get()._configLoadStart.add(watcher, [&] { ++roads; });
    game.tap("_makeRoleBtn");
    // Repeats the server's own last answer; the count must stay at the one loading that the first
    // answer began.
    game.push(MSG_CHARACTER_CREAT, game.sandbox.sent(MSG_CHARACTER_CREAT).back());
    EXPECT_EQ(roads, 1);
}

} // namespace
} // namespace velbor
