/*
 * Builds the markup of chat lines from wire values, and turns players and things into link strings
 * and back. Small helpers colour and link one name each; head(), heroShow() and broadcast() join
 * them with numbered sentences from the text bundle. broadcast() walks a table that pairs a
 * message key with the function that words it. A link written here is read again by fromLink()
 * when the player taps it, so both directions must keep the same form.
 */
#include "screens/social/chat/chat_lines.h"

#include "data/game_const_data.h"
#include "data/items/item_data.h"
#include "data/wire_name.h"
#include "screens/social/social_parts.h"
#include "shell/bundle.h"
#include "widgets/face_codes.h"

namespace velbor {
namespace {

constexpr Bundle text{"ChatUI"};
// Tells a name link from an "id,kind" link, so it must begin the one and never the other.
constexpr QStringView playerMark = u"@@@";

constexpr Rgb yellow = 0xFFFF00;
constexpr Rgb green = 0x00FF00;
constexpr Rgb red = 0xFF0000;

struct ChannelLook {
    const char* tag;
    Rgb inChat;
    Rgb inHeroShow;
};

/// A channel that the client does not know looks like the world's.
const ChannelLook& lookOf(int channel) {
    // The entries stand in the order of the channel numbers from world to whisper, as lookOf()
    // indexes by channel - 1: armyGroup, 3, takes the third.
    static constexpr ChannelLook looks[] = {{"ChatUI_AS27", 0xFFFFFF, 0xFFFFFF}, {"ChatUI_AS28", 0xF3610E, 0xF3610E},
        {"ChatUI_AS29", 0x53BB51, 0xFA0000}, {"ChatUI_AS30", 0xA603F2, 0xA603F2}};
    return looks[ChatChannel::hasOwnView(channel) ? channel - 1 : 0];
}

Markup sentence(int number) {
    return text("ChatUI_AS" + str(number));
}

// Names from the wire pass through here before they join markup, so that they are shown as text.
Markup outside(const QString& words) {
    return StringFaceManage::literal(oneLine(words));
}

Markup tagOf(int channel) {
    return Markup{text(lookOf(channel).tag) + " "}.coloured(lookOf(channel).inChat);
}

// The words in `after` share the colour and the link but not the underline, so a tap on the colon
// counts as one on the name.
Markup playerLink(const ChatPlayer& player, const Markup& after = {}) {
    return (outside(player.name).underlined() + after).coloured(yellow).linked(player.link());
}

Markup heroLink(int id, const QString& name, int grade) {
    return outside("[" + name + "]")
        .coloured(GameConstData::heroColour(grade))
        .linked(ChatThing{id, ChatThing::hero}.link());
}

// The last digit of an item's id is its grade: 34700 has grade 0.
Markup itemLink(int id, const QString& name) {
    return outside("[" + name + "]")
        .coloured(GameConstData::gradeColour(id % 10))
        .linked(ChatThing{id, ChatThing::item}.link());
}

// The value holds id, name and grade. Each grade has a pair of sentences around the hero: grade 6
// takes 6 and 7, and a grade other than 5, 6 or 7 takes 10 and 11.
Markup heroRecruited(const Value& hero) {
    const int grade = hero[2].toInt();
    const int opening = grade == 5 ? 4 : grade == 6 ? 6 : grade == 7 ? 8 : 10;
    return sentence(opening) + heroLink(hero[0].toInt(), hero[1].toString(), grade) + sentence(opening + 1);
}

Markup teamSpoils(const Value& team) {
    return sentence(12) + outside(team[0].toString()).coloured(green) + sentence(13) +
           itemLink(team[2].toInt(), team[1].toString());
}

Markup enemyBeaten(const Value& enemy) {
    return sentence(14) + outside(enemy.toString()).coloured(green) + sentence(15);
}

Markup vipGift(const Value& item) {
    return sentence(16) + itemLink(item[1].toInt(), item[0].toString()) + sentence(17);
}

Markup firstTopUp(const Value&) {
    constexpr ChatThing giftSword{34700, ChatThing::item};
    return sentence(18) + sentence(19).coloured(0xF3610E).linked(giftSword.link()) + sentence(20);
}

Markup arenaWon(const Value& loser) {
    return sentence(21) + playerLink({wireName(loser[2]), loser[1].toInt()}) + sentence(22);
}

// An item without data gives empty markup, which broadcast() takes as no news.
Markup copyCleared(const Value& copy) {
    const int itemId = GameConstData::HeroCopyItem(copy.toInt());
    const ItemInfo* reward = ItemData::get().getItemInfo(itemId);
    if (!reward)
        return {};
    return sentence(23) + GameConstData::HeroCopyName(copy.toInt()) + sentence(23) + itemLink(itemId, reward->name);
}

// The order of the table is the order in which the news is joined when one message holds several
// keys.
constexpr struct {
    const char* key;
    Markup (*tell)(const Value&);
    bool isNotice;
} broadcastKinds[] = {{"hero", heroRecruited, false}, {"team", teamSpoils, false}, {"enemy", enemyBeaten, false},
    {"vip", vipGift, false}, {"bill", firstTopUp, true}, {"compete", arenaWon, true}, {"boss", copyCleared, true}};

} // namespace

std::optional<ChatPlayer> ChatPlayer::fromLink(const QString& link) {
    if (!link.startsWith(playerMark))
        return std::nullopt;
    // The last "^", since a name may hold one too.
    const QString rest = link.mid(playerMark.size());
    // Everything before the last "^" is the name: "@@@a^b^7" gives the name "a^b" and the id 7.
    return ChatPlayer{rest.section(u'^', 0, -2), toInt(rest.section(u'^', -1))};
}

QString ChatPlayer::link() const {
    return playerMark.toString() + name + "^" + str(id);
}

ChatThing ChatThing::fromLink(const QString& link) {
    return {toInt(link.section(u',', 0, 0)), toInt(link.section(u',', 1, 1))};
}

QString ChatThing::link() const {
    return str(id) + "," + str(kind);
}

Markup ChatLines::welcome() {
    return sentence(0).coloured(yellow);
}

Markup ChatLines::head(int channel, const ChatPlayer& sender) {
    if (channel == ChatChannel::whisper)
        return tagOf(channel) + playerLink(sender) + sentence(31);
    return tagOf(channel) + playerLink(sender, ": ");
}

Markup ChatLines::whisperEchoHead(const ChatPlayer& receiver) {
    return tagOf(ChatChannel::whisper) + sentence(32) + playerLink(receiver) + sentence(33);
}

// Here the hero comes as name, id, grade, whereas heroRecruited() reads id, name, grade.
Markup ChatLines::heroShow(const Value& content) {
    const ChannelLook& look = lookOf(content["cid"].toInt());
    const Value player = content["n"];
    const Value hero = content["hero"];
    return Markup{text(look.tag)}.coloured(look.inHeroShow) +
           playerLink({wireName(player[0]), player[1].toInt()}, Markup{":"}.underlined()) + "  " +
           heroLink(hero[1].toInt(), hero[0].toString(), hero[2].toInt());
}

ChatBroadcast ChatLines::broadcast(const Value& content) {
    const Value player = content["usr"];
    ChatBroadcast result{sentence(3).coloured(red) + playerLink({wireName(player[1]), player[0].toInt()})};
    for (const auto& kind : broadcastKinds) {
        const Markup news = content.has(kind.key) ? kind.tell(content[kind.key]) : Markup{};
        result.line += news;
        // A notice kind counts only if it gave words, so a cleared copy whose reward is unknown
        // does not scroll by itself.
        result.isNotice |= kind.isNotice && !news.isEmpty();
    }
    return result;
}

} // namespace velbor
