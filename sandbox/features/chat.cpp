// Chat lines and the commands among them, announcements, broadcasts, and the talk of invented players.

#include "sandbox/feature.h"
#include "sandbox/game/cast.h"

namespace velbor::sandbox {
namespace {

// Delivers chat by testing every player against hears, which decides by channel who gets a line. A
// typed line passes takeLine, which tries it as a command first and speaks it otherwise. Invented
// players talk through the same say: passMinute runs their script once a minute, answerSoon
// replies to whispers and chatter pours out many lines at once. The counters in Scripts are shared
// by the whole world, so the scripts move on regardless of who triggers them.
enum Channel { everyone = 1, sameMap = 2, sameGroup = 3, whisper = 4 };

constexpr const char* smallTalk[] = {"有没有一起打副本的？#27", "刚在酒馆招到一员猛将 #18", "强化又失败了 #10",
    "商队跑一趟，铜币赚不少 #07", "军团招人，天天有福利 #28", "出战前记得埋好地雷 #32", "体力用完了，明天再战 #14"};
constexpr const char* answers[] = {"收到！#26", "好啊，算我一个 #02", "正在打仗，回头细聊 #25", "有道理 #30"};
constexpr const char* deedKinds[] = {"hero", "team", "enemy", "vip", "bill", "compete", "boss"};

/// Where the invented players are in their scripts.
struct Scripts {
    std::size_t minutes = 0;
    // Counts across all whispers, so the answers take turns between players instead of starting
    // anew for each.
    std::size_t answersGiven = 0;
};

bool hears(const Player& listener, const Player& speaker, int channel, const Player* receiver) {
    switch (channel) {
    case sameMap:
        return listener.map == speaker.map;
    case sameGroup:
        // Players outside a group share the value noGroup, so without the second test they would
        // hear each other as one group.
        return listener.groupId == speaker.groupId && speaker.groupId != Player::noGroup;
    case whisper:
        return &listener == &speaker || &listener == receiver;
    default:
        // An unknown channel number reaches nobody.
        return channel == everyone;
    }
}

void say(const Player& speaker, int channel, const QString& words, const Player* receiver = nullptr) {
    const Value line = Value::object({{"cid", channel}, {"msg", words}, {"n", Value::array({speaker.name, speaker.id})},
        {"rn", receiver ? receiver->name : QString{}}});
    for (Player* listener : speaker.world.players())
        if (hears(*listener, speaker, channel, receiver))
            listener->send(CProtocol::CHAT_SVR_BROADCAST, line);
}

void answerSoon(const Player& invented, const Player& player) {
    World& world = player.world;
    // The lambda holds references and runs two seconds later, so the world and both players must
    // still exist then.
    Clock::get().after(world, 2s,
        [&] { say(invented, whisper, answers[world.state<Scripts>().answersGiven++ % std::size(answers)], &player); });
}

void takeLine(const Request& request) {
    const QString words = request["msg"].toString();
    // A line taken as a command is not spoken and doesn't count as a chat deed.
    if (request.world.runCommand(request.player, words))
        return;
    const int channel = request["cid"].toInt();
    const Player* receiver = channel == whisper ? request.world.findPlayer(request["n"].toString()) : nullptr;
    // The receiver is tested before anything is said, so a whisper to an absent or unknown name
    // isn't echoed to its speaker either.
    if (channel == whisper && !(receiver && receiver->online))
        return tell(request.player, "对方不在线");
    say(request.player, channel, words, receiver);
    request.world.raise(request.player, DeedDone{DeedDone::chatted});
    if (receiver && receiver->account == Account::invented)
        answerSoon(*receiver, request.player);
}

/// What a broadcast of that kind tells of the player; absent for a kind that there is not.
Value deedOf(const Player& player, const QString& kind) {
    constexpr int prizeId = 14052;
    // The item and the first invented player are dereferenced unchecked, so both must exist in the
    // world's data.
    const QString prize = player.world.catalogue.item(prizeId)->name;
    const Player& rival = *player.world.findPlayer(firstInventedId);
    Value deeds = Value::object({{"team", Value::array({"敌军运输队", prize, prizeId})}, {"enemy", "敌军先锋营"},
        {"vip", Value::array({prize, prizeId})}, {"bill", 1}, {"compete", Value::array({0, rival.id, rival.name})},
        {"boss", 1}});
    // Without a hero the key stays unset, so the kind "hero" counts as absent and broadcastDeed
    // returns false for such a player.
    if (!player.heroes.empty()) {
        const Hero& hero = player.heroes.front();
        deeds.set("hero", Value::array({hero.id, hero.name, hero.grade}));
    }
    return deeds[kind];
}

bool broadcastDeed(Player& player, const QString& kind) {
    const Value deed = deedOf(player, kind);
    if (deed.isPresent())
        player.world.sendToAll(CProtocol::MSG_BROADCAST_AD,
            Value::object({{"usr", Value::array({player.id, player.name})}, {kind, deed}}));
    return deed.isPresent();
}

void announce(World& world, const QString& words) {
    world.sendToAll(CProtocol::CHAT_SVR_AD, Value::object({{"msg", words}}));
}

/// A line every minute, a broadcast every fifth and an announcement every twelfth.
void passMinute(World& world) {
    // Incremented before use, so the first minute is 1 and the broadcast and announcement don't
    // both fire at the start.
    const std::size_t minute = ++world.state<Scripts>().minutes;
    // As 7 and 20 share no factor, twenty minutes bring twenty different speakers: offsets 8, 15,
    // 2 and so on. The first invented player is left out; deedOf names that one as the rival.
    Player& speaker = *world.findPlayer(firstInventedId + 1 + static_cast<int>(minute * 7 % 20));
    if (speaker.online)
        say(speaker, everyone, smallTalk[minute % std::size(smallTalk)]);
    if (minute % 5 == 0)
        broadcastDeed(speaker, deedKinds[minute % std::size(deedKinds)]);
    if (minute % 12 == 0)
        announce(world, "<font color='#00ff51'>【公告】</font>适度游戏益脑，久坐记得起身活动 #28");
}

/// So many lines of the invented players at once, a broadcast among every tenth: what a busy server pours out.
bool chatter(Player& player, const QString& count) {
    constexpr int mostInABurst = 100'000;
    // Checked before the first line goes out, so a bad count sends nothing.
    if (!isInteger(count) || toInt(count) < 1 || toInt(count) > mostInABurst)
        return false;
    World& world = player.world;
    for (int line = 0; line < toInt(count); ++line) {
        Player& speaker = *world.findPlayer(firstInventedId + 1 + line % 20);
        say(speaker, line % 3 == 0 ? sameMap : everyone,
            QString{smallTalk[line % std::size(smallTalk)]} + " " + QString::number(line + 1));
        if (line % 10 == 9)
            broadcastDeed(speaker, deedKinds[line / 10 % std::size(deedKinds)]);
    }
    return true;
}

} // namespace

void installChat(World& world) {
    world.on(CProtocol::CHAT_SVR_BROADCAST, takeLine);
    world.addCommand("/broadcast hero|team|enemy|vip|bill|compete|boss", broadcastDeed);
    world.addCommand("/chatter 行数", chatter);
    world.addCommand("/announce 内容", [](Player& player, const QString& words) {
        if (!words.isEmpty())
            announce(player.world, words);
        return !words.isEmpty();
    });
    // The timer is registered with the world, whose reference the callback keeps for its repeated
    // calls.
    Clock::get().every(world, 1min, [&world] { passMinute(world); });
}

} // namespace velbor::sandbox
