// Stamina comes back with time, and can be bought: the day's first purchase is free, each further one costs more.

#include "sandbox/feature.h"
#include "sandbox/game/rewards.h"

namespace velbor::sandbox {
namespace {

constexpr int purchasesPerDay = 6;
constexpr int priceStep = 20;
constexpr int staminaBought = 40;
constexpr auto recoveryInterval = 30min;
/// The share that the role card's tip promises.
constexpr int staminaRecovered = Player::maxStamina / 20;

struct StaminaPurchases {
    int count = 0;
};

int& purchasesToday(Player& player) {
    return ofToday<StaminaPurchases>(player).count;
}

void buyStamina(const Request& request) {
    Player& player = request.player;
    int& count = purchasesToday(player);
    if (count >= purchasesPerDay)
        tell(player, "今日购买体力的次数已用完");
    else if (player.stamina >= Player::maxStamina)
        tell(player, "体力已满，无需购买");
    else if (tradeOrRefuse(player, {.gold = count * priceStep}, {.stamina = staminaBought}))
        ++count;
}

void recover(World& world) {
    for (Player* player : world.players())
        if (player->stamina < Player::maxStamina)
            grant(*player, {.stamina = staminaRecovered});
}

} // namespace

void installStamina(World& world) {
    Clock::get().every(world, recoveryInterval, [&world] { recover(world); });
    world.on(
        CProtocol::MSG_GET_BUY_TL_TIME, [](const Request& request) { request.reply(purchasesToday(request.player)); });
    world.on(CProtocol::MSG_BUY_USR_BUY_TL, buyStamina);
}

} // namespace velbor::sandbox
