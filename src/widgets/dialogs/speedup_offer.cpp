/*
 * Turns the server's price message into an offer and sends the purchase of one of its options.
 * `from` copies each id the message carries. `send` later picks the ids by kind, so the caller
 * must pass the kind that this offer was fetched for.
 */
#include "widgets/dialogs/speedup_offer.h"

#include "net/requests/group.h"
#include "net/requests/heroes.h"
#include "net/requests/workshop.h"

namespace velbor {

SpeedupOffer SpeedupOffer::from(const Value& content) {
    SpeedupOffer offer{.secondsLeft = content["left"].toInt(),
        .heroId = content["hid"].toInt(),
        .heroSkillId = content["skid"].toInt(),
        .workSkillId = content["sid"].toInt(),
        .workshopPage = content["page"].toInt(),
        .bufferId = content["bid"].toInt(),
        .groupId = content["cid"].toInt()};
    // `prices` counts from 0 while `send` takes options from 1, so the price of option 3 is
    // `prices[2]`.
    for (int index = 0; index < options; ++index)
        offer.prices[index] = content["need"][index].toInt();
    return offer;
}

void SpeedupOffer::send(SpeedUpType kind, int option, Currency currency) const {
    const int type = payCode(currency);
    switch (kind) {
    case SpeedUpType::HERO_SKILL:
        return CToS::CToS_HSkillSpeedup(heroId, heroSkillId, option, type);
    case SpeedUpType::HERO_TRAINING:
        return CToS::CToS_HTrainSpeedup(heroId, option, type);
    case SpeedUpType::PLAYER_SKILL:
        return CToS::CToS_WSkillSpeedup(workSkillId, option, type);
    case SpeedUpType::CAPACITY:
        return CToS::CToS_CapacitySpeedup(workshopPage, bufferId, option, type);
    case SpeedUpType::GROUP:
        return CToS::CToS_GroupSpeedup(groupId, option, type);
    // Without a kind no id names a countdown, so nothing is sent.
    case SpeedUpType::none:
        return;
    }
}

} // namespace velbor
