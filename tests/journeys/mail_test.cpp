/*
 * Plays the mail screen as a player would, by taps and typing, and compares three things: what the
 * nodes on the stage show, what MailData holds and which requests went out. Paths under Mail lead
 * to the dialog and its inbox, those under readBox to the form for reading and those under sendBox
 * to the form for writing. Within a test the steps build on one another, so counts and contents
 * depend on the taps before them. Sizes are checked on the stage, where the dialog's layout
 * appears 1.6 times as large.
 */
#include "data/map/map_data.h"
#include "data/social/mail_data.h"
#include "screens/social/mail/mail_content.h"
#include "stage/controls/text_input.h"
#include "tests/journeys/social.h"

#include <QGraphicsTextItem>
#include <QTextDocument>

namespace velbor {
namespace {

using namespace CProtocol;

TEST(Mail, InboxPagesOpensAndDeletesAcrossPages) {
    Game game{Account::veteran};
    game.tap(mailButton);
    EXPECT_EQ(game.textOf("Mail/_pageInfo"), "1/2");
    // Ticks a row without opening it: the deletion below takes this one mail, and no open request
    // may have gone out by then.
    game.tap("Mail/_mail2/_selected");
    game.shot("social/mail_inbox");
    game.tap("Mail/_delete");
    EXPECT_THAT(MailData::get().allMails, SizeIs(11));
    EXPECT_THAT(game.requests(MSG_OPEN_A_MAIL), IsEmpty());
    game.wait(2s);

    game.tap("Mail/_mail0");
    game.shot("social/mail_reading");
    game.tap("Mail/_nextMail");
    EXPECT_EQ(game.textOf("readBox/_title"), "多谢援手");
    game.tap("Mail/_preMail");
    // Three views but two requests: stepping back to the first mail must not ask the server for it
    // again.
    EXPECT_THAT(game.requests(MSG_OPEN_A_MAIL), SizeIs(2));
    game.tap("readBox/_back");
    game.tap("Mail/_nextPage");
    // The second page holds 2 of the 11 mails, so the first page shows the other 9.
    EXPECT_TRUE(game.shows("Mail/_mail1"));
    EXPECT_FALSE(game.shows("Mail/_mail2"));
    // Leaves a single mail, which the rest of the test relies on as allMails.at(0).
    game.tap("Mail/_deleteReaded");
    EXPECT_THAT(MailData::get().allMails, SizeIs(1));
    game.wait(2s);

    // Closing the dialog has to clear the ticks in MailData too, so that select-all starts from an
    // unticked mail after reopening.
    game.tap("Mail/_selectAll");
    game.tap("Mail/closeBtn");
    EXPECT_FALSE(MailData::get().allMails.at(0).selected);
    game.tap(mailButton);
    game.tap("Mail/_selectAll");
    game.tap("Mail/_delete");
    game.wait(2s);
    EXPECT_TRUE(game.shows("Mail/noMail"));
    // The dialog was opened twice, yet the list was requested once; the second opening shows what
    // MailData already holds.
    EXPECT_THAT(game.requests(MSG_OPEN_MAIL_SYS), SizeIs(1));
    game.shot("social/mail_empty");
}

TEST(Mail, RefusedMailComesBackUnlessAnotherIsBegun) {
    Game game{Account::member};
    game.tap(mailButton);
    game.tap("Mail/tabs1");
    // The chosen tab stands 35 high against 33, at the dialog's 1.6 times.
    EXPECT_DOUBLE_EQ(game.get("Mail/tabs1").height(), 56);
    EXPECT_DOUBLE_EQ(game.get("Mail/tabs0").height(), 52.8);
    // Each turn sends first and fills in afterwards, so the alert must name the first field that
    // is still empty: recipient, then title, then body. The order of the pairs is therefore the
    // order in which the form checks its fields.
    for (const auto& [field, complaint] :
        {std::pair{"_sender", "收件人"}, std::pair{"_title", "标题"}, std::pair{"_content", "正文"}}) {
        game.tap("Mail/sendBtn");
        EXPECT_THAT(game.alertText(), HasText(complaint));
        game.confirmAlert();
        game.type(QString{"sendBox/"} + field, "今晚一起守城好吗");
    }
    // The recipient field keeps 6 of the 8 characters typed, while the body below keeps all 8.
    EXPECT_EQ(game.textOf("sendBox/_sender"), "今晚一起守城");
    game.tap("Mail/sendBtn");
    EXPECT_EQ(game.noticeText(), "邮件发送失败");
    // After the failure the text stands in the form again, so the player need not retype it.
    EXPECT_EQ(game.textOf("sendBox/_content"), "今晚一起守城好吗");
    game.wait(2s);

    game.tap("Mail/_friendList");
    game.shot("social/mail_writing");
    // Picking a friend replaces the refused recipient. Title and body are still there from the
    // failed attempt, so the next tap on send goes through.
    game.tap("dropDownList/item0");
    game.tap("Mail/sendBtn");
    EXPECT_EQ(game.lastRequest(MSG_MAIL_TO_USR)["rname"], "程破虏");
    EXPECT_EQ(game.textOf("sendBox/_content"), "");
    game.wait(5s);
    game.type("sendBox/_title", "新的");
    // A refusal that arrives once a new mail has been begun must not put the old text over the new
    // title.
    game.push(MSG_MAIL_TO_USR, Value{0});
    EXPECT_EQ(game.textOf("sendBox/_title"), "新的");
    game.tap("Mail/tabs0");
    EXPECT_THAT(game.textOf("Mail/_mail0/_title"), HasText("回："));
    EXPECT_DOUBLE_EQ(game.get("Mail/tabs0").height(), 56);
    // The tabs differ in height but share their lower edge, so the chosen one grows upwards.
    EXPECT_DOUBLE_EQ(game.get("Mail/tabs1").areaOnStage().bottom(), game.get("Mail/tabs0").areaOnStage().bottom());
}

TEST(Mail, TheInboxAndTheFormStandAtTheMeasuresOfTheLayout) {
    Game game{Account::veteran};
    game.tap(mailButton);
    struct Measure {
        /// What shows the node, and what leads back to the inbox.
        const char* opener;
        const char* back;
        const char* node;
        /// In the dialog's layout, which is drawn 1.6 times as large.
        QSizeF size;
        /// What it stands along the foot of, if anything.
        const char* foot = nullptr;
    };
    // Rows run in order, and each must end at the inbox, because the next opener is looked for
    // there. For the inbox rows a tap on its own tab serves both ways. As an example, a plate of
    // 450 by 20 has to measure 720 by 32 on the stage.
    const Measure measures[] = {
        {"Mail/tabs0", "Mail/tabs0", "Mail/_mail0/plate", {450, 20}},
        {"Mail/tabs0", "Mail/tabs0", "Mail/_mail8/plate", {450, 20}},
        {"Mail/_mail0", "readBox/_back", "readBox/content", {400, 290}},
        {"Mail/_mail0", "readBox/_back", "readBox/content/sheet", {400, 290}},
        {"Mail/_mail0", "readBox/_back", "readBox/_content", {390, 221}, "readBox/content"},
        {"Mail/tabs1", "sendBox/_back", "sendBox/mail", {400, 290}},
        {"Mail/tabs1", "sendBox/_back", "sendBox/_content", {390, 221}, "sendBox/mail"},
    };
    for (const Measure& row : measures) {
        game.tap(row.opener);
        const QRectF area = game.get(row.node).areaOnStage();
        EXPECT_NEAR(area.width(), row.size.width() * 1.6, 1.5) << row.node;
        EXPECT_NEAR(area.height(), row.size.height() * 1.6, 1) << row.node;
        if (row.foot) {
            EXPECT_NEAR(area.bottom(), game.get(row.foot).areaOnStage().bottom(), 0.5) << row.node;
        }
        game.tap(row.back);
    }
    // The body's lines stand 22 of the layout apart, read and written, within a margin of 1 about the text.
    const auto bodyLines = [&](const char* body) {
        // Looks two levels below the field for its text item and turns the document's height into
        // a number of lines. The 2 taken off is the margin above and below; one line is 22 * 1.6 =
        // 35.2 high, so a height of 107.6 gives 3. Without a text item the result is 0, which
        // fails the checks below.
        for (const QGraphicsItem* child : game.get(body).childItems())
            for (const QGraphicsItem* inner : child->childItems())
                if (const auto* editor = dynamic_cast<const QGraphicsTextItem*>(inner))
                    return (editor->document()->size().height() - 2) / (22 * 1.6);
        return 0.0;
    };
    game.tap("Mail/_mail0");
    EXPECT_GE(bodyLines("readBox/_content"), 2);
    // A whole number shows that the spacing is right: three lines only 30 apart would come out as
    // 2.56.
    EXPECT_NEAR(bodyLines("readBox/_content"), std::round(bodyLines("readBox/_content")), 0.01);
    game.tap("readBox/_back");
    game.tap("Mail/tabs1");
    game.type("sendBox/_content", "一\n二\n三");
    EXPECT_NEAR(bodyLines("sendBox/_content"), 3, 0.01);
    game.tap("sendBox/_back");
    // 8.5 of the layout between two rows.
    EXPECT_NEAR(game.get("Mail/_mail1").y() - game.get("Mail/_mail0").y(), (20 + 8.5) * 1.6, 0.01);
    // A tap between two rows opens one of them.
    const QRectF first = game.get("Mail/_mail0/plate").areaOnStage();
    // The gap is 8.5 * 1.6 = 13.6 high, so a point 3 below the plate lies inside it.
    game.tapAt({first.center().x(), first.bottom() + 3});
    EXPECT_TRUE(game.shows("readBox/content"));
}

TEST(Mail, BothViewsShowOneFormWhichReadsInReadStyleAndIsWrittenInTheOther) {
    Game game{Account::veteran};
    game.tap(mailButton);
    game.tap("Mail/_mail0");
    const auto& read = game.get<mailViews::MailContent>("readBox/content");
    const QString title = game.textOf("readBox/_title");
    ASSERT_FALSE(title.isEmpty());
    EXPECT_EQ(read.mailid, MailData::get().allMails.at(0).id);
    for (const char* field : {"readBox/_sender", "readBox/_title", "readBox/_content"}) {
        EXPECT_TRUE(game.get<TextInput>(field).isReadOnly()) << field;
        // Typing at a read-only field must neither change its text nor leave the stage in typing
        // mode.
        game.type(field, "改");
        EXPECT_FALSE(Stage::get().isTyping()) << field;
    }
    EXPECT_EQ(game.textOf("readBox/_title"), title);
    game.tap("Mail/_reply");
    const auto& written = game.get<mailViews::MailContent>("sendBox/mail");
    for (const char* field : {"sendBox/_sender", "sendBox/_title", "sendBox/_content"})
        EXPECT_FALSE(game.get<TextInput>(field).isReadOnly()) << field;
    // Both forms lay out their fields alike.
    for (const char* field : {"_sender", "_title", "_content"})
        EXPECT_EQ(game.get(QString{"sendBox/"} + field).pos(), game.get(QString{"readBox/"} + field).pos()) << field;
    // A reply takes over the sender as its recipient but starts with an empty title.
    EXPECT_EQ(game.textOf("sendBox/_sender"), MailData::get().allMails.at(0).sender);
    EXPECT_EQ(game.textOf("sendBox/_title"), "");
    // Reading and writing use two objects of the same class, not one that is switched over.
    EXPECT_NE(&written, &read);
    game.shot("social/mail_reply");
}

TEST(Mail, TwoPlayersWriteToEachOther) {
    Game game{Account::veteran};
    // The second player has no screen here: its requests go straight to the sandbox that also
    // serves the game.
    auto& other = game.sandbox.enter(Account::member);
    game.sandbox.request(other, MSG_MAIL_TO_USR, json(R"({"rname": "赵铁军", "title": "问好", "msg": "团长好"})"));
    game.settle();
    game.tap(mailButton);
    game.tap("Mail/_mail0");
    EXPECT_EQ(game.textOf("readBox/_content"), "团长好");
    game.tap("Mail/_reply");
    game.type("sendBox/_title", "你好");
    // 320 characters are two more than the 318 named in the notice; the mail can still be sent
    // afterwards.
    game.type("sendBox/_content", QString(320, u'好'));
    EXPECT_THAT(game.noticeText(), HasText("318"));
    game.tap("Mail/sendBtn");
    EXPECT_EQ(game.sandbox.request(other, MSG_C2S_GET_NEW_MAILS)[0][1], "赵铁军");
}

TEST(Mail, TheOnlineListStandsOverAMailBegunFromItUntilItIsClosed) {
    Game game{Account::member};
    const QString first = MapData::get().currBasePlayers.at(0).name;
    game.tap("MainUI/_onlineBase");
    EXPECT_EQ(game.get("_onlineList").areaOnStage().topLeft(), QPointF(450, 0));
    game.tap("_onlineList/_player0/writeMail");
    EXPECT_EQ(game.textOf("sendBox/_sender"), first);
    // The title field lies across the middle of the stage, where the list stands.
    const QPointF middle = game.get("sendBox/_title").areaOnStage().center();
    // The topmost node at the title's centre belongs to the list, so the list is drawn above the
    // form. That is why it is closed before the title is typed.
    EXPECT_TRUE(game.get("_onlineList").holds(Stage::get().root().nodeAt(middle)));
    game.shot("social/mail_under_online_list");
    game.tap("_onlineList/_player1/addFriend");
    game.tap("_onlineList/closeBtn");
    game.type("sendBox/_title", "问候");
    EXPECT_EQ(game.textOf("sendBox/_title"), "问候");
    game.shot("social/mail_from_online_list");
}

} // namespace
} // namespace velbor
