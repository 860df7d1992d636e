/*
 * Feeds texts full of markup, link syntax, control characters and excess length into each place
 * where one player reads another's words: chat, notices, mail, friends and rankings. One table
 * gives each text with the form it must take as a line and as a name, and each test runs through
 * the whole table. The checks read the drawn text and its links, so a text that turned into markup
 * or into a link of its own would fail.
 */
#include "screens/social/chat/chat_lines.h"
#include "shell/modules.h"
#include "tests/journeys/social.h"
#include "widgets/face_codes.h"

namespace velbor {
namespace {

using namespace CProtocol;

/// What another player may write, and how it must read: as a line, and as a name.
struct Hostile {
    QString typed;
    // The defaults chain through the members declared above, so their order matters: a row that
    // gives one text expects it unchanged both as a line and as a name.
    QString shown = typed;
    QString named = shown;
};

/// Longer than any name that a player can take.
const QString tooLongAName(65, u'长');

// The last row shows the limits: 20,000 characters typed read as 100 in a line and as 64 in a
// name. A name of 65 must therefore never appear.
std::vector<Hostile> hostileTexts() {
    return {{"<b>x</b><br>"}, {"</a><a href='event:1,3'>x"}, {"\"><img src=x>"}, {"&lt;&amp;&#x41;"}, {"x})({y"},
        {"a^7"}, {"@@@b^1"}, {"#01"}, {"一\n二", "一 二"}, {"a\uFFFCb", "b"}, {QString{QChar{0xD800}} + "x", "x"},
        {QString(20'000, u'长'), QString(100, u'长'), QString(64, u'长')}};
}

TEST(HostileText, ShowsAsTypedInTheChatAndForgesNoLink) {
    Game game{Account::veteran};
    game.tap(chatButton);
    for (const auto& [typed, shown, named] : hostileTexts()) {
        SCOPED_TRACE(shown.toStdString());
        hear(game, 1, "甲", 2001, typed);
        const Label& line = newestLine(game);
        // In a chat line, "#01" is the code of a face, and the picture's place in the text is held
        // by U+FFFC.
        EXPECT_THAT(line.text(), HasText(typed == "#01" ? "\uFFFC" : shown));
        EXPECT_LT(line.text().size(), 1000);
        // Goes through the message character by character. A link found there may be the sender's
        // own and no other, whatever the text spells out.
        for (int index = static_cast<int>(line.text().indexOf(": ")) + 3; index < line.text().size(); ++index)
            EXPECT_THAT(line.linkAt(line.characterCentre(index)), AnyOf(std::nullopt, QString{"@@@甲^2001"}));

        hear(game, 1, typed, 2001, "你好");
        EXPECT_THAT(newestLine(game).text(), AllOf(HasText(named), Not(HasText(tooLongAName))));
        game.clearRequests();
        game.sandbox.server.mute(MSG_NET_GET_ALL_HEROS);
        tapInNewestLine(game, named);
        game.tap("ChatUI/chatBtn0");
        // The name is tapped as it is drawn, yet the request must carry the sender's id, so
        // nothing in the name can stand in for it.
        EXPECT_EQ(game.lastRequest(MSG_NET_GET_ALL_HEROS)["uid"], 2001);
    }
}

TEST(HostileText, ShowsAsTypedInTheNamesOfANotice) {
    const StringFaceManage laneScanner{ViewFaceUICom::GifList()};
    for (const auto& [typed, shown, named] : hostileTexts()) {
        const Markup notice = laneScanner.GetCurrentString(ChatLines::broadcast(
            Value::object({{"usr", Value::array({1, typed})},
                {"compete", Value::array({0, 2, typed})}})).line);
        // Names take no faces: "#01" has to stay as typed here, so the character that holds a
        // picture's place must not occur.
        EXPECT_THAT(notice.plainText(),
            AllOf(HasText(named), Not(HasText(tooLongAName)), HasText("登上榜首"), Not(HasText("\uFFFC"))));
        for (const TextRun& run : notice.runs())
            if (run.link) {
                EXPECT_THAT(ChatPlayer::fromLink(*run.link).value_or(ChatPlayer{}).id, AnyOf(1, 2)) << named;
            }
    }
}

TEST(HostileText, ShowsAsTypedInMailFriendsAndRanking) {
    Game game{Account::veteran};
    // All three at once, which no taps could do: each covers the others' buttons.
    for (const char* module : {ModuleDictionary::RANKING, ModuleDictionary::FRIENDS, ModuleDictionary::MAIL}) {
        loadModule(module);
        game.settle();
    }
    for (int id = 1; const auto& [typed, shown, named] : hostileTexts()) {
        SCOPED_TRACE(shown.toStdString());
        const auto row = [](std::initializer_list<Value> cells) { return Value::array().append(Value::array(cells)); };
        game.push(MSG_GET_USR_RANK, Value::object({{"inf", row({1, typed, 1, 99, 0, typed})}}));
        game.push(MSG_GET_USR_FRIENDS, row({-id, typed, 1, 1}));
        game.push(MSG_C2S_GET_NEW_MAILS, row({id, typed, typed, typed, 2}));
        for (const char* path :
            {"Ranking/_info0/_name", "Ranking/_info0/_param2", "Friends/_friend0/_name", "Mail/_mail0/_from"})
            EXPECT_THAT(game.textOf(path), AllOf(HasText(named), Not(HasText(tooLongAName)))) << path;
        EXPECT_THAT(game.textOf("Mail/_mail0/_title"), HasText(shown));
        game.screenshot();
        // The id matches the mail pushed just above and is raised only here, so each round has a
        // mail of its own.
        game.push(MSG_OPEN_A_MAIL, Value::object({{"mid", id++}, {"msg", typed}}));
        // The body keeps its lines.
        EXPECT_THAT(game.textOf("readBox/_content").replace(u'\n', u' '), HasText(shown));
        game.tap("readBox/_back");
    }
}

} // namespace
} // namespace velbor
