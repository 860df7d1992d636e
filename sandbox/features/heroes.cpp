// Anybody's heroes and their records; dismissing one, showing one off, drill books, and places for more.

#include "sandbox/feature.h"
#include "sandbox/game/purchases.h"

namespace velbor::sandbox {
namespace {

// Shows the heroes of any player, and lets players dismiss or announce their own, buy places for
// more and train them with drill books. Reading requests find the owner by id, while changing ones
// work only on the sender's heroes. The books' experience values are read from a sheet into world
// state, which both the book list and their use consult.
constexpr int heroesOnAPage = 13;

void listHeroes(const Request& request) {
    constexpr int noSuchPlayer = 1;
    const Player* owner = request.world.findPlayer(request["uid"].toInt());
    if (!owner)
        return request.reply(noSuchPlayer);

    const int owned = static_cast<int>(owner->heroes.size());
    // Rounds up: 27 heroes make (27 + 12) / 13 = 3 pages. The minimum of 1 gives a player without
    // heroes one empty page and keeps the clamp below valid.
    const int pages = std::max(1, (owned + heroesOnAPage - 1) / heroesOnAPage);
    const int page = std::clamp(request["page"].toInt(), 1, pages);
    Value rows = Value::array();
    // The last page may be short: page 3 of 27 heroes covers index 26 alone.
    for (int index = (page - 1) * heroesOnAPage; index < std::min(owned, page * heroesOnAPage); ++index) {
        const Hero& hero = owner->heroes[index];
        rows.append(Value::array({hero.id, hero.name, static_cast<int>(hero.status), hero.grade, hero.level}));
    }
    request.reply(Value::object(
        {{"page", Value::array({page, pages})}, {"num", Value::array({owned, owner->heroSlots})}, {"heros", rows}}));
}

/// The places left at 0 are those that no screen reads.
Value recordOf(const Hero& hero, const Catalogue& catalogue) {
    const Attributes has = hero.attributes(catalogue);
    // The places are fixed by position, 0 to 26, so a value must not be moved or left out; an
    // unset one stays 0.
    std::vector<Value> record(27, Value{0});
    record[0] = hero.name;
    record[1] = str(hero.shape);
    record[3] = hero.level;
    record[4] = has.life;
    record[10] = has.attack;
    record[11] = has.defence;
    record[12] = has.hit;
    record[13] = has.dodge;
    record[15] = has.speed;
    record[24] = hero.troop;
    record[25] = hero.exp;
    record[26] = hero.expForNextLevel();
    return Value::arrayOf(record);
}

void describeHero(const Request& request) {
    Player* owner = request.world.findPlayer(request["uid"].toInt());
    const Hero* hero = owner ? owner->hero(request["hid"].toInt()) : nullptr;
    if (!hero)
        return;
    const Catalogue& catalogue = request.world.catalogue;
    Value worn = Value::object();
    // Keys are slot numbers from 1, so slots without a known item can be left out and the others
    // keep their meaning.
    for (int position = 1; position <= std::ssize(hero->worn); ++position)
        if (const int id = hero->worn[position - 1]; const ItemKind* item = catalogue.item(id))
            worn.set(str(position), Value::array({position, id, item->name, item->picture, item->description}));
    request.reply(Value::object({{"hinf", recordOf(*hero, catalogue)}, {"eqs", worn}}));
}

void dismiss(const Request& request) {
    const int id = request["hid"].toInt();
    const Hero* hero = request.player.hero(id);
    // A hero in training stays, and so does one wearing anything, as the pieces would vanish along
    // with the hero. The largest id is 0 only when all slots are empty.
    const bool mayGo = hero && hero->status != Hero::training && std::ranges::max(hero->worn) == 0;
    // Erasing moves or destroys the heroes that the pointer refers to, so the removal works with
    // the copied id and the reply with mayGo.
    if (mayGo)
        std::erase_if(request.player.heroes, [id](const Hero& each) { return each.id == id; });
    request.reply(mayGo ? 1 : 0);
}

void showOff(const Request& request) {
    constexpr int worldChannel = 1;
    Player& player = request.player;
    // An id that is not among the sender's own heroes is ignored, so nobody can announce another
    // player's hero.
    if (const Hero* hero = player.hero(request["heroid"].toInt()))
        request.world.sendToAll(CProtocol::s2chat_hero_info_broad,
            Value::object({{"cid", worldChannel}, {"n", Value::array({player.name, player.id})},
                {"hero", Value::array({hero->name, hero->id, hero->grade})}}));
}

void sellPlace(const Request& request) {
    constexpr int priceStep = 30;
    constexpr int mostBeyondTheFree = 19;
    Player& player = request.player;
    int free = 0;
    // Counts the thresholds the player has reached: rank 12 passes 1, 5, 8 and 11, which makes 4
    // free places.
    for (const int rank : {1, 5, 8, 11, 21, 26, 31, 36})
        free += player.rank >= rank;
    // The price grows by 30 with each place beyond the free ones, and is never below 30. With 4
    // free and 7 places it is 30 * (7 - 4 - 1) = 60 gold, and the limit is 4 + 19 = 23 places.
    const int gold = priceStep * std::max(1, player.heroSlots - free - 1);
    if (enlarge(player, player.heroSlots, {.step = 1, .most = free + mostBeyondTheFree, .gold = gold}))
        request.reply(player.heroSlots);
}

// Maps item ids to the experience of one book. Rows count as books when column 7 says "heroExp";
// the id is in column 0 and the experience in column 8.
struct DrillBooks {
    DrillBooks() {
        for (const auto& row : readSheet("allItems"))
            if (row.text(7) == "heroExp")
                experience[row.toInt(0)] = row.toInt(8);
    }

    std::map<int, int> experience;
};

void listBooks(const Request& request) {
    Value rows = Value::array();
    for (const auto& [id, experience] : request.world.state<DrillBooks>().experience)
        if (const int held = request.player.bag.count(id))
            rows.append(Value::array({request.world.catalogue.item(id)->picture, id, held}));
    request.reply(rows);
}

void useBooks(const Request& request) {
    Player& player = request.player;
    Hero* hero = player.hero(request["hid"].toInt());
    const Stack books{request["iid"].toInt(), request["num"].toInt()};
    const auto& experience = request.world.state<DrillBooks>().experience;
    // The lookup guards the at() below, and a count under 1 is dropped because it would turn both
    // the price and the gain to zero or less.
    if (!hero || !experience.contains(books.id) || books.count < 1)
        return;
    // Tested before payment, so no books are used up on a hero who has already reached the
    // player's level.
    if (hero->level >= player.level)
        return tell(player, "武将等级不能超过玩家等级");
    // The books are themselves the price: experience is added only once all of them have been
    // taken, multiplied by their number.
    if (payOrRefuse(player, {.items = {books}}))
        hero->gainExp(experience.at(books.id) * books.count, player.level);
}

} // namespace

void installHeroes(World& world) {
    using namespace CProtocol;
    world.on(MSG_NET_GET_ALL_HEROS, listHeroes);
    world.on(MSG_NET_GET_A_HERO, describeHero);
    world.on(MSG_NET_DEL_A_HERO, dismiss);
    world.on(MSG_NET_SHOW_HERO, showOff);
    world.on(MSG_ADD_HERO_SIZE, sellPlace);
    world.on(MSG_GET_ITEM_TYPE, listBooks);
    world.on(MSG_USE_HERO_ITEM, useBooks);
}

} // namespace velbor::sandbox
