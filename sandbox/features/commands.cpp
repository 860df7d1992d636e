// Chat commands for what only a server can start.

#include "sandbox/feature.h"

namespace velbor::sandbox {
namespace {

/// The blank-separated whole numbers of a text; none if anything else stands among them.
std::vector<int> numbersIn(const QString& text) {
    std::vector<int> numbers;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
        // One bad word discards the numbers before it as well, so "5 x" looks to the callers just
        // like an empty text.
        if (!isInteger(word))
            return {};
        numbers.push_back(toInt(word));
    }
    return numbers;
}

bool changeLevel(Player& player, const QString& arguments) {
    if (!isInteger(arguments))
        return false;
    setLevel(player, toInt(arguments));
    return true;
}

bool changeClock(Player& player, const QString& arguments) {
    const QTime time = QTime::fromString(arguments, "H:mm");
    if (time.isValid())
        player.world.skipTo(time);
    return time.isValid();
}

bool pushMessage(Player& player, const QString& arguments) {
    const QString id = arguments.section(' ', 0, 0);
    // Takes everything after the first blank, so the JSON may contain blanks itself.
    const QString json = arguments.section(' ', 1);
    // Without JSON an empty object is sent; JSON that does not parse leaves no content and fails
    // the command.
    const auto content = json.isEmpty() ? Value::object() : Value::parse(json.toStdString());
    if (!isInteger(id) || !content)
        return false;
    player.send(toInt(id), *content);
    return true;
}

bool giveItem(Player& player, const QString& arguments) {
    const auto numbers = numbersIn(arguments);
    if (numbers.empty() || !player.world.catalogue.item(numbers[0]))
        return false;
    const Stack items{numbers[0], numbers.size() > 1 ? numbers[1] : 1};
    // A refused grant does not fail the command: the result tells only whether the arguments made
    // sense.
    if (items.count > 0 && grantOrRefuse(player, {.items = {items}}))
        showGains(player, {items});
    return items.count > 0;
}

bool setMoney(Player& player, const QString& arguments) {
    auto amounts = numbersIn(arguments);
    if (amounts.empty() || std::ranges::min(amounts) < 0)
        return false;
    // The last amount stands for those left out: "5" sets 5, 5, 5 and "5 7" sets 5, 7, 7. Numbers
    // after the third are dropped.
    amounts.resize(3, amounts.back());
    // The grant takes differences, which may be negative: going from 100 gold to 30 grants -70.
    return grant(player, {.gold = amounts[0] - player.gold,
                             .coupons = amounts[1] - player.coupons,
                             .copper = amounts[2] - player.copper});
}

bool askQuestion(Player& player, const QString& question) {
    if (!question.isEmpty())
        ask(player, question, [&player] { tell(player, "已收到你的确认"); });
    return !question.isEmpty();
}

} // namespace

void installCommands(World& world) {
    world.addCommand("/level 等级", changeLevel);
    world.addCommand("/clock 13:05", changeClock);
    world.addCommand("/push 消息号 JSON", pushMessage);
    world.addCommand("/ask 问题", askQuestion);
    world.addCommand("/give 物品号 数量", giveItem);
    world.addCommand("/money 元宝 礼券 铜币", setMoney);
}

} // namespace velbor::sandbox
