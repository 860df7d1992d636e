// The tavern: six heroes who join for nothing, and who give way to others in time, for a book or for gold.

#include "sandbox/feature.h"
#include "sandbox/game/cast.h"
#include "sandbox/game/purchases.h"
#include "sandbox/game/story.h"

#include <algorithm>

namespace velbor::sandbox {
namespace {

using namespace CProtocol;

constexpr int seats = 6;
constexpr int knownHeroes = 30;
constexpr int secondsOnOffer = 2 * 3600;
constexpr int dearestRefresh = 50;
constexpr int eliteRefreshPrice = 100;
constexpr int eliteGrade = 4;
constexpr int famousGrade = 5;
/// Out of a hundred heroes, how many are of grade 1, 2 and so on.
constexpr std::array gradeOdds{32, 30, 21, 10, 4, 2, 1};
/// The first visit's grades, before a player's level lifts them. The best sits where the guide points.
constexpr std::array<int, seats> firstGrades{1, 2, 1, 2, 3, 1};

struct Tavern {
    /// A hero's id is that of the offer.
    std::vector<Hero> offers;
    std::int64_t changesAt = 0;
    /// The price of a refresh rises with each that was paid for, until the offer changes by itself.
    int nextRefresh = 1;
};

int rollGrade(int lowest) {
    int sum = 0;
    for (int grade = lowest; grade <= std::ssize(gradeOdds); ++grade)
        sum += gradeOdds[grade - 1];
    int grade = lowest;
    for (int roll = chance::below(sum); roll >= gradeOdds[grade - 1]; ++grade)
        roll -= gradeOdds[grade - 1];
    return grade;
}

/// Seats six heroes, strangers to the player as far as there are any.
void seatHeroes(Player& player, const std::function<int(int seat)>& gradeAt) {
    std::vector<Hero> candidates;
    for (int number = 0; number < knownHeroes; ++number)
        candidates.insert(candidates.begin() + chance::below(number + 1), inventHero(number, 1, 1));
    std::ranges::stable_partition(
        candidates, [&](const Hero& hero) { return std::ranges::count(player.heroes, hero.shape, &Hero::shape) == 0; });
    candidates.resize(seats);
    for (int seat = 0; Hero & hero : candidates) {
        hero.id = player.world.newId();
        hero.grade = gradeAt(seat++);
    }
    player.state<Tavern>().offers = std::move(candidates);
}

void seatCommonHeroes(Player& player) {
    seatHeroes(player, [](int) { return rollGrade(1); });
}

void sendOffers(Player& player, int messageId) {
    const auto& tavern = player.state<Tavern>();
    Value heroes = Value::object();
    for (const Hero& hero : tavern.offers) {
        const Attributes has = hero.attributes(player.world.catalogue);
        heroes.set(str(hero.id),
            Value::object({{"Shape", str(hero.shape)}, {"BZ", hero.troop}, {"PJ", hero.grade}, {"Power", has.attack},
                {"TZ", has.life}, {"MJ", has.speed}, {"Int", has.hit}, {"Name", hero.name}}));
    }
    player.send(messageId, Value::object({{"heros", heroes},
                               {"num", Value::array({player.heroes.size(), player.heroSlots, tavern.nextRefresh})},
                               {"time", tavern.changesAt - player.world.seconds()}}));
}

void changeIfDue(Player& player) {
    auto& tavern = player.state<Tavern>();
    if (tavern.changesAt > player.world.seconds())
        return;
    if (tavern.changesAt == 0)
        seatHeroes(player, [&](int seat) { return std::min(firstGrades[seat] + player.level / 15 * seat / 4, 7); });
    else
        seatCommonHeroes(player);
    tavern.changesAt = player.world.seconds() + secondsOnOffer;
    tavern.nextRefresh = 1;
}

/// A player who has a book is offered that instead. A refusal is the old list again.
void refresh(const Request& request) {
    Player& player = request.player;
    if (player.bag.count(book::tavernRefresh) > 0)
        return player.send(MSG_GET_HERO_BOOK, bookOffer(player, book::tavernRefresh));
    auto& tavern = player.state<Tavern>();
    if (payOrRefuse(player, {.gold = std::min(dearestRefresh, 2 * tavern.nextRefresh)})) {
        ++tavern.nextRefresh;
        seatCommonHeroes(player);
    }
    sendOffers(player, request.id);
}

void refreshByBook(const Request& request) {
    if (spendBook(request.player, book::tavernRefresh))
        seatCommonHeroes(request.player);
    sendOffers(request.player, MSG_NET_FLUSH_HOUSE_HERO);
}

void refreshForElite(const Request& request) {
    if (payOrRefuse(request.player, {.gold = eliteRefreshPrice})) {
        const int seatOfHonour = chance::below(seats);
        seatHeroes(request.player, [=](int seat) { return rollGrade(seat == seatOfHonour ? eliteGrade : 2); });
    }
    sendOffers(request.player, request.id);
}

void recruit(const Request& request) {
    Player& player = request.player;
    auto& offers = player.state<Tavern>().offers;
    const auto offer = std::ranges::find(offers, request["id"].toInt(), &Hero::id);
    const bool isFull = std::ssize(player.heroes) >= player.heroSlots;
    if (offer == offers.end() || isFull) {
        if (offer != offers.end())
            tell(player, "武将位置已满，请先扩充位置或解雇武将");
        return request.reply(Value::object({{"id", 0}}));
    }
    const Hero& hero = player.recruit(*offer);
    request.reply(Value::object({{"id", offer->id}}));
    offers.erase(offer);
    if (hero.grade >= famousGrade)
        request.world.sendToAll(MSG_BROADCAST_AD, Value::object({{"usr", Value::array({player.id, player.name})},
                                                      {"hero", Value::array({hero.id, hero.name, hero.grade})}}));
    request.world.raise(player, DeedDone{DeedDone::heroRecruited});
}

} // namespace

void installTavern(World& world) {
    world.when<NpcFunctionChosen>([](Player& player, const NpcFunctionChosen& choice) {
        if (choice.function != npcFunction::tavern)
            return;
        changeIfDue(player);
        sendOffers(player, MSG_NET_OPEN_HERO_HOUSE);
    });
    world.on(MSG_NET_FLUSH_HOUSE_HERO, refresh);
    world.on(MSG_USE_HERO_BOOK, refreshByBook);
    world.on(MSG_NET_FLUSH_HERO_EX, refreshForElite);
    world.on(MSG_NET_ADD_HERO, recruit);
}

} // namespace velbor::sandbox
