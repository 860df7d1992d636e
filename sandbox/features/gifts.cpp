// The main screen's gifts: for staying online, for logging in, for the first top-up, for a code and for VIPs.

#include "sandbox/feature.h"
#include "sandbox/game/rewards.h"

#include <set>

namespace velbor::sandbox {
namespace {

using namespace CProtocol;

// Hands out the gifts and remembers which are gone. What comes back each day is kept in
// GiftsToday, and what lasts, such as the place in the login week, used codes and the newcomer
// gift, in GiftRecord. A login moves the week on by countLogin and starts the wait for the next
// online gift. The handlers mark a gift as taken only after a successful handover, apart from the
// online gift, which is counted as it is granted.
constexpr int onlineGiftsPerDay = 3;
// In seconds. The waits grow with the gifts taken that day: 600, 1200, then 1800.
constexpr int onlineWaitStep = 10 * 60;

// One entry per login day, the first at index 0. The number of entries also sets the length of the
// cycle in countLogin.
const Stacks loginGifts[] = {
    {{17050, 1}, {14050, 5}, {16000, 1}},
    {{17051, 1}, {14050, 5}, {16000, 2}, {17001, 1}},
    {{17051, 2}, {14050, 10}, {16000, 3}, {17001, 2}, {17021, 1}},
    {{17051, 3}, {14050, 10}, {16000, 4}, {17001, 3}, {17020, 3}, {14101, 1}},
    {{17051, 4}, {14050, 15}, {16000, 5}, {17001, 4}, {17021, 2}, {14101, 2}},
    {{17051, 5}, {14050, 15}, {16000, 6}, {17001, 5}, {17020, 5}, {14101, 3}},
    {{17051, 6}, {14050, 20}, {16000, 7}, {17001, 6}, {17021, 3}, {14101, 4}},
};

const std::map<QString, Stacks> giftCodes = {{"VELBOR", {{17051, 2}, {14050, 10}}}, {"Victory1945", {{17022, 3}}}};

struct GiftsToday {
    bool hasLoggedIn = false;
    int onlineGiftsTaken = 0;
    bool hasLoginGift = false;
    bool hasVipReward = false;
    bool hasPlatformGift = false;
};

struct GiftRecord {
    // Starts one short of the day to come, since the first login counted adds one: a veteran
    // begins on day 7, a member on day 3 and anyone else on day 1.
    explicit GiftRecord(Player& player)
        : loginDay(player.account == Account::veteran  ? 6
                   : player.account == Account::member ? 2
                                                       : 0) {}

    /// The latest login's place in the seven days, from 1.
    int loginDay;
    // On the clock of world.seconds(); 0 until the first wait starts.
    std::int64_t onlineGiftDueAt = 0;
    bool hasNewcomerGift = false;
    std::set<QString> usedCodes;
};

/// Gives the reward unless `isTaken` says that it was given before, and answers 1 or 0.
void handOnce(const Request& request, bool& isTaken, const Reward& reward) {
    // The order keeps a taken gift from being handed over twice, and a failed handover leaves it
    // open for another try.
    const bool isHanded = !isTaken && handOver(request.player, reward);
    isTaken |= isHanded;
    request.reply(int{isHanded});
}

void sendOnlineGift(Player& player) {
    // A due time that has passed is sent as 0, not as a negative wait.
    const auto wait = std::max<std::int64_t>(player.state<GiftRecord>().onlineGiftDueAt - player.world.seconds(), 0);
    player.send(MSG_GET_ON_LINE_REWARD,
        Value::object({{"inf", Value::array({wait, ofToday<GiftsToday>(player).onlineGiftsTaken})}}));
}

void startOnlineWait(Player& player) {
    // Counts from now, so each login starts the current wait afresh.
    const int wait = onlineWaitStep * (ofToday<GiftsToday>(player).onlineGiftsTaken + 1);
    player.state<GiftRecord>().onlineGiftDueAt = player.world.seconds() + wait;
    sendOnlineGift(player);
}

void takeOnlineGift(const Request& request) {
    Player& player = request.player;
    int& taken = ofToday<GiftsToday>(player).onlineGiftsTaken;
    // The client's countdown can be up to a tick ahead.
    if (taken >= onlineGiftsPerDay || player.world.seconds() + 1 < player.state<GiftRecord>().onlineGiftDueAt)
        return sendOnlineGift(player);
    // The count goes up within the grant, giving 20, 40 and 60 stamina, and startOnlineWait then
    // reads the new count for the longer wait.
    grant(player, {.stamina = 20 * ++taken});
    startOnlineWait(player);
}

void countLogin(Player& player, const LoginRecord& login) {
    auto& gifts = ofToday<GiftsToday>(player);
    int& day = player.state<GiftRecord>().loginDay;
    // Only the first login of a day moves the week on; after day 7 the remainder leads back to 1:
    // 7 % 7 + 1.
    if (!std::exchange(gifts.hasLoggedIn, true))
        day = day % static_cast<int>(std::size(loginGifts)) + 1;
    // Packs day and state into one number: on day 3 it is 31 while the gift is open and 32 once it
    // is taken.
    login.att.set("on", 10 * day + (gifts.hasLoginGift ? 2 : 1));
}

void takeLoginGift(const Request& request) {
    // loginDay can still be 0 before any login is counted; taking at least 1 keeps the index
    // within the list.
    const int day = std::max(request.player.state<GiftRecord>().loginDay, 1);
    handOnce(request, ofToday<GiftsToday>(request.player).hasLoginGift, {.items = loginGifts[day - 1]});
}

void takeFirstTopUpGift(const Request& request) {
    Player& player = request.player;
    // The handover is tried only in the state rewardReady, and the state moves on only if it
    // succeeds.
    const bool isHanded = player.firstTopUp == Player::rewardReady &&
                          handOver(player, {.items = {{17053, 2}, {14050, 20}, {14105, 5}, {34700, 1}}});
    if (isHanded)
        player.firstTopUp = Player::rewardTaken;
    request.reply(int{isHanded});
}

void redeemCode(const Request& request) {
    // The numbers are the answers to the client: 1 for redeemed, then 2 to 4 for the refusals in
    // this order.
    enum Verdict { redeemed = 1, unknown, used, noRoom };
    auto& usedCodes = request.player.state<GiftRecord>().usedCodes;
    const auto code = giftCodes.find(request["sn"].toString());
    if (code == giftCodes.end())
        return request.reply(int{unknown});
    if (usedCodes.contains(code->first))
        return request.reply(int{used});
    // The code is recorded only after the grant, so a player without room can use it later.
    if (!grant(request.player, {.items = code->second}))
        return request.reply(int{noRoom});
    usedCodes.insert(code->first);
    showGains(request.player, code->second);
    request.reply(int{redeemed});
}

/// Both VIP requests are answered by whether today's reward has been taken.
void sendVipState(const Request& request) {
    request.player.send(MSG_TAKE_VIP_ITEM, int{ofToday<GiftsToday>(request.player).hasVipReward});
}

void takeVipReward(const Request& request) {
    bool& isTaken = ofToday<GiftsToday>(request.player).hasVipReward;
    // Needs VIP time left at this moment. A failed handover stores false, so the reward stays open
    // for the rest of the day.
    if (!isTaken && request.player.vipSecondsLeft() > 0)
        isTaken = handOver(request.player, {.copper = 20'000, .merit = 5'000, .items = {{16001, 1}, {17021, 2}}});
    sendVipState(request);
}

} // namespace

void installGifts(World& world) {
    world.when<LoginRecord>(countLogin);
    world.when<LoggedIn>([](Player& player, const LoggedIn&) { startOnlineWait(player); });
    world.on(MSG_GET_ON_LINE_REWARD, takeOnlineGift);
    world.on(MSG_TAKE_ON_LB, takeLoginGift);
    world.on(MSG_TAKE_FIRST_CZ_REWARD, takeFirstTopUpGift);
    world.on(MSG_USE_GAME_SN, redeemCode);
    world.on(MSG_OPEN_VIP_LAY, sendVipState);
    world.on(MSG_TAKE_VIP_ITEM, takeVipReward);

    // There is no social platform here to ask, so everyone counts as its member of the first level.
    world.on(CProtocolZunt::MSG_TAKE_ZUNT_NEW_LB, [](const Request& request) {
        // The flag sits in GiftRecord, so this gift is given once, while the flag of the next one
        // is renewed daily with GiftsToday.
        handOnce(request, request.player.state<GiftRecord>().hasNewcomerGift,
            {.items = {{14105}, {19041}, {19011}, {51112}}});
    });
    world.on(CProtocolZunt::MSG_TAKE_ZUNT_DAY_LB, [](const Request& request) {
        handOnce(request, ofToday<GiftsToday>(request.player).hasPlatformGift, {.items = {{11630}, {11640}}});
    });
}

} // namespace velbor::sandbox
