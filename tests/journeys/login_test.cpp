/*
 * Drives a client against a sandbox server through the sign-in, the loading that follows,
 * refusals, outages, ejections and the neighbouring payment, exit and registration screens. The
 * options given to Game decide how far the client has come when a test starts: at the launcher, at
 * the login screen or, without options, in play. A test then taps, pushes messages or scripts the
 * server, where mute withholds replies, release lets them through, and answerWith puts a set reply
 * in place of the usual one until answerAsUsual. Results are read from the stage, from the
 * recorded requests and from singletons such as RoleData and GNetIns. Where a login ends, the
 * shared helper checks that nothing of it remains, and many tests then enter again to show that
 * the client still works.
 */
#include "app/preloader.h"
#include "contracts/map.h"
#include "data/role/logging_data.h"
#include "data/role/role_data.h"
#include "net/connection.h"
#include "net/messages.h"
#include "platform/device.h"
#include "platform/files.h"
#include "screens/login/login_forms.h"
#include "shell/alert_show.h"
#include "shell/app_config.h"
#include "shell/assets/game_pic_loader.h"
#include "shell/bundle.h"
#include "shell/game_config_manager.h"
#include "shell/game_module_manager.h"
#include "shell/kelvo_game_event.h"
#include "shell/platform_data.h"
#include "shell/settings.h"
#include "stage/covering.h"
#include "tests/support/game.h"

#include <QFile>

#if defined(__GLIBC__)
#include <malloc.h>
#include <unistd.h>
#endif

namespace velbor {
namespace {

using namespace GUserCfg;
using Relay = KelvoGameEvent;

// Alerts are compared with the bundle's entry for a key, so a change of wording in the bundle does
// not break the tests.
constexpr Bundle text{"Logging"};
// Compared literally, punctuation included, unlike the messages looked up through the bundle.
constexpr auto connectionLost = "断线了，请重新登录！";

// Reads the singleton afresh on each call, so one test can compare the name before and after a
// login. An empty name is taken as the sign that no role is in.
QString roleName() {
    return RoleData::get().name;
}

// Checks four traces of a session together, because the login screen could show while the main
// screen, the role or the session cookie lingers behind it. EXPECT lets the checks run on after a
// failure, so one run reports each remnant.
void expectOnlyTheLoginScreen(const Game& game) {
    EXPECT_TRUE(game.shows("Logging/_enterBtn"));
    EXPECT_FALSE(game.find("MainUI"));
    EXPECT_EQ(roleName(), "");
    EXPECT_EQ(GNetIns::get().cookie.size(), 0);
}

/// The box that ended the login is confirmed, the login screen stands alone, and a new sign-in lets the player in.
void expectToBeSentBackAndLetInAgain(Game& game) {
    game.confirmAlert();
    expectOnlyTheLoginScreen(game);
    game.enterGame();
    EXPECT_TRUE(game.shows("MainUI/topUpBtn"));
}

// Follows an account with a role along the whole ordinary path. The loading order is recorded by
// listeners, since looking at the screen between waits would miss steps that pass in the meantime.
TEST(Login, AnExistingRoleGoesFromTheLauncherIntoTheGame) {
    Game game{Account::veteran, {.until = Until::launcher}};
    EXPECT_TRUE(game.device->isKeptAwake);
    game.shot("login/launcher");
    game.tap("dengLuBtn");
    game.shot("login/sign_in");
    game.tap("signIn/account2");
    // Brackets the preloader's hold from both sides: 100 ms before its end the login screen must
    // be absent, and the remaining 100 ms must bring it up.
    game.wait(MyDownloadProgressBar::hold - 100ms);
    EXPECT_FALSE(game.find("Logging"));
    game.shot("login/preloader");
    game.wait(100ms);
    EXPECT_EQ(game.textOf("_serverName"), "一区");
    EXPECT_EQ(AppConfig::get().APP_VERSION, "?v=1.0.1");
    game.shot("login/login");

    // The listeners are attached before the login is tapped, so that the first announcement is
    // caught. The road mixes two fixed words with module names in order of arrival, for example
    // sheets, pictures, MapLoader.
    Owner watcher;
    QStringList road;
    GameConfigManager::get()._configLoadFinish.add(watcher, [&] { road << "sheets"; });
    GamePicLoader::get()._onLoadComplete.add(watcher, [&] { road << "pictures"; });
    GameModuleManager::get()._onLoadOneComplete.add(watcher, [&](const QString& name, bool) { road << name; });
    QStringList background;
    GameModuleManager::get()._loadMapProgress.add(watcher, [&](double share) { background << str(share); });
    // The map's ID is read at the moment of the announcement. The list therefore ends with map 1,
    // while the same call after settling gives 2.
    GameModuleManager::get()._loadMapComplete.add(watcher, [&] {
        background << "loaded, showing map " + str(getDataByName<IMapLoader>(ModuleDictionary::MAPLOADER)->CurrMapID());
    });
    // Two taps before the answer send twice, and run the road once.
    game.sandbox.server.mute(MSG_NET_USER_LOGIN);
    // The server is muted before the first tap, or its answer could arrive between the two and the
    // second tap would no longer meet a pending login.
    game.tap("_enterBtn");
    game.tap("_enterBtn");
    game.sandbox.server.release(MSG_NET_USER_LOGIN);
    game.settle();

    EXPECT_THAT(game.requests(MSG_NET_USER_LOGIN), SizeIs(2));
    EXPECT_TRUE(game.lastRequest(MSG_NET_USER_LOGIN)["t"].isNumber());
    // Pins only the first five steps and leaves the order of later modules open. Should fewer have
    // arrived, mid returns a shorter list and the match fails without reading past the end.
    EXPECT_THAT(road.mid(0, 5), ElementsAre("sheets", "pictures", "MapLoader", "MainUI", "ChatUI"));
    // The double tap is judged here: a second run of the loading would add another entry for the
    // sheets.
    EXPECT_EQ(road.count("sheets"), 1);
    EXPECT_THAT(background, ElementsAre("0", "1", "loaded, showing map 1"))
        << "the scene is built after the announcement";
    EXPECT_EQ(getDataByName<IMapLoader>(ModuleDictionary::MAPLOADER)->CurrMapID(), 2);
    EXPECT_EQ(roleName(), "赵铁军");
    EXPECT_EQ(UserInfo::get().HeroMsgList.level, 60);
    EXPECT_FALSE(game.shows("loadingBar") || game.shows("uiCom") || game.find("VelborXuYanMC"));
    // The channel's button at the stage's edge takes taps over a thumb's breadth where it shows.
    const QRectF floating = game.get("floatingButton").areaOnStage() & Stage::bounds;
    // Only the part inside the stage counts. A button 60 wide with 20 beyond the edge offers 40
    // and would fail.
    EXPECT_GE(std::min(floating.width(), floating.height()), 44);
    game.tap("floatingButton");
    EXPECT_EQ(game.textOf("userCentre/role"), "赵铁军（1003）");
    game.shot("login/user_centre");
}

TEST(Login, EachRefusalIsExplainedAndThePlayerMayTryAgain) {
    Game game{Account::member, {.until = Until::loginScreen}};
    // The refusal -1 must read the same as a number and as text. Flag 100, here sent as text, has
    // its own message, while flag 3 gives the Logging3 text with the digit 3 appended.
    const std::pair<const char*, QString> refusals[] = {{"-1", text("Logging1")}, {R"("-1")", text("Logging1")},
        {R"({"flag": "100"})", text("Logging2")}, {R"({"flag": 3})", text("Logging3") + "3"}};
    for (const auto& [reply, alert] : refusals) {
        game.sandbox.server.answerWith(MSG_NET_USER_LOGIN, json(reply));
        game.tap("_enterBtn");
        EXPECT_EQ(game.alertText(), alert) << reply;
        game.confirmAlert();
    }
    // Lifts the scripted refusal, which would otherwise answer the login below as well.
    game.sandbox.server.answerAsUsual(MSG_NET_USER_LOGIN);
    game.enterGame();
    EXPECT_EQ(roleName(), "周青山");
}

// Keeps two failures apart: a server that is connected but silent runs into the reply timeout,
// while one that cannot be reached is reported earlier and with another message. Neither may leave
// a login behind that takes effect later.
TEST(Login, ASignInThatGetsNoAnswerSaysSoOnceTheReplyTimeoutHasPassed) {
    Game game{Account::member, {.until = Until::loginScreen}};
    auto& server = game.sandbox.server;
    const QString waiting = text("waiting");
    const QString unanswered = text("Logging12");

    // A server that takes the login and stalls.
    server.mute(MSG_NET_USER_LOGIN);
    game.tap("_enterBtn");
    EXPECT_EQ(game.textOf("_enterBtn"), waiting);
    game.shot("login/waiting");
    // Silence after 38 s and an alert after 39 s place the timeout between those two marks,
    // counted from the tap.
    game.wait(38s);
    EXPECT_EQ(game.alertText(), "");
    game.wait(1s);
    EXPECT_EQ(game.alertText(), unanswered);
    // The caption has to return together with the alert, or the button would go on claiming to
    // wait after the login was given up.
    EXPECT_EQ(game.textOf("_enterBtn"), text("enter"));
    game.shot("login/no_answer");
    game.confirmAlert();
    // Its late answer finds nobody waiting for it.
    server.release(MSG_NET_USER_LOGIN);
    game.settle();
    EXPECT_EQ(roleName(), "");
    EXPECT_EQ(game.alertText(), "");

    // A server that cannot be reached is given up sooner, after three series of attempts, with a word of its own: the
    // player was never in, and has no session to lose. Each tap asks again.
    server.stopListening();
    // Connections are cut only after listening has stopped, or the client could connect again in
    // between.
    server.cutConnections();
    game.settle();
    // Empties the record, so that the later check for login requests covers only what arrives
    // after the server went away.
    game.clearRequests();
    const QString unreachable = text("Logging13");
    for (int tap = 0; tap < 2; ++tap) {
        game.tap("_enterBtn");
        const Millis tapped = Clock::get().now();
        // The 15 s merely bound the wait; the requirement is the 13 s checked below. ASSERT ends
        // the test here, since without an alert there is nothing to confirm.
        ASSERT_TRUE(game.waitUntil([&] { return game.alertText() != ""; }, 15s));
        EXPECT_EQ(game.alertText(), unreachable);
        EXPECT_LE(Clock::get().now() - tapped, 13s);
        EXPECT_EQ(game.textOf("_enterBtn"), text("enter"));
        if (tap == 0)
            game.shot("login/server_unreachable");
        game.confirmAlert();
        game.wait(20s);
        EXPECT_EQ(game.alertText(), "") << "the connection rests until the next tap";
    }
    ASSERT_TRUE(server.listen(server.port()));
    // Gives a login kept from one of the failed taps time to be sent to the server, which can be
    // reached again. None may arrive until the player taps anew.
    game.wait(40s);
    EXPECT_EQ(game.alertText(), "");
    EXPECT_THAT(game.requests(MSG_NET_USER_LOGIN), IsEmpty());
    EXPECT_EQ(roleName(), "");

    game.enterGame();
    EXPECT_EQ(roleName(), "周青山");
}

TEST(Login, ALoginReplyIsTakenOnlyWhenALoginAskedAndOneRefusalStandsOnce) {
    Game game{Account::member, {.until = Until::loginScreen}};
    // Counts the alert nodes themselves, because alertText returns a single text and would not
    // tell three stacked boxes from one.
    const auto boxes = [&] {
        int count = 0;
        for (const Node* node : Stage::get().popUps().childNodes())
            count += node->nodeName() == "alert";
        return count;
    };
    for (int i = 0; i < 20; ++i)
        game.push(MSG_NET_USER_LOGIN, R"({"flag": 100})");
    EXPECT_EQ(boxes(), 0);
    // The trace shows that the unasked replies arrived and were dropped on purpose; the absence of
    // a box alone would also fit messages that were never delivered.
    EXPECT_THAT(tracedLines(), Contains(HasText("no login asked for")));

    game.sandbox.server.answerWith(MSG_NET_USER_LOGIN, json(R"({"flag": 100})"));
    game.sandbox.server.mute(MSG_NET_USER_LOGIN);
    // Three taps under the mute leave three refusals due at once after the release. The first
    // raises the box, and the other two must add none.
    for (int i = 0; i < 3; ++i)
        game.tap("_enterBtn");
    game.sandbox.server.release(MSG_NET_USER_LOGIN);
    game.settle();
    EXPECT_EQ(game.alertText(), text("Logging2"));
    EXPECT_EQ(boxes(), 1);
    game.confirmAlert();
    EXPECT_EQ(boxes(), 0);

    game.sandbox.server.answerAsUsual(MSG_NET_USER_LOGIN);
    game.enterGame();
    // Whatever a server sends under the client's own notices, the game goes on.
    for (const int local : {GNetCfg::MSG_NET_CONNECTED, GNetCfg::MSG_NET_CLOSED, GNetCfg::MSG_NET_SECURITY_ERROR})
        game.push(local);
    // Leaves time for an alert or a return to the login screen that one of these notices might set
    // off with a delay.
    game.wait(10s);
    EXPECT_EQ(game.alertText(), "");
    EXPECT_TRUE(game.shows("MainUI/topUpBtn"));
    EXPECT_EQ(roleName(), "周青山");
}

TEST(Login, AMissingPictureFileHoldsTheRoadUpUntilARetryFindsIt) {
    allowContentFaults();
    Game game{Account::member, {.until = Until::loginScreen}};
    Files::get().substitute("assets/GameAni/AllHead.clip", std::nullopt);
    game.tap("_enterBtn");
    EXPECT_THAT(game.alertText(), HasText("AllHead"));
    EXPECT_TRUE(game.shows("loadingBar"));
    game.shot("login/missing_file");
    // Confirming the alert means trying again. As the file is still absent, the same alert must
    // come back, whereas cancelling gives up the login.
    game.confirmAlert();
    EXPECT_THAT(game.alertText(), HasText("AllHead"));

    // Giving up leads back to the login screen, from where a new attempt runs the whole road.
    game.cancelAlert();
    game.settle();
    expectOnlyTheLoginScreen(game);
    EXPECT_FALSE(game.shows("loadingBar"));
    // The file returns only after the attempt was given up, so the success below comes from a new
    // login and not from a late retry of the old one.
    Files::get().restore("assets/GameAni/AllHead.clip");
    game.enterGame();
    EXPECT_TRUE(findModule(ModuleDictionary::CHATUI));
    EXPECT_EQ(roleName(), "周青山");
}

TEST(Login, NothingOfTheFirstAccountLastsIntoTheSecond) {
    Game game{Account::veteran};
    // Taken before logging out, because by the time the two are compared the singleton holds the
    // second login's cookie.
    const Value firstCookie = GNetIns::get().cookie;
    game.logOut();
    EXPECT_FALSE(game.shows("application") || game.find("floatingButton") || game.find("MainUI"));
    EXPECT_EQ(PlatformData::get().key, "");
    EXPECT_FALSE(game.player().online);

    // The SDK's start makes the application reconnect, which must not fetch a ticket for the former account.
    game.tap("dengLuBtn");
    EXPECT_FALSE(game.shows("application"));
    game.tap("signIn/closeBtn");

    game.signIn(Account::member);
    expectOnlyTheLoginScreen(game);
    game.clearRequests();
    game.enterGame();
    // The login must be the very first request: a message sent ahead of it would still belong to
    // the former session.
    EXPECT_EQ(game.requestIds().front(), MSG_NET_USER_LOGIN);
    EXPECT_EQ(roleName(), "周青山");
    EXPECT_EQ(UserInfo::get().HeroMsgList.uid, 1002);
    EXPECT_NE(GNetIns::get().cookie["session"], firstCookie["session"]);
}

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
/// Of this process, in bytes.
qsizetype residentMemory() {
    QFile statm{"/proc/self/statm"};
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    // The second field of statm counts resident pages, hence the factor: 30,000 pages of 4,096
    // bytes make 122,880,000 bytes. If the field is missing, value(1) yields an empty array, which
    // converts to 0.
    return statm.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

// Compares two figures across the end of a login: the blocks in use must shrink, and the memory
// held beyond them must not grow in their place. Checking the first alone would overlook pages
// that are free but still resident.
TEST(Login, TheMemoryThatALoginBuiltIsHandedBackWhenItEnds) {
    Game game{Account::veteran};
    game.command("/fight 1406");
    game.wait(3s);
    // What the allocator holds resident beyond the blocks in use, its own or large ones mapped apart.
    const auto slack = [] {
        // Resident code and stack pages are part of this result too, so a single value says
        // little. Only the difference between two calls is used, where such steady parts largely
        // cancel out.
        const struct mallinfo2 held = mallinfo2();
        return residentMemory() - static_cast<qsizetype>(held.uordblks + held.hblkhd);
    };
    // Both figures are taken while the login still stands. Slack that rises from 30 MB to 33 MB
    // passes, while a rise to 35 MB fails.
    const qsizetype usedBefore = static_cast<qsizetype>(mallinfo2().uordblks);
    const qsizetype slackBefore = slack();
    game.push(CProtocol::MSG_NET_KICKED);
    game.confirmAlert();
    // Gives the teardown time to finish, as memory released later would count as still in use.
    game.wait(2s);
    expectOnlyTheLoginScreen(game);
    // Some 0.5 MB: what the base's ground holds, read, was as much again before it was drawn with less.
    ASSERT_GT(usedBefore - static_cast<qsizetype>(mallinfo2().uordblks), 400'000)
        << "the screens, the map and its crowd go with the login";
    // Freed blocks lie between those that the program keeps, where the allocator would hold their pages.
    EXPECT_LT(slack() - slackBefore, 4'000'000);
}

TEST(Login, TheBoxThatThrowsThePlayerOutHandsBackWhatTheStageBeneathLetGo) {
    Game game{Account::veteran};
    game.wait(1s);
    // The box's words have been written before, as the chat's were.
    AlertShow::pop(Bundle{"moduleNet"}("NetLog"));
    game.wait(500ms);
    game.confirmAlert();
    game.wait(500ms);

    game.push(CProtocol::MSG_NET_KICKED);
    game.wait(1s);
    // The preconditions use ASSERT, because the memory figures mean nothing unless the right box
    // stands over a veil that has its picture.
    ASSERT_EQ(game.alertText(), Bundle{"moduleNet"}("NetLog"));
    ASSERT_TRUE(game.get("alert").veil() && game.get("alert").veil()->hasPicture());
    // The base beneath packed its large pictures away; their pixels and the packing's scratch are gone, and so are
    // the pages that held them, rather than kept by the allocator for as long as the box stands.
    const qsizetype atTheBox = residentMemory();
    // Forces free pages out, so the drop in resident memory equals what was still being held
    // needlessly. A drop below 1,000,000 bytes shows that the client had handed back the bulk by
    // itself.
    returnFreedMemory();
    EXPECT_LT(atTheBox - residentMemory(), 1'000'000);
}
#endif

TEST(Login, APlayerWhoIsThrownOutKeepsTheTicket) {
    Game game{Account::member};
    game.push(CProtocol::MSG_NET_KICKED);
    game.shot("login/thrown_out");
    game.confirmAlert();
    expectOnlyTheLoginScreen(game);
    // No account is chosen between the ejection and this login, so the ticket from the first
    // sign-in has to serve again.
    game.enterGame();
    EXPECT_EQ(roleName(), "周青山");
}

TEST(Login, ALoginMayEndInTheMiddleOfAnything) {
    Game game{Account::veteran};
    // Each entry starts something and leaves it unfinished, so that the ejection arrives in its
    // midst.
    const std::pair<const char*, Action> occupations[] = {
        {"a fight", [&] { game.command("/fight 906"); }},
        {"a talk", [&] { game.approach(Npc::innkeeper); }},
        {"a change of maps",
            [&] {
                // Withholding this answer is meant to keep the change of maps pending until the
                // player is thrown out.
                game.sandbox.server.mute(CProtocol::MSG_NET_AIM);
                game.tap("MainUI/worldMapBtn");
            }},
        {"a purchase",
            [&] {
                game.tap("MainUI/_tubiao3");
                game.tap("Backpack/expandBtn");
            }},
    };
    // The occupations share one Game, so each round begins with whatever the previous one left.
    // Entering again at the end of a round is therefore both a check and the preparation for the
    // next.
    for (const auto& [what, begin] : occupations) {
        SCOPED_TRACE(what);
        begin();
        game.wait(1s);
        game.push(CProtocol::MSG_NET_KICKED);
        game.confirmAlert();
        game.wait(2s);
        expectOnlyTheLoginScreen(game);
        // Counting children finds any leftover node, including one that a search by name would not
        // think of.
        EXPECT_THAT(game.get("application/game").childNodes(), SizeIs(1));
        EXPECT_THAT(Stage::get().popUps().childNodes(), IsEmpty());
        EXPECT_THAT(Stage::get().overlay().childNodes(), IsEmpty());
        game.enterGame();
        EXPECT_TRUE(game.shows("MainUI/topUpBtn") && !game.shows("loadingBar"));
    }
}

TEST(Login, AReplyThatLetsInWithoutARoleToEnterWithIsARefusal) {
    Game game{Account::member, {.until = Until::loginScreen}};
    // The cases bend the uid (absent, text, zero, true, too large), the name (absent, blank, a
    // list), optional fields of the wrong type, the flag itself, and the reply as a whole. The uid
    // 4294967297 is 2^32 + 1 and would pass as 1 if it were cut to 32 bits.
    const char* replies[] = {R"({"flag": 1, "uid": "x"})", R"({"flag": 1})", R"({"flag": 1, "uid": 0, "name": "甲"})",
        R"({"flag": 1, "uid": 4294967297, "name": "甲"})", R"({"flag": 1, "uid": 1002})",
        R"({"flag": 1, "uid": 1002, "name": " "})", R"({"flag": 1, "uid": 1002, "name": ["甲"]})",
        R"({"flag": 1, "uid": 1002, "name": "甲", "level": "高"})",
        R"({"flag": 1, "uid": 1002, "name": "甲", "YY": 1.5})", R"({"flag": 1, "uid": 1002, "name": "甲", "att": [1]})",
        R"({"flag": 1, "uid": 1002, "name": "甲", "att": {"JX": {}}})",
        R"({"flag": 1, "uid": 1002, "name": "甲", "bag": "8/32"})", R"({"flag": "1", "uid": true, "name": "甲"})",
        R"({})", R"({"flag": ""})", R"({"flag": [1]})", R"("好")", "null"};
    for (const char* reply : replies) {
        SCOPED_TRACE(reply);
        game.sandbox.server.answerWith(MSG_NET_USER_LOGIN, json(reply));
        game.tap("_enterBtn");
        game.wait(1s);
        EXPECT_EQ(game.alertText(), text("Logging11"));
        // Compares pointers, not text: reply is copied from the array, so the picture is taken in
        // the first round only.
        if (reply == replies[0])
            game.shot("login/refused_reply");
        game.confirmAlert();
        EXPECT_TRUE(game.shows("Logging/_enterBtn"));
        // RoleSel is checked as well, because a faulty reply must not be mistaken for that of an
        // account which has yet to create a role.
        EXPECT_FALSE(game.find("MainUI") || game.find("RoleSel") || game.shows("loadingBar"));
        EXPECT_EQ(RoleData::get().id, 0);
        EXPECT_EQ(roleName(), "");
    }

    // No player can take a name of more than 64 characters: one of a megabyte is no role either.
    for (const qsizetype length : {65, 1 << 20}) {
        SCOPED_TRACE(length);
        // 65 is the first length beyond the limit, and 1 << 20 gives 1,048,576 characters. Apart
        // from the name the record is valid, so the refusal can only be due to its length.
        const Value record = Value::object({{"flag", 1}, {"uid", 1002}, {"name", QString(length, u'长')}});
        game.sandbox.server.answerWith(MSG_NET_USER_LOGIN, record);
        game.tap("_enterBtn");
        game.wait(1s);
        EXPECT_EQ(game.alertText(), text("Logging11"));
        game.confirmAlert();
        EXPECT_EQ(roleName(), "");
    }

    // A record with only what entering needs is enough, and text that spells a number is a number.
    game.sandbox.server.answerWith(MSG_NET_USER_LOGIN, json(R"({"flag": 1, "uid": "1002", "name": "周青山"})"));
    game.tap("_enterBtn");
    game.wait(2s);
    EXPECT_TRUE(game.shows("MainUI/topUpBtn") && !game.shows("loadingBar"));
    EXPECT_EQ(RoleData::get().id, 1002);
    game.logOut();
    EXPECT_TRUE(game.shows("dengLuBtn"));
}

TEST(Login, ARoleCreationAcceptedWithoutARoleLeadsBackToTheLoginScreen) {
    Game game{Account::newcomer, {.until = Until::loginScreen}};
    game.tap("_enterBtn");
    // The login itself is answered normally and leads to role creation. Only the creation reply is
    // bent: its flag says accepted, but its uid cannot be read as a number.
    game.sandbox.server.answerWith(MSG_CHARACTER_CREAT, json(R"({"flag": 1, "uid": "x"})"));
    game.tap("_makeRoleBtn");
    EXPECT_EQ(game.alertText(), Bundle{"RoleSelection"}("RoleSelectionString6"));
    game.shot("login/role_creation_refused_reply");
    // Neither way forward may stay open: the creation screen is gone, and the game has not been
    // entered with half a role.
    EXPECT_FALSE(game.shows("RoleSel/_makeRoleBtn") || game.find("MainUI"));
    game.confirmAlert();
    game.settle();
    expectOnlyTheLoginScreen(game);
    EXPECT_FALSE(game.find("RoleSel"));

    game.sandbox.server.answerAsUsual(MSG_CHARACTER_CREAT);
    game.tap("_enterBtn");
    game.tap("_makeRoleBtn");
    // Either node counts as having got in, since a newly made role need not stand on the main
    // screen at once.
    EXPECT_TRUE(game.shows("MainUI/topUpBtn") || game.find("VelborXuYanMC"));
    EXPECT_NE(roleName(), "");
}

TEST(Login, FirstPushesThatMakeNoSenseLeaveAGameThatCanBePlayedAndLeft) {
    Game game{Account::member};
    using namespace CProtocol;
    // Nine messages with four contents each make 36 pushes: null, a bare text, a list of unlike
    // parts, and an object whose fields have unexpected types.
    const int pushes[] = {MSG_MAIN_TASKS, MSG_LV_MTASKS, MSG_CAN_TAKE_SUB_TASK, MSG_OPEN_MAPID, MSG_CAN_GET_MTASK,
        MSG_DAY_EVENT_INF, MSG_GET_USR_FRIENDS, MSG_GET_ON_LINE_REWARD, MSG_NET_FLASH_RES};
    for (const char* content : {"null", R"("x")", "[[1], {}]", R"({"inf": "x", "lv": [], "type": "2", "flag": {}})"})
        for (const int id : pushes)
            game.push(id, content);
    game.wait(2s);
    EXPECT_EQ(roleName(), "周青山");
    // Opening the backpack and logging out show that the client still reacts; a screen that merely
    // stays up would not prove that.
    game.tap("MainUI/_tubiao3");
    EXPECT_TRUE(game.shows("Backpack"));
    game.logOut();
    EXPECT_TRUE(game.shows("dengLuBtn"));
}

TEST(Login, AShortOutageKeepsTheGameAndALongOneLeadsToTheLoginScreen) {
    Game game{Account::member};
    auto& server = game.sandbox.server;
    // The message sent after the cut makes the client discover the loss at once instead of through
    // a silent heartbeat, so the span measures the outage as the client sees it. An ASSERT that
    // fails in here leaves only the lambda, not the test.
    const auto loseServerFor = [&](Millis span) {
        server.stopListening();
        server.cutConnections();
        game.settle();
        sendMessage(CProtocol::MSG_GET_CORPS_FIGHT_REWARD);
        game.wait(span);
        ASSERT_TRUE(server.listen(server.port()));
    };

    // A weak reference turns false once the node is destroyed. It thus tells a main screen that
    // survived the outage from an equal one built in its place, which a new search by name could
    // not do.
    const Weak<Node> mainScreen = game.find("MainUI");
    loseServerFor(10s);
    game.wait(2s);
    EXPECT_THAT(game.requests(CProtocol::C2S_DEBUG_OFFLINE), Each(json(R"({"uid": 1002})")));
    // Each also holds for an empty list, so this second check is needed to prove that a request
    // was sent at all.
    EXPECT_THAT(game.requests(CProtocol::C2S_DEBUG_OFFLINE), Not(IsEmpty()));
    EXPECT_EQ(game.alertText(), "");
    EXPECT_TRUE(mainScreen);

    // An outage of 10 s was bridged above, and one of 13 s must end the login, which puts the
    // client's patience between the two.
    loseServerFor(13s);
    EXPECT_EQ(game.alertText(), connectionLost);
    game.shot("login/connection_lost");
    game.clearRequests();
    // The box is cancelled here, while other tests confirm it. Both answers must end at the login
    // screen, as there is no session left to stay in.
    game.cancelAlert();
    expectOnlyTheLoginScreen(game);
    game.enterGame();
    EXPECT_EQ(game.requestIds().front(), MSG_NET_USER_LOGIN);
}

TEST(Login, AServerThatRestartsWithoutTheSessionLeadsToTheLoginScreenWithAWord) {
    Game game{Account::veteran};
    const auto isTold = [&] { return game.alertText() == connectionLost; };

    // Left alone, the client notices by the silence of the heartbeat.
    const Millis restarted = Clock::get().now();
    game.restartSandbox(3s);
    // The 75 s only keep the wait from running on; the actual limit is the 45 s checked next,
    // counted from before the restart.
    ASSERT_TRUE(game.waitUntil(isTold, 75s));
    EXPECT_LE(Clock::get().now() - restarted, 45s);
    // Exactly one of each request is expected, so the client must accept the server's first answer
    // and not go on asking for a session that is gone.
    EXPECT_THAT(game.requests(CProtocol::C2S_DEBUG_OFFLINE), ElementsAre(json(R"({"uid": 1003})")));
    EXPECT_THAT(game.requests(CProtocol::C2S_RE_CONNECT), ElementsAre(json(R"({"uid": 1003})")));
    EXPECT_FALSE(game.find("MainUI") || game.find("Backpack"));
    game.shot("login/server_restarted");
    game.confirmAlert();
    expectOnlyTheLoginScreen(game);

    game.enterGame();
    EXPECT_EQ(roleName(), "赵铁军");
    // Compared with the sandbox's own record, so figures left from before the restart would show
    // if they differ.
    EXPECT_EQ(RoleData::get().bagTotalCount, game.player().bag.capacity);
    EXPECT_EQ(RoleData::get().bagCurrCount, game.player().bag.used());

    // A tap right after a restart finds the connection gone, makes it again, and is told at once.
    game.restartSandbox(3s);
    game.tap("MainUI/_tubiao3");
    const Millis tapped = Clock::get().now();
    ASSERT_TRUE(game.waitUntil(isTold, 20s));
    // The tap shortens the discovery: 5 s are allowed here, against 45 s when the client is left
    // alone.
    EXPECT_LE(Clock::get().now() - tapped, 5s);
    game.shot("login/server_restarted_after_a_tap");
    expectToBeSentBackAndLetInAgain(game);
}

TEST(Login, AServerThatDropsEveryConnectionButAnswersOverEachKeepsTheLogin) {
    Game game{Account::member};
    auto& server = game.sandbox.server;
    // The server answers heartbeats and says the session stands, but drops the connection: the player's next read
    // finds it gone and makes it again.
    const auto dropAfter = [&](Millis span) {
        game.wait(span);
        server.cutConnections();
        game.settle();
        sendMessage(CProtocol::MSG_GET_ON_LINE_REWARD);
        game.settle();
    };
    // Six drops 35 s apart are followed by 54 drops 1 s apart, 264 s of waiting in all. A tally of
    // losses that successful answers did not reset would grow to 60 here and could end the login.
    for (int drop = 0; drop < 60; ++drop)
        dropAfter(drop < 6 ? 35s : 1s);
    EXPECT_EQ(game.alertText(), "");
    game.tap("MainUI/_tubiao3");
    EXPECT_EQ(game.textOf("Backpack/_xianyou"), str(game.player().bag.used()) + "/");

    // Nobody taps: each close is noticed only by the reply timeout, long after it came, and the connection made then
    // is closed a second later.
    for (int close = 0; close < 10; ++close) {
        game.wait(1s);
        server.cutConnections();
        // Forty seconds outlast the reply timeout, so each round holds a complete cycle of close,
        // discovery and new connection.
        game.wait(40s);
    }
    EXPECT_EQ(game.alertText(), "");
    EXPECT_TRUE(game.shows("MainUI/topUpBtn"));
}

TEST(Login, APaymentIsCreditedOnceTheChannelReportsIt) {
    Game game{Account::member};
    const auto gold = game.player().gold;
    game.tap("MainUI/topUpBtn");
    game.shot("login/payment");
    game.tap("payment/closeBtn");
    // Opening and closing the payment without paying must credit nothing.
    EXPECT_EQ(game.player().gold, gold);

    for (int order = 1; order <= 2; ++order) {
        game.tap("MainUI/topUpBtn");
        game.tap("payment/pay");
        // The expected sum grows with the order: after the second it is the starting gold plus
        // twice the plain top-up. A payment that is lost or credited twice shows in the round
        // where it happens.
        EXPECT_EQ(game.player().gold, gold + order * sandbox::AccountServer::plainTopUp);
    }
    PlatformData& item = PlatformData::get();
    // With an item pending, the payment is for its price: gold must rise by 7 and not by another
    // plain top-up. The event below opens the payment without the button.
    item.currentItemID = 14050, item.currentItemPrice = 7, item.currentItemCount = 1;
    Relay{.type = Relay::OPEN_KELVOPAY_MAIN}.dispatch();
    game.tap("payment/pay");
    EXPECT_EQ(game.player().gold, gold + 2 * sandbox::AccountServer::plainTopUp + 7);
    // The pending item must be cleared once it is paid for, or the next plain top-up would be
    // charged as that item.
    EXPECT_EQ(item.currentItemID + item.currentItemPrice + item.currentItemCount, 0);
}

TEST(Login, TheBackKeyAsksBeforeLeavingUnlessTheUserCentreIsOpen) {
    Game game{Account::member, {.until = Until::loginScreen}};
    game.tap("_tambershequBtn");
    game.pressKey(Qt::Key_Escape);
    EXPECT_FALSE(game.find("sureUI"));
    game.tap("userCentre/back");

    game.pressKey(Qt::Key_Escape);
    // The second press meets a question that is already open. A single cancel must still leave no
    // box behind.
    game.pressKey(Qt::Key_Escape);
    game.shot("login/exit");
    game.tap("sureUI/cancelBtn");
    EXPECT_FALSE(game.find("sureUI") || game.device->hasExited);
    game.pressKey(Qt::Key_Back);
    game.tap("sureUI/sureBtn");
    EXPECT_TRUE(game.device->hasExited);
}

TEST(Login, TheRegisterFormChecksItsFieldsInOrder) {
    Game game{Account::member, {.until = Until::loginScreen}};
    EXPECT_FALSE(game.shows("_zhuceBtn") || game.shows("_changeLogBtn"));
    auto& forms = game.get<DengLuAndZhuCeMC>("denglu");
    // Fills in the form, submits it and returns the alert's text, confirming the box so that it
    // does not stand in the way of the next attempt. The index walks the values alongside the
    // field names, so a caller must pass four values in this order.
    const auto submit = [&](const QStringList& values) {
        forms.showForm(DengLuAndZhuCeMC::Form::registration);
        for (int index = 0; const char* field : {"_inputName2", "_inputPassWord", "_inputPassWord2", "_invite"})
            game.type(QString{"registration/"} + field, values[index++]);
        game.tap("_zhuceBtn2");
        const QString alert = game.alertText();
        game.confirmAlert();
        return alert;
    };
    const QString code = Settings::get().invitationCode;
    EXPECT_EQ(submit({"兵", "a", "b", ""}), text("Logging6"));
    // Five characters with the blanks but three without, and refused where abcd passes: the blanks
    // around a name do not count towards its length.
    EXPECT_EQ(submit({" abc ", "a", "b", ""}), text("Logging7"));
    EXPECT_EQ(submit({"abcd", "a", "b", ""}), text("Logging8"));
    // Two equal blanks get past the comparison of the passwords, so the code is refused first.
    // Only with a valid code does the blank password come up, which fixes the order of the checks.
    EXPECT_EQ(submit({"abcd", " ", " ", "0"}), text("Logging9"));
    EXPECT_EQ(submit({"abcd", " ", " ", code}), text("Logging10"));
    EXPECT_THAT(game.requests(MSG_NET_USER_REGISTER), IsEmpty());
    EXPECT_EQ(submit({"abcd", "pw", "pw", code}), text("Logging4"));
    EXPECT_TRUE(game.shows("_enterBtn"));
    // The same entries now bring a different alert, because the name was registered by the
    // submission before.
    EXPECT_EQ(submit({"abcd", "pw", "pw", code}), text("Logging5"));
    game.shot("login/register");

    forms.showForm(DengLuAndZhuCeMC::Form::alternateLogin);
    game.shot("login/alternate_login");
    game.tap("_enterBtn2");
    // The role is that of the account signed in at the start, not of the name just registered.
    EXPECT_EQ(roleName(), "周青山");
}

} // namespace
} // namespace velbor
