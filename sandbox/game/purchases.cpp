/*
 * Prices and sells what the purchase dialogs offer: shorter countdowns, more room, use-item offers
 * and shop goods. A feature hands over a description of its countdown, and two message handlers
 * then quote and sell from one table and one price formula, so the quote and the charge follow the
 * same rule. Payment goes through the wealth functions, and the state that was bought changes only
 * after they succeed.
 */
#include "sandbox/game/purchases.h"

#include "core/text.h"
#include "sandbox/game/dialogs.h"

#include <array>
#include <limits>

namespace velbor::sandbox {
namespace {

constexpr int shopMarkUp = 3;
constexpr int firstWeapon = 30000;

constexpr int hour = 3600;
/// What each option of the speed-up dialog takes off; the last takes all.
constexpr std::array secondsSaved{hour / 2, hour, 3 * hour, 8 * hour, std::numeric_limits<int>::max()};
constexpr int secondsForOneGold = 600;

int listedPrice(const Catalogue& catalogue, int itemId) {
    const ItemKind* item = catalogue.item(itemId);
    return item ? item->sellPrice : 0;
}

// A missing countdown and one that has run out both give 0, so callers need a single test.
int secondsUntil(const World& world, const std::int64_t* deadline) {
    return deadline ? std::max(0, truncated(*deadline - world.seconds())) : 0;
}

/// Only time that is really saved is paid for.
int speedupPrice(int saved, int left) {
    // Rounds up to whole units: with 700 seconds left, the 1800-second option costs (700 - 1) /
    // 600 + 1 = 2.
    return left == 0 ? 0 : (std::min(saved, left) - 1) / secondsForOneGold + 1;
}

void quoteSpeedup(const Request& request, const Speedup& speedup) {
    const int left = secondsUntil(request.world, speedup.deadline(request));
    Value prices = Value::array();
    for (const int saved : secondsSaved)
        prices.append(speedupPrice(saved, left));
    request.reply(Value{request.content}.set("need", prices).set("left", left));
}

void sellSpeedup(const Request& request, const Speedup& speedup) {
    std::int64_t* deadline = speedup.deadline(request);
    const int left = secondsUntil(request.world, deadline);
    const int option = request["id"].toInt();
    // The option counts from 1, in the order of the quoted prices, and is checked before it
    // becomes an index.
    if (left == 0 || option < 1 || option > std::ssize(secondsSaved))
        return tell(request.player, "没有可以加速的时间");
    // Capped so that the deadline doesn't move past the present: the last option with 700 seconds
    // left saves just 700.
    const int saved = std::min(secondsSaved[option - 1], left);
    if (!payOrRefuse(request.player, premiumPrice(request["type"].toInt(), speedupPrice(saved, left))))
        return;
    *deadline -= saved;
    request.reply(Value{request.content}.set("left", left - saved));
    if (speedup.onShortened)
        speedup.onShortened(request);
}

} // namespace

Price premiumPrice(int payType, int amount) {
    // The -1 makes shortfall refuse an unknown code; a 0 would let it through for free.
    return payType == 2 ? Price{.coupons = amount} : Price{.gold = payType == 1 ? amount : -1};
}

int sellingPrice(const Catalogue& catalogue, int itemId) {
    if (!catalogue.equipment(itemId))
        return listedPrice(catalogue, itemId);
    // The client shows this same sum before the sale.
    const double n = strengtheningOf(itemId) + 1;
    // Without strengthening n is 1 and the bracket gives 21.13, so the sum is 821, or 863 from
    // firstWeapon on.
    const int weight = itemId >= firstWeapon ? 3 : 1;
    return truncated(800 + weight * (0.13 * n * n * n * n + n * n * n + 3 * n * n + 17 * n));
}

int shopPrice(const Catalogue& catalogue, int itemId) {
    // An ordinary item listed at 10 costs 10 + 3 * 10 = 40.
    return sellingPrice(catalogue, itemId) + shopMarkUp * listedPrice(catalogue, itemId);
}

Value bookOffer(const Player& player, int book, const std::vector<int>& after, const std::vector<int>& before) {
    Value offer = Value::arrayOf(before).append(book).append(player.bag.count(book));
    for (const int number : after)
        offer.append(number);
    return offer;
}

bool spendBook(Player& player, int book) {
    // The silent pay is used so that the refusal can name the book.
    if (pay(player, {.items = {{book}}}))
        return true;
    tell(player, "没有" + player.world.catalogue.nameOf(book));
    return false;
}

bool enlarge(Player& player, int& size, const Capacity& capacity) {
    // A whole step must fit: 45 with a step of 10 and a limit of 50 is refused before any charge.
    if (size + capacity.step > capacity.most) {
        tell(player, "已经扩充到上限了");
        return false;
    }
    if (!payOrRefuse(player, {.gold = capacity.gold}))
        return false;
    size += capacity.step;
    return true;
}

void offerSpeedup(World& world, const Speedup& speedup) {
    // Both handlers keep their own copy, so the caller's Speedup may be a temporary.
    world.on(speedup.offer, [speedup](const Request& request) { quoteSpeedup(request, speedup); });
    world.on(speedup.purchase, [speedup](const Request& request) { sellSpeedup(request, speedup); });
}

} // namespace velbor::sandbox
