// The backpack: its pages, using and dropping a stack, and more room.

#include "sandbox/feature.h"
#include "sandbox/game/purchases.h"

namespace velbor::sandbox {
namespace {

// Shows the bag in pages and turns stacks into rewards. sendPage sends stacks keyed by their bag
// position, and use and drop take that position back together with the item id, so a request made
// from an outdated page is refused by holdsAt. What an item gives comes from ItemEffects, a table
// built from the item sheet; an item without an entry there cannot be used.
constexpr int stacksOnPage = 40;

/// What using an item gives, from the last two columns of the item sheet.
struct ItemEffects {
    ItemEffects() {
        // Rows whose effect rewardOf doesn't know are left out, so presence in rewards is also the
        // test for whether an item is usable.
        for (const auto& row : readSheet("allItems"))
            if (const auto reward = rewardOf(row.text(7), row.text(8).split(',')))
                rewards[row.toInt(0)] = *reward;
    }

    static std::optional<Reward> rewardOf(const QString& effect, const QStringList& numbers) {
        // Maps an effect word to the Reward member it fills, so a further effect with a single
        // number needs just an entry here.
        const std::map<QString, int Reward::*> figures{{"copper", &Reward::copper}, {"coupons", &Reward::coupons},
            {"merit", &Reward::merit}, {"stamina", &Reward::stamina}};
        Reward reward;
        if (figures.contains(effect))
            reward.*figures.at(effect) = toInt(numbers.front());
        else if (effect == "items")
            for (int index = 0; index + 1 < numbers.size(); index += 2)
                reward.items.push_back({toInt(numbers[index]), toInt(numbers[index + 1])});
        else
            return std::nullopt;
        return reward;
    }

    std::map<int, Reward> rewards;
};

void sendPage(const Request& request) {
    const Bag& bag = request.player.bag;
    const int tab = request["id"].toInt();
    std::vector<std::pair<int, Stack>> onTab;
    for (const auto& [position, stack] : bag.stacks())
        if (tab == Bag::all || tab == Bag::tabOf(stack.id))
            onTab.emplace_back(position, stack);

    // Rounds up: 40 stacks make one page, 41 make two. An empty tab has 0 pages but is still
    // answered as page 1, and the inner max keeps the upper bound of clamp from falling below the
    // lower one.
    const int pages = (static_cast<int>(onTab.size()) + stacksOnPage - 1) / stacksOnPage;
    const int page = std::clamp(request["page"].toInt(), 1, std::max(1, pages));
    Value stacks = Value::object();
    for (const auto& [position, stack] :
        onTab | std::views::drop((page - 1) * stacksOnPage) | std::views::take(stacksOnPage))
        stacks.set(str(position), Value::array({stack.id, stack.count}));
    // used and capacity describe the whole bag, whichever tab was asked for.
    request.reply(Value::object(
        {{"inf", stacks}, {"page", page}, {"total", pages}, {"num", Value::array({bag.used(), bag.capacity})}}));
}

// An empty position gives a null stack and thus false.
bool holdsAt(const Player& player, int position, int itemId) {
    const Stack* stack = player.bag.at(position);
    return stack && stack->id == itemId;
}

void use(const Request& request) {
    const int itemId = request["iid"].toInt();
    const auto& rewards = request.world.state<ItemEffects>().rewards;
    // contains must hold before rewards.at below, which throws on a missing key. The trade then
    // names the item by id, not by position.
    if (!holdsAt(request.player, request["pos"].toInt(), itemId) || !rewards.contains(itemId))
        return tell(request.player, "这件物品现在不能使用");
    if (const Reward& reward = rewards.at(itemId);
        tradeOrRefuse(request.player, {.items = {{itemId}}}, reward) && !reward.items.empty())
        showGains(request.player, reward.items);
}

/// [tab, position, item id, count]
void drop(const Request& request) {
    const int position = request.content[1].toInt();
    // The id is compared first, so removeAt doesn't run on a stack other than the one the player
    // saw. A successful drop sends no answer from here.
    if (!holdsAt(request.player, position, request.content[2].toInt()) ||
        !request.player.bag.removeAt(position, request.content[3].toInt()))
        tell(request.player, "背包里没有这件物品");
}

void expand(const Request& request) {
    int& capacity = request.player.bag.capacity;
    // The price is worked out from the capacity before the step: 50 gold at 32, 80 at 40 and 500
    // for the last step from 152 to 160.
    if (enlarge(request.player, capacity, {.step = 8, .most = 160, .gold = 50 + 30 * ((capacity - 32) / 8)}))
        request.reply(capacity);
}

} // namespace

void installBackpack(World& world) {
    world.on(CProtocol::MSG_NET_USER_ITEMS, sendPage);
    world.on(CProtocol::MSG_NET_USE_ITEM, use);
    world.on(CProtocol::MSG_DROP_USR_ITEM, drop);
    world.on(CProtocol::MSG_ADD_BAG_SIZE, expand);
}

} // namespace velbor::sandbox
