/*
 * Turns the server's tavern message into an OfferList and words the countdown. Values are brought
 * into range here, so that panels and lamps can index by grade without checks of their own.
 */
#include "screens/heroes/tavern/offer_list.h"

#include "core/text.h"
#include "shell/bundle.h"

#include <algorithm>

namespace velbor {
namespace {

constexpr int dearestRefresh = 50;

HeroOffer offerOf(const Value::Member& member) {
    const Value& hero = member.value;
    // The head number is Shape without its first character. PJ is clamped because it later picks a
    // colour, a frame and a lamp.
    return {.id = toInt(member.key),
        .head = toInt(hero["Shape"].toString().mid(1)),
        .BZ = hero["BZ"].toInt(),
        .PJ = std::clamp(hero["PJ"].toInt(), 1, HeroOffer::highestGrade),
        .Power = hero["Power"].toInt(),
        .TZ = hero["TZ"].toInt(),
        .MJ = hero["MJ"].toInt(),
        .Int = hero["Int"].toInt(),
        .Name = hero["Name"].toString()};
}

} // namespace

OfferList OfferList::from(const Value& content) {
    OfferList list;
    for (const Value::Member& member : content["heros"].members())
        if (list.offers.size() < mostOffers)
            list.offers.push_back(offerOf(member));
    const Value num = content["num"];
    if (num.isPresent())
        list.roster = Roster{num[0].toInt(), num[1].toInt()};
    // Twice the third number, at most 50: 12 gives 24, 30 gives 50.
    if (num.size() > 2)
        list.refreshPrice = std::min(dearestRefresh, truncated(2 * num[2].toNumber()));
    list.time = content["time"].toInt();
    return list;
}

QString tavernCountdown(int seconds) {
    constexpr Bundle text{"HeroShop"};
    QString words;
    if (seconds >= 3600)
        words += str(seconds / 3600) + text("HeroShop12");
    if (seconds >= 60)
        words += str(seconds / 60 % 60) + text("HeroShop13");
    // 3605 seconds give 1, 0 and 5 with their units; 45 gives the seconds alone.
    return words + str(seconds % 60) + text("HeroShop14");
}

} // namespace velbor
