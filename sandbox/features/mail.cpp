// Mailboxes, and invented players who write back.

#include "sandbox/feature.h"
#include "sandbox/game/cast.h"

namespace velbor::sandbox {
namespace {

constexpr struct {
    const char* title;
    const char* body;
} samples[] = {
    {"今晚一起守城", "老战友：\n侦察兵回报，敌军正在渡口集结，今晚恐怕有一场硬仗。\n"
                     "我带骑兵从左翼包抄，请你多备些地雷，在正面拖住他们。弹药不够就开口，我这里还有富余。\n打完这一仗"
                     "，我请你喝酒！"},
    {"多谢援手", "昨天多亏你及时赶到，弟兄们都念着你的好。"},
    {"商队要出发了", "我的商行还有空车位，欢迎来跑一趟。"},
    {"竞技场见", "我新招了一员猛将，敢不敢来比试比试？"},
    {"布阵心得", "把耐打的放在前排，炮兵藏在后面，再在阵前埋好地雷。"},
    {"记得领军团福利", "每天都能领一次，别忘了。"},
};

struct Letter {
    int id = 0;
    QString sender{};
    QString title{};
    QString body{};
    QDateTime sent{};
    bool hasAttachment = false;
    bool isRead = false;
    /// Whether it has been in a list that went to the client.
    bool isListed = false;

    // Read or unread is 1 or 2, and an attachment adds 4: an unread letter with one is 6, a read
    // letter without is 1.
    int state() const { return (isRead ? 1 : 2) + (hasAttachment ? 4 : 0); }
};

Letter sampleLetter(World& world, int number) {
    const auto& sample = samples[number % std::size(samples)];
    // The result is used unchecked, so the twenty ids from firstInventedId on must belong to
    // existing players.
    const Player* writer = world.findPlayer(firstInventedId + number % 20);
    return {world.newId(), writer->name, sample.title, sample.body, world.now()};
}

struct Mailbox {
    explicit Mailbox(Player& player) {
        const int count = player.account == Account::veteran ? 12 : player.account == Account::member ? 3 : 0;
        for (int number = 0; number < count; ++number) {
            Letter& letter = letters.emplace_back(sampleLetter(player.world, number));
            // Each letter is 17,500 seconds older than the one before, which keeps the newest
            // first: number 0 is almost five hours old, number 11 about two and a half days.
            letter.sent = letter.sent.addSecs(-17'500 * (number + 1));
            // The first four stay unread, so a member's three are all new. Attachments fall on
            // numbers 1, 5 and 9.
            letter.isRead = number >= 4;
            letter.hasAttachment = number % 4 == 1;
        }
    }

    /// The newest first.
    std::deque<Letter> letters;
};

std::deque<Letter>& lettersOf(Player& player) {
    return player.state<Mailbox>().letters;
}

void deliver(Player& receiver, const Letter& letter) {
    lettersOf(receiver).push_front(letter);
    // Carries no content; the letter itself goes out with the next list request.
    receiver.send(CProtocol::MSG_RECV_A_MAIL);
}

void list(const Request& request) {
    Value rows = Value::array();
    // The exchange has to stand on the left, where it always runs. Behind the comparison it would
    // be skipped when the whole mailbox is opened, and the next request for new letters would send
    // the same ones again.
    for (Letter& letter : lettersOf(request.player))
        if (!std::exchange(letter.isListed, true) || request.id == CProtocol::MSG_OPEN_MAIL_SYS)
            rows.append(Value::array(
                {letter.id, letter.sender, letter.title, letter.sent.toString("yyyy-MM-dd HH:mm"), letter.state()}));
    request.reply(rows);
}

void read(const Request& request) {
    for (Letter& letter : lettersOf(request.player))
        if (request["mid"] == letter.id) {
            letter.isRead = true;
            request.reply(Value::object({{"mid", letter.id}, {"msg", letter.body}}));
        }
}

void erase(const Request& request) {
    Value erased = Value::array();
    // Only ids that removed a letter are sent back; an unknown id, or the second mention of one,
    // is left out.
    for (const Value& id : request["mails"].items())
        if (std::erase_if(lettersOf(request.player), [&](const Letter& letter) { return id == letter.id; }))
            erased.append(id);
    request.reply(Value::object({{"mails", erased}}));
}

void post(const Request& request) {
    World& world = request.world;
    Player* receiver = world.findPlayer(request["rname"].toString());
    request.reply(receiver ? 1 : 0);
    if (!receiver)
        return;
    const QString title = request["title"].toString();
    if (receiver->account != Account::invented)
        return deliver(*receiver, {world.newId(), request.player.name, title, request["msg"].toString(), world.now()});
    // This runs after post has returned, so the title and the receiver's pointer are copied, and
    // writer refers to the player and not to the request. Both players must still exist when the
    // five seconds are over.
    Clock::get().after(world, 5s, [&world, &writer = request.player, receiver, title] {
        deliver(writer, {world.newId(), receiver->name, "回：" + title, "来信收到，一切都好。战场上见！", world.now()});
    });
}

bool deliverSamples(Player& player, const QString& arguments) {
    // At most 100 letters at once. Zero or a negative number delivers nothing and returns false.
    const int count = std::min(toInt(arguments), 100);
    for (int number = 0; number < count; ++number)
        deliver(player, sampleLetter(player.world, number));
    return count > 0;
}

} // namespace

void installMail(World& world) {
    world.on(CProtocol::MSG_OPEN_MAIL_SYS, list);
    world.on(CProtocol::MSG_C2S_GET_NEW_MAILS, list);
    world.on(CProtocol::MSG_OPEN_A_MAIL, read);
    world.on(CProtocol::MSG_DELETE_MAILS, erase);
    world.on(CProtocol::MSG_MAIL_TO_USR, post);
    world.addCommand("/mail 数量", deliverSamples);
}

} // namespace velbor::sandbox
