/*
 * Every purchase and sale is checked against the catalogue or the bag before anything changes, so
 * what the client sends is only a claim. Both ways of buying end in deliver, which trades the
 * price for the items and reports the deed only when that succeeds. A quick buy takes two
 * requests: one quotes what is missing, the other brings a list that is checked and priced afresh,
 * so nothing is remembered between them.
 */
#include "sandbox/feature.h"
#include "sandbox/game/purchases.h"

#include <algorithm>

// Buying from an NPC's shop, selling, and the quick buy of what an action lacks.
namespace velbor::sandbox {
namespace {

constexpr int mostAtOnce = 9999;
constexpr int copperForOneGold = 80;
constexpr int vipTenths = 9;
constexpr int copperPayType = 3;

// A shop price of 0 marks an item that is not sold here. The lower bound on the count matters too:
// a negative count would make the price negative.
bool isOnSale(const Catalogue& catalogue, const Stack& items) {
    return items.count >= 1 && items.count <= mostAtOnce && strengtheningOf(items.id) == 0 &&
           shopPrice(catalogue, items.id) > 0;
}

// The empty list needs its own test, since all_of accepts it and a Quote for it would still ask (0
// - 1) / 80 + 1 = 1 gold.
bool areOnSale(const Catalogue& catalogue, const Stacks& items) {
    return !items.empty() && std::ranges::all_of(items, [&](const Stack& each) { return isOnSale(catalogue, each); });
}

// The factor 1.0 moves the product into double, so that a large count of a dear item cannot
// overflow an int.
double copperFor(const Catalogue& catalogue, const Stacks& items) {
    double sum = 0;
    for (const Stack& each : items)
        sum += 1.0 * each.count * shopPrice(catalogue, each.id);
    return sum;
}

bool deliver(Player& player, const Price& price, const Stacks& items) {
    if (!tradeOrRefuse(player, price, {.items = items}))
        return false;
    player.world.raise(player, DeedDone{DeedDone::itemBought});
    return true;
}

void buy(const Request& request) {
    const Stacks items{{request["id"].toInt(), request["num"].toInt()}};
    if (!areOnSale(request.world.catalogue, items))
        return tell(request.player, "没有这件商品");
    // With VIP time left, 250 copper becomes 225. Quick buys do not get this discount.
    const int tenths = request.player.vipSecondsLeft() > 0 ? vipTenths : 10;
    if (deliver(request.player, {.copper = truncated(copperFor(request.world.catalogue, items) * tenths / 10)}, items))
        showGains(request.player, items);
}

void sell(const Request& request) {
    const int position = request["pos"].toInt();
    const Stack sold{request["iid"].toInt(), request["num"].toInt()};
    const Stack* held = request.player.bag.at(position);
    const bool isHeld = held && held->id == sold.id && sold.count >= 1 && sold.count <= held->count;
    // The client takes the count off its slot when it hears this, so the bag's new state has to come afterwards.
    request.reply(isHeld ? 1 : 0);
    if (!isHeld)
        return;
    // The payment is worked out from sold rather than held, which points into the bag that is
    // changed here.
    request.player.bag.removeAt(position, sold.count);
    grant(request.player, {.copper = truncated(1.0 * sold.count * sellingPrice(request.world.catalogue, sold.id))});
}

/// What a quick buy costs: so much gold, or as many coupons; mine materials are also sold for copper.
struct Quote {
    // Gold is the copper price divided by 80 and rounded up: 80 copper makes 1 gold, 81 makes 2.
    Quote(const Catalogue& catalogue, const Stacks& items)
        : copper(truncated(copperFor(catalogue, items))),
          gold((copper - 1) / copperForOneGold + 1),
          takesCopper(std::ranges::all_of(items, isMineMaterial, &Stack::id)) {}

    Price in(int payType) const {
        return payType == copperPayType && takesCopper ? Price{.copper = copper} : premiumPrice(payType, gold);
    }

    // Must stay declared before gold, whose initializer reads it.
    int copper;
    int gold;
    bool takesCopper;
};

Value pairsOf(const Stacks& items) {
    Value pairs = Value::array();
    for (const Stack& each : items)
        pairs.append(Value::array({each.id, each.count}));
    return pairs;
}

void quoteQuickBuy(const Request& request) {
    const Stack wanted{request["id"].toInt(), std::clamp(request["num"].toInt(), 1, mostAtOnce)};
    Stacks missing{wanted};
    request.world.raise(request.player, QuickBuyAsked{wanted, missing});
    // Refuses an empty list as well, so a request that lacks nothing gets no offer.
    if (!areOnSale(request.world.catalogue, missing))
        return tell(request.player, "没有需要购买的物品");
    const Quote quote{request.world.catalogue, missing};
    Value offer = Value::object({{"items", pairsOf(missing)}, {"yy", quote.gold}, {"lj", quote.gold}});
    if (quote.takesCopper)
        offer.set("tb", quote.copper);
    request.reply(offer);
}

void quickBuy(const Request& request) {
    Stacks items;
    for (const Value& pair : request["items"].items())
        items.push_back({pair[0].toInt(), pair[1].toInt()});
    if (!areOnSale(request.world.catalogue, items))
        return tell(request.player, "没有这件商品");
    if (deliver(request.player, Quote{request.world.catalogue, items}.in(request["type"].toInt()), items))
        request.reply(pairsOf(items));
}

} // namespace

void installItemTrade(World& world) {
    world.on(CProtocol::MSG_NET_BUY, buy);
    world.on(CProtocol::MSG_NET_SSELL, sell);
    world.on(CProtocol::MSG_GET_SELECT_ITEM_NEED, quoteQuickBuy);
    world.on(CProtocol::MSG_BUY_ITEMS, quickBuy);
}

} // namespace velbor::sandbox
