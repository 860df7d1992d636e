/*
 * Plays the chat from typing a line to its echo, and the links, menus and notices that come with
 * it. Lines go out through the input and are read back from the channel pages, where page 0
 * gathers lines of the others, or they are put in as if another player had spoken. Several tests
 * cut or mute the server to see what becomes of a line on its way. Sending is limited in time, so
 * the waits between two lines are part of the tests.
 */
#include "data/map/map_data.h"
#include "net/messages.h"
#include "screens/social/chat/message_area.h"
#include "stage/controls/text_input.h"
#include "stage/stage_view.h"
#include "tests/journeys/social.h"

namespace velbor {
namespace {

using namespace CProtocol;

constexpr auto input = "ChatUI/inputUI";

// Sends by the button and checks nothing, as the line may be refused. In that case the words stay
// in the input.
void say(Game& game, const QString& words) {
    game.type(input, words);
    game.tap("ChatUI/sendBtn");
}

// The list has to be opened first, as its entries are in it. The number of an entry is also the
// number of the channel's page in newestLine.
void chooseChannel(Game& game, int channel) {
    game.tap("ChatUI/_pindaoName");
    game.tap("ChatUI/vboxLinkBtn" + str(channel));
}

// Follows one line through its forms: pictures in the input, codes in the request, pictures again
// in the echo. Of the three codes #01 and #12 are faces, and #35 is none and stays as text.
TEST(Chat, LineGoesOutWithFaceCodesAndComesBackWithFaces) {
    Game game{Account::veteran};
    EXPECT_FALSE(game.shows("ChatUI"));
    game.tap(chatButton);
    game.tap("ChatUI/hboxBtn2");
    game.type(input, "  #01混蛋#35#12");
    // Kept before sending, because the input is emptied by it and the recalled line is compared
    // with this content.
    const auto typed = game.get<TextInput>(input).content();
    EXPECT_THAT(typed.pictures, SizeIs(2));
    game.pressKey(Qt::Key_Return);
    // The faces go out as codes again, the offending word is already replaced by two stars, and
    // the spaces in front are kept.
    EXPECT_EQ(game.lastRequest(CHAT_SVR_BROADCAST), json(R"({"cid": 2, "msg": "  #01**#35#12", "n": ""})"));
    EXPECT_EQ(newestLine(game, 2).text(), "【区域】 赵铁军:   \uFFFC**#35\uFFFC  ");
    EXPECT_EQ(newestLine(game, 0).text(), newestLine(game, 2).text());
    EXPECT_THAT(newestLine(game, 1).text(), HasText("欢迎"));
    EXPECT_EQ(game.textOf(input), "");

    // The key brings back the last line without its outer spaces but with its pictures, so it can
    // be sent again.
    game.pressKey(Qt::Key_Up);
    EXPECT_EQ(game.get<TextInput>(input).content(), (TextInput::Content{typed.text.trimmed(), typed.pictures}));
    // Half of five seconds: the line is refused and three seconds are named. After the other half
    // it goes out, and the count of two requests shows that the refused one was never sent.
    game.wait(2500ms);
    game.tap("ChatUI/sendBtn");
    EXPECT_EQ(newestLine(game, 2).text(), "3 秒后才可以再次发言！");
    game.wait(2500ms);
    game.tap("ChatUI/sendBtn");
    EXPECT_THAT(game.requests(CHAT_SVR_BROADCAST), SizeIs(2));

    game.wait(5s);
    // A line beginning with a slash is carried out as a command, so the player's level changes on
    // the server.
    say(game, "/level 61");
    EXPECT_EQ(game.player().level, 61);
}

TEST(Chat, ALineLostWithItsConnectionIsSaidToBeLost) {
    Game game{Account::veteran};
    auto& server = game.sandbox.server;
    // The loss is settled before an unrelated message is sent, and the second settling lets the
    // new connection and its effects come through before the chat is read.
    const auto reconnect = [&] {
        server.cutConnections();
        game.settle();
        sendMessage(MSG_GET_ON_LINE_REWARD);
        game.settle();
    };
    game.tap(chatButton);
    say(game, "在吗");
    reconnect();
    // This line had its echo before the cut, so the cut must add nothing after it.
    EXPECT_EQ(newestLine(game, 0).text(), "【世界】 赵铁军: 在吗");

    // The server took the line and then lost the connection, before it could echo it.
    server.mute(CHAT_SVR_BROADCAST);
    // Longer than the pause required between two lines. Without it the second line would be
    // refused and could not be lost.
    game.wait(6s);
    say(game, "有人吗");
    reconnect();
    EXPECT_EQ(newestLine(game, 0).text(), "网络中断，这句话可能没有发出：有人吗");
    game.shot("chat/line_lost");
}

TEST(Chat, ALineThatWentOutIsNotSaidToBeLost) {
    Game game{Account::veteran};
    auto& server = game.sandbox.server;
    // Goes through the whole page and not just its newest line, since a false notice could have
    // other lines after it. The cast is to a reference and throws if a row is not a Label.
    const auto expectNotSaidLost = [&](const QString& words) {
        for (const Node* line : game.get("ChatUI/con0/rows").childNodes())
            EXPECT_NE(dynamic_cast<const Label&>(*line).text(), "网络中断，这句话可能没有发出：" + words)
                << "a line that went out";
    };
    game.tap(chatButton);
    // Listening ends before the cut, so that attempts to connect again fail and the line is said
    // with no connection at all.
    server.stopListening();
    server.cutConnections();
    game.settle();
    say(game, "在吗");
    // A series of attempts fails before the server is back: the line still waits, and has not been written.
    game.wait(5s);
    // The same port is needed, as the client goes on trying the address it knows. If the server
    // cannot listen, the rest would prove nothing.
    ASSERT_TRUE(server.listen(server.port()));
    game.wait(5s);
    EXPECT_EQ(newestLine(game, 0).text(), "【世界】 赵铁军: 在吗");
    expectNotSaidLost("在吗");

    // A command gets no echo, and may be said to be lost; the echo of the line after it is that line's.
    game.wait(6s);
    say(game, "/level 61");
    game.wait(6s);
    // Two lines are out and one echo comes. If it were taken for the command's, this line would
    // still count as unanswered and be called lost at the cut.
    say(game, "有人吗");
    EXPECT_EQ(newestLine(game, 0).text(), "【世界】 赵铁军: 有人吗");
    server.cutConnections();
    game.settle();
    sendMessage(MSG_GET_ON_LINE_REWARD);
    game.settle();
    expectNotSaidLost("有人吗");
}

TEST(Chat, RefusedLinesStayInTheInput) {
    // Without a group there is nobody to hear the group channel, which gives the third refusal its
    // reason.
    Game game{Account::member, {.prepare = [](auto& player) { player.groupId = -1, player.groupName = ""; }}};
    game.tap(chatButton);
    say(game, "  ");
    say(game, "<a http://x");
    EXPECT_THAT(game.noticeText(), HasText("链接"));
    game.wait(2s);
    chooseChannel(game, 3);
    say(game, "有人吗");
    // This refusal is told twice, as a notice and as a line on the channel's own page, in the same
    // words.
    EXPECT_EQ(newestLine(game, 3).text(), game.noticeText());
    game.wait(2s);
    chooseChannel(game, 4);
    // Cancelling leaves the private channel without a receiver. The words typed for channel 3 are
    // still in the input, so the button alone is enough to try them here.
    game.tap("siliaoCon/_cancelBtn");
    game.tap("ChatUI/sendBtn");
    EXPECT_THAT(game.noticeText(), HasText("私聊对象"));
    EXPECT_EQ(game.textOf(input), "有人吗");
    // Covers the blank line, the link and both later attempts: none may have reached the server.
    EXPECT_THAT(game.requests(CHAT_SVR_BROADCAST), IsEmpty());
}

TEST(Chat, EchoOfAPrivateLineLeadsToTheReceiversHeroes) {
    Game game{Account::member};
    game.tap(chatButton);
    chooseChannel(game, 4);
    // The box asking for the name is 200 by 90 drawn twice as large, black at 0.6 opacity over the chat.
    Node& box = game.get("siliaoCon");
    EXPECT_EQ(box.areaOnStage().size(), QSizeF(400, 180));
    const QPoint ground = game.window().mapFromScene(box.mapToScene(QPointF{6, 6}));
    // The same point is taken with the box and without it. Black at 0.6 leaves 0.4 of what lies
    // beneath, so a value of 200 becomes 80. The box is shown again afterwards because the name is
    // typed into it.
    const QRgb over = game.screenshot().pixel(ground);
    box.hide();
    const QRgb under = game.screenshot().pixel(ground);
    box.show();
    EXPECT_NEAR(qRed(over), qRed(under) * 0.4, 1.5);
    EXPECT_NEAR(qGreen(over), qGreen(under) * 0.4, 1.5);
    EXPECT_NEAR(qBlue(over), qBlue(under) * 0.4, 1.5);
    game.type("siliaoCon/_inputName", "霍长城");
    game.shot("social/chat_private_target");
    game.tap("siliaoCon/_sureBtn");
    say(game, "久仰");
    EXPECT_EQ(newestLine(game, 4).text(), "【私聊】 你对霍长城说：久仰");
    game.tap("ChatUI/hboxBtn0");
    // Forgets the requests so far, so that the check after the tap sees only what the menu entry
    // sent.
    game.clearRequests();
    tapInNewestLine(game, "霍");
    game.tap("ChatUI/chatBtn0");
    EXPECT_THAT(game.requestIds(), IsEmpty()) << "A stranger's id is not known yet";

    // Gives the other player time to answer, and lets the pause between two lines pass. After that
    // the name in the echo leads to the id 2001.
    game.wait(5s);
    EXPECT_THAT(newestLine(game).text(), HasText("霍长城对你说："));
    say(game, "再会");
    tapInNewestLine(game, "霍");
    game.tap("ChatUI/chatBtn0");
    EXPECT_THAT(game.requests(MSG_NET_GET_ALL_HEROS), Contains(json(R"({"page": 1, "uid": 2001})")));
}

TEST(Chat, LinksOpenTipsAndThePlayerMenu) {
    Game game{Account::veteran};
    game.tap(chatButton);
    hear(game, 3, "江映雪", 2004, "今晚八点守城，大家别迟到 #26#27");
    hear(game, 4, "孟大川", 2005, "借我几颗地雷吧 #33", "赵铁军");
    // Channel 10 has no page here, so the line is dropped and the one before it remains the
    // newest.
    hear(game, 10, "无名", 1, "看不见");
    EXPECT_THAT(newestLine(game).text(), HasText("地雷"));
    game.push(s2chat_hero_info_broad, R"({"cid": 2, "n": ["程破虏", 2003], "hero": ["关大山", 7, 6]})");
    EXPECT_EQ(newestLine(game, 2).text(), "【区域】程破虏:  [关大山]");
    game.command("/broadcast boss");
    game.command("/broadcast hero");
    tapInNewestLine(game, "[");
    game.wait(600ms);
    EXPECT_TRUE(game.shows("tips/heroTip"));
    game.command("/broadcast vip");
    tapInNewestLine(game, "[");
    game.wait(600ms);
    EXPECT_TRUE(game.shows("tips/itemTip"));
    // The name in this broadcast is the player's own, for which there is a notice and no menu.
    tapInNewestLine(game, "赵");
    EXPECT_EQ(game.noticeText(), "这是你自己");
    game.wait(2s);

    hear(game, 1, "白玉霜", 2002, "刚在酒馆招到一员猛将 #18#02");
    game.type(input, "恭喜 #28");
    game.tap("ChatUI/_pindaoName");
    game.shot("social/chat");
    // While the map is changing a name opens no menu, yet the tap still closes the channel list
    // opened above. The flag is shared and has to be taken back before the next tap.
    MapData::get().isChangeMap = true;
    tapInNewestLine(game, "白");
    EXPECT_FALSE(game.shows("ChatUI/btnListCon"));
    EXPECT_FALSE(game.shows("ChatUI/vboxBtnList"));
    MapData::get().isChangeMap = false;
    tapInNewestLine(game, "白");
    game.shot("social/chat_player_menu");
    // 76 wide drawn at twice: four pictures of 60 by 20 stacked from its top at 0, 20, 40 and 60, centred.
    const QRectF menu = game.get("ChatUI/btnListCon").areaOnStage();
    EXPECT_EQ(menu.size(), QSizeF(152, 160));
    // The pictures are 120 wide on the stage in a menu of 152, which leaves 16 on either side.
    // Entry 3 starts at 120 and ends with the menu at 160.
    for (int entry = 0; entry < 4; ++entry)
        EXPECT_EQ(game.get("ChatUI/chatBtn" + str(entry)).areaOnStage(),
            QRectF(menu.left() + 16, menu.top() + 40 * entry, 120, 40));
    // The first pass makes the friend and the second finds him there already. The tap at the end
    // of a pass opens the menu again for the next one.
    for (const char* outcome : {"添加好友成功", "对方已经是你的好友了"}) {
        game.tap("ChatUI/chatBtn3");
        EXPECT_EQ(game.noticeText(), outcome);
        game.wait(2s);
        tapInNewestLine(game, "白");
    }
    // The pointer leaving the page takes the channel list with it.
    game.tap("ChatUI/_pindaoName");
    game.hover("ChatUI/vboxLinkBtn2");
    EXPECT_TRUE(game.shows("ChatUI/vboxBtnList"));
    // A point outside the stage. The pointer was over the list just before, so it is the leaving
    // that closes it.
    game.moveTo({-5, -5});
    EXPECT_FALSE(game.shows("ChatUI/vboxBtnList"));
    tapInNewestLine(game, "白");
    game.tap("ChatUI/chatBtn2");
    EXPECT_EQ(game.textOf("Mail/sendBox/_sender"), "白玉霜");
}

TEST(Chat, AFullViewScrollsByItsArrowsOverAnInputLineOfForty) {
    Game game{Account::veteran};
    game.tap(chatButton);
    EXPECT_EQ(game.get("ChatUI/inputUI").height(), 40);
    // Enough lines to overfill the view, without which there would be no scroll bar. The view
    // follows the lines as they come and must stand at its end.
    for (int line = 0; line < 12; ++line)
        hear(game, 3, "江映雪", 2004, "第" + str(line + 1) + "句：今晚八点守城，大家别迟到");
    ASSERT_TRUE(game.shows("ChatUI/con0/scrollBar"));
    const auto& view = game.get<TextAreaUICom>("ChatUI/con0");
    const double end = view.offset();
    EXPECT_EQ(end, view.maxOffset());
    // The bar stands at x 1150 of the area, 312 less high than its 465, drawn at three times: 459.
    EXPECT_EQ(game.get("ChatUI/con0/scrollBar").areaOnStage(), QRectF(28 + 1150, 60, 50, 459));
    EXPECT_EQ(game.get("ChatUI/con0/arrowUp").areaOnStage(), QRectF(1196, 60, 30, 15));
    EXPECT_EQ(game.get("ChatUI/con0/arrowDown").areaOnStage(), QRectF(1196, 60 + 459 - 15, 30, 15));
    // Two steps up and two down have to meet the end exactly, neither short of it nor beyond.
    game.tap("ChatUI/con0/arrowUp");
    game.tap("ChatUI/con0/arrowUp");
    EXPECT_LT(view.offset(), end);
    game.shot("social/chat_scrolled");
    game.tap("ChatUI/con0/arrowDown");
    game.tap("ChatUI/con0/arrowDown");
    EXPECT_EQ(view.offset(), end);
}

TEST(Chat, BroadcastsScrollBeneathAnAnnouncement) {
    Game game{Account::veteran};
    game.command("/announce <font color='#00ff51'>【公告】</font>今晚八点攻城 #28");
    // Three broadcasts follow the announcement but only two take a lane: the boss stands in lane 1
    // and the arena in lane 2, with the hero passed over.
    for (const char* kind : {"boss", "hero", "compete"})
        game.command(QString{"/broadcast "} + kind);
    game.wait(14s);
    EXPECT_THAT(game.textOf("_moveCon0"), HasText("【公告】今晚八点攻城 \uFFFC"));
    EXPECT_THAT(game.textOf("_moveCon1"), HasText("拿下"));
    EXPECT_THAT(game.textOf("_moveCon2"), HasText("竞技场")) << "A recruited hero is told in the chat alone";
    game.shot("social/notice_lanes");
    // The lanes cross a window opened later, and the chat, whose tabs and lines beneath them still take taps.
    game.tap("MainUI/_tubiao9");
    game.shot("social/notice_lanes_over_mail");
    game.tap("Mail/tabs1");
    EXPECT_TRUE(game.shows("Mail/sendBox"));
    game.tap("Mail/closeBtn");
    game.tap("MainUI/chatBtn");
    game.shot("social/notice_lanes_over_chat");
    // The lanes must still be running at this moment, or the next check would say nothing about
    // taps beneath them.
    ASSERT_TRUE(game.shows("_moveCon1"));
    // Asks which node a tap at this point would reach. It has to belong to the chat, although a
    // lane is drawn above it.
    EXPECT_TRUE(game.get("ChatUI").holds(Stage::get().root().nodeAt({600, 112})));
    game.wait(20s);
    for (const char* lane : {"_moveCon0", "_moveCon1", "_moveCon2"})
        EXPECT_FALSE(game.shows(lane));
}

} // namespace
} // namespace velbor
