/*
 * Exercises the main screen against a sandboxed server: its role figures, its buttons to other
 * screens, purchases, server questions and the prompts that guide a new player. Events reach the
 * client through game.command, which takes slash commands, or through game.push, which hands over
 * a message with its body. Many effects are animated, so the timed waits pick the moment at which
 * a check or picture is taken, and changing one can move a check to another phase of the
 * animation. Two helpers serve the less usual checks: a small HTTP server with a fixed answer and
 * a comparison of screenshots.
 */
#include "contracts/main_screen.h"
#include "contracts/module.h"
#include "contracts/screen_openers.h"
#include "core/text.h"
#include "data/map/map_data.h"
#include "data/role/role_data.h"
#include "screens/main/payments.h"
#include "shell/modules.h"
#include "shell/settings.h"
#include "stage/label.h"
#include "tests/journeys/guide_prompt.h"
#include "tests/support/game.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace velbor {
namespace {

using namespace CProtocol;

/// Answers any request with the same body.
struct FixedHttpServer : QTcpServer {
    // Listens on the loopback address at a port the system picks, so callers must ask serverPort()
    // for it. The sockets are children of the server and go with it at the latest.
    FixedHttpServer() {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, [this] {
            QTcpSocket* client = nextPendingConnection();
            connect(client, &QTcpSocket::readyRead, [this, client] {
                client->write("HTTP/1.0 200 OK\r\n\r\n" + body);
                // The answer carries no length, so closing the connection is what marks the end of
                // the body. Qt sends the pending bytes before it closes.
                client->disconnectFromHost();
            });
        });
    }

    // Read when an answer is written, so a test can change it between two requests.
    QByteArray body;
};

// Waits out the slide after the tap, so that what it uncovers has come to rest before the caller
// goes on.
void slideOpen(Game& game, const QString& handle) {
    game.tap("MainUI/" + handle);
    game.wait(1100ms);
}

TEST(MainScreen, ShowsTheRoleAndFollowsTheServer) {
    Game game{Account::veteran};
    EXPECT_EQ(game.textOf("MainUI/_playNameText"), "赵铁军");
    EXPECT_EQ(game.textOf("MainUI/_playLevelText"), "60");
    game.command("/money 500 20 1234567");
    EXPECT_THAT(game.textsOf("MainUI/rolePanel"), AllOf(Contains("500"), Contains("20"), Contains("1234567")));
    game.wait(1s);
    game.shot("main/folded");

    // A container above its parent's upper edge is folded away; one that already stands open is
    // left alone.
    if (game.get("MainUI/_scaleCon0").y() < 0)
        slideOpen(game, "_scaleBtn");
    slideOpen(game, "_scaleBtn1");
    game.push(85, R"({"type": 2, "BAG": [1, 1, 14050, 1, 60, 60]})");
    game.push(307, "1");
    // The press is kept down through the check and the picture, and released only afterwards,
    // because the tip belongs to the hold.
    game.hold("MainUI/_tipsBut1", 1200ms);
    EXPECT_THAT(game.textOf("tips/textTip"), HasText("体力"));
    game.shot("main/open");
    game.release();

    game.command("/give 14050 3");
    game.push(CHAT_SVR_AD, R"({"msg": "今晚八点攻城战开始，请各军团做好准备！"})");
    game.wait(400ms);
    EXPECT_TRUE(game.shows("awardani0"));
    game.shot("main/gain");
    game.wait(14s);
    game.shot("main/announcement");
}

TEST(MainScreen, ItsButtonsReachTheOtherScreensAndTheMap) {
    Game game{Account::veteran};
    using namespace ModuleDictionary;
    // The order has to match the icons, because the loop below counts their number up from 0:
    // HEROINFO is _tubiao0, TRANSPORT is _tubiao8 and MALL is _tubiao10. A new entry in the middle
    // shifts all that follow.
    const std::pair<QString, void (IScreenOpeners::*)()> screens[] = {{HEROINFO, &IScreenOpeners::onOpenHeroMessage},
        {ACHIEVEMENT, &IScreenOpeners::openAchievement}, {SETARMY, &IScreenOpeners::openSetArmy},
        {NEWBACKPACK, &IScreenOpeners::onClickOpenBeiBao}, {WORKSHOP, &IScreenOpeners::openWorkShop},
        {HEROXUNLIANINFO, &IScreenOpeners::openXunlian}, {QIANGHUA, &IScreenOpeners::openQiangHua},
        {ARMYGROUP, &IScreenOpeners::openArmyGroup}, {TRANSPORT, &IScreenOpeners::openTransport},
        {MAIL, &IScreenOpeners::openMail}, {MALL, &IScreenOpeners::onClickInShangCheng}};
    for (int icon = 0; const auto& [module, toggle] : screens) {
        const QString button = "MainUI/_tubiao" + str(icon++);
        // A screen that is already loaded comes back by another path than the first time.
        for (const char* opening : {"first", "second"}) {
            SCOPED_TRACE(module.toStdString() + ", " + opening + " opening");
            game.tap(button);
            EXPECT_TRUE(isModuleShowing(module));
            // An open screen may cover its icon.
            (getDataByName<IScreenOpeners>(MAINUI)->*toggle)();
            game.settle();
            // The opener acts as a toggle and closes the screen it finds open, except for
            // TRANSPORT, which stays and is closed as a dialog instead. Either way the second
            // round starts with the screen closed.
            EXPECT_EQ(isModuleShowing(module), module == TRANSPORT);
            if (module == TRANSPORT)
                getDataByName<IDialog>(module)->close();
        }
    }

    game.tap("MainUI/hideBut");
    game.tap("MainUI/showBut");
    game.tap("MainUI/worldMapBtn");
    // The map changes some time after the tap, so the test waits for the new map id before it
    // looks at what the main screen hides there.
    EXPECT_TRUE(game.waitUntil([] { return MapData::get().currentMapID == MapName::WORLD_ID; }));
    EXPECT_FALSE(game.shows("MainUI/_onlineBase"));
}

// The gold is set to exactly what six purchases cost: 0 + 20 + 40 + 60 + 80 + 100 = 300. That is
// why the balance ends at 0.
TEST(MainScreen, StaminaCostsMoreEachTimeUpToSixPurchases) {
    Game game{Account::member, {.prepare = [](auto& player) {
                  player.stamina = 0;
                  player.gold = 300;
              }}};
    game.tap("MainUI/staminaBtn");
    game.tap("Maincap/cancel");
    EXPECT_THAT(game.requests(MSG_BUY_USR_BUY_TL), IsEmpty());

    for (int purchase = 0; purchase < 6; ++purchase) {
        // Emptied before each purchase, so the 40 checked at the end is what the last purchase
        // alone brought.
        game.player().stamina = 0;
        game.tap("MainUI/staminaBtn");
        // The spaces around the price keep a 0 from being found inside 20 or 100.
        EXPECT_THAT(game.textOf("Maincap/_text"), HasText(" " + str(20 * purchase) + " "));
        if (purchase == 1) {
            game.shot("main/stamina");
            // The price sentence is set at twice its size, as the whole dialog is.
            EXPECT_EQ(game.get<Label>("Maincap/_text").style().size, 14 * 2);
            EXPECT_TRUE(game.get("Maincap").areaOnStage().contains(game.get("Maincap/_text").areaOnStage()));
        }
        game.tap("Maincap/suerBuy");
    }
    EXPECT_EQ(RoleData::get().currTL, 40);
    EXPECT_EQ(game.textOf("MainUI/_currYY"), "0");
    // The seventh attempt brings a notice and no dialog.
    game.tap("MainUI/staminaBtn");
    EXPECT_FALSE(game.shows("Maincap"));
    EXPECT_THAT(game.noticeText(), HasText("用完"));
}

TEST(MainScreen, TheServersQuestionIsAnswered) {
    Game game{Account::member};
    game.command("/ask 前方发现敌军的补给车队，要立即出击吗？");
    game.shot("main/question");
    game.tap("question/button0");
    // The confirmation appears in a dialog of the same name, so the next tap on button0 only
    // dismisses it: one answer is sent in total.
    EXPECT_EQ(game.textOf("question/_title"), "已收到你的确认");
    game.shot("main/refusal");
    game.tap("question/button0");
    EXPECT_THAT(game.requests(MSG_NET_ANSWER), SizeIs(1));
}

TEST(MainScreen, ATopUpGoesThroughTheChannelAndBringsGold) {
    Game game{Account::member, {.prepare = [](auto& player) { player.gold = 5; }}};
    game.tap("MainUI/topUpBtn");
    game.tap("channel/pay");
    // The 5 gold from the setup plus 100 from the purchase.
    EXPECT_EQ(game.textOf("MainUI/_currYY"), "105");
}

TEST(MainScreen, OnlyASignedRequestGetsTheTopUpAddressAndOnlyAWebAddressIsKept) {
    Game game{Account::member};
    // Builds a new Payments for each call, so an address kept earlier cannot pass for the answer
    // to a later request. Settling before the return lets the reply arrive while both objects
    // still exist.
    const auto requestAddress = [&] {
        Owner owner;
        Payments payments{owner};
        payments.requestTopUpAddress();
        game.settle();
        return payments.PlatformURL;
    };
    EXPECT_EQ(requestAddress(), Settings::get().accountServer + "top-up");
    // With another salt the request no longer matches what the sandbox expects, and the address
    // stays empty.
    Settings::get().salt = "different";
    EXPECT_EQ(requestAddress(), "");

    FixedHttpServer impostor;
    Settings::get().accountServer = "http://127.0.0.1:" + str(impostor.serverPort()) + "/";
    // Each refusal differs from the accepted answer in one respect: the second has the same
    // address but ret=1, the third has ret=0 but an address that is not a web address.
    for (const auto& [body, kept] : {std::pair{"ret=0&pay_url=https://pay.test/", "https://pay.test/"},
             {"ret=1&pay_url=https://pay.test/", ""}, {"ret=0&pay_url=file:///etc/passwd", ""}}) {
        impostor.body = body;
        EXPECT_EQ(requestAddress(), kept) << body;
    }
}

TEST(MainScreen, ANewcomerIsLedFromTheTrackerToEachNewFunction) {
    Game game{Account::newcomer};
    expectGuidePrompt(game, "MainUI/clickPrompt");
    expectArrowWithoutFrame(game, "MainUI/clickPrompt");
    game.shot("main/newcomer");
    slideOpen(game, "_scaleBtn1");
    game.shot("main/tracker");
    EXPECT_THAT(game.textOf("MainUI/viewstack"), HasText("[主线]"));

    getDataByName<IMainEffects>(ModuleDictionary::MAINUI)->showSpecialAni("taskaccept");
    game.command("/level 2");
    game.wait(250ms);
    game.shot("main/level_up");
    game.wait(1s);
    // Both effects must have removed themselves from the stage 1.25 seconds after the level-up.
    EXPECT_FALSE(game.find("playerUpgrade") || game.find("taskaccept"));

    game.command("/level 3");
    game.wait(250ms);
    game.shot("main/unlock_prompt");
    // The tap starts the unlocking: the picture after 700 ms catches it under way, and 900 ms
    // later the new icon must be in place.
    game.tap("unlockPrompt");
    game.wait(700ms);
    game.shot("main/unlocking");
    game.wait(900ms);
    EXPECT_TRUE(game.shows("MainUI/_tubiao6"));
    EXPECT_TRUE(game.shows("showXSMC"));
    game.shot("main/new_function");

    game.push(85, R"({"type": 8, "zg": 60})");
    EXPECT_TRUE(game.shows("MainUI/_profun"));
    game.shot("main/promotion_card");
    game.tap("MainUI/_profun/closeBtn");

    game.push(MSG_GET_BIG_MTASK_DETAIL,
        R"({"tid": 3, "name": "桃花岭剿匪", "pic": 2401, "sdes": "到桃花岭击败抢粮的土匪，再向村长复命。",
        "desc": "AAAA，桃花岭近来土匪横行，乡亲们的口粮都被抢光了。请你带队走一趟，还大家一个太平。",
        "reward": {"tq": 800, "lj": 20, "lv": 1, "item": [["强化石", 2], ["行军干粮", 5]]}})");
    game.shot("main/task_detail");
    game.tap("MainUI/taskDetail/closeBtn");

    game.push(MSG_NET_UPDATE_JX, R"({"jx": 3})");
    game.wait(2s);
    EXPECT_TRUE(game.shows("npcTalkWnd"));
    expectGuidePrompt(game, "npcTalkWnd/window/npcTalkPrompt");
    expectArrowWithoutFrame(game, "npcTalkWnd/window/npcTalkPrompt");
    game.shot("main/tutorial_talk");
}

TEST(MainScreen, AnArrowAimedUnderTheChatTakesItsPlaceWhenTheChatCloses) {
    Game game{Account::newcomer};
    game.command("/level 7");
    game.wait(250ms);
    // Plays the unlocking of level 7 to its end first, so that the one for level 8 starts on its
    // own.
    game.tap("unlockPrompt");
    game.wait(2500ms);
    // The daily activity opens while the chat covers the stage.
    game.tap("MainUI/chatBtn");
    game.command("/level 8");
    game.wait(1250ms);
    game.tap("unlockPrompt");
    game.wait(3500ms);
    game.tap("ChatUI/closeBtn");
    game.wait(100ms);

    const QRectF arrow = game.guideArrowArea();
    // Stops here without an arrow, since an empty rectangle would pass the checks against the
    // other two buttons.
    ASSERT_FALSE(arrow.isEmpty());
    // The arrow may stand beside its button, so the button's area is widened by 15 on every side.
    EXPECT_TRUE(arrow.intersects(game.get("MainUI/_openDailyFlushTask").areaOnStage().adjusted(-15, -15, 15, 15)));
    for (const char* other : {"MainUI/_firstPay", "MainUI/_tubiao11"})
        EXPECT_FALSE(arrow.intersects(game.get(other).areaOnStage())) << other;
    game.shot("main/daily_activity_unlocked");
}

/// How far two pictures differ in a rectangle of the stage: the mean difference of their grey, 0 to 255.
double differenceIn(const QImage& one, const QImage& other, const QRect& box) {
    // Both pictures must contain the box, and the box must not be empty. The right and bottom
    // edges of a QRect belong to it, so the loops include them and visit exactly width times
    // height pixels: 160 * 32 = 5120 for the box used below.
    double total = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            total += std::abs(qGray(one.pixel(x, y)) - qGray(other.pixel(x, y)));
    return total / (box.width() * box.height());
}

TEST(MainScreen, TheUnlockPromptsAdviceReadsAlikeOverTheMapAndOverAFullChat) {
    Game game{Account::newcomer};
    // The words of the click hint, beside its finger.
    const QRect advice{570, 478, 160, 32};
    game.command("/level 3");
    game.wait(250ms);
    // Both pictures are taken 250 ms after a level-up, so the prompt is at the same point of its
    // animation and only the background differs.
    const QImage overMap = game.screenshot();
    game.tap("unlockPrompt");
    game.wait(2500ms);

    game.tap("MainUI/chatBtn");
    // Fills the chat with lines, so there is text behind the advice that would show up in the
    // comparison if it shone through.
    game.command("/chatter 40");
    game.wait(500ms);
    game.command("/level 4");
    game.wait(250ms);
    const QImage overChat = game.screenshot();
    game.shot("main/unlock_over_chat");
    // A mean of 6 out of 255 allows for a slight tint from the background.
    EXPECT_LT(differenceIn(overMap, overChat, advice), 6);
}

} // namespace
} // namespace velbor
