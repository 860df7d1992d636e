#include "sandbox/game/cast.h"

#include "sandbox/game/world.h"

namespace velbor::sandbox {
namespace {

constexpr const char* groupNames[] = {"青岚义军", "太行独立团", "白苇游击队"};

/// Six for each pair of troop kinds, in the order of their heads.
constexpr const char* heroNames[] = {
    "关大山", "雷铁柱", "秦洪涛", "石敢当", "鲁长风", "武铁牛", //
    "杨振海", "罗小虎", "林啸山", "高远征", "常志坚", "穆青",   //
    "文秀兰", "陆知秋", "苏婉清", "沈明月", "顾晓梅", "叶书瑶", //
    "马啸天", "牛满仓", "燕北飞", "熊万里", "龙腾云", "岳振邦", //
    "黄百步", "冷千山", "花向阳", "丁一鸣", "韩孤鹰", "柳如风", //
};

struct Role {
    const char* name;
    int shape;
    int level;
    int groupId;
};

constexpr int none = Player::noGroup;

constexpr Role memberRole{"周青山", 3, 16, 1};
constexpr Role veteranRole{"赵铁军", 1, 60, 1};
constexpr Role inventedRoles[] = {{"霍长城", 5, 68, 2}, {"白玉霜", 2, 64, 3}, {"程破虏", 1, 62, 2},
    {"江映雪", 4, 57, 1}, {"孟大川", 3, 53, 3}, {"唐小曼", 6, 49, 2}, {"郭守义", 5, 45, 1}, {"宋春燕", 2, 42, 3},
    {"何卫东", 1, 38, 1}, {"许芳华", 4, 35, 2}, {"邓长河", 3, 32, none}, {"冯彩云", 6, 29, 1}, {"曹望北", 5, 26, 3},
    {"袁紫苏", 2, 24, none}, {"田二牛", 1, 21, 1}, {"夏小满", 4, 19, 2}, {"董黎明", 3, 17, none},
    {"姚金凤", 6, 15, none}, {"潘石头", 5, 12, none}, {"杜鹃", 2, 10, none}, {"魏栓柱", 1, 8, none},
    {"麦穗", 4, 6, none}};

/// The order in which heroes fill the five cells that cost nothing: from the middle out.
constexpr int freeCells[] = {3, 2, 4, 1, 5};
/// A full five have bought the middle column, and stand staggered over both.
constexpr int staggeredCells[] = {8, 2, 4, 6, 10};
constexpr unsigned middleColumn = 0b11111;

void equip(Hero& hero, const Catalogue& catalogue) {
    for (const auto& [id, kind] : catalogue.equipments) {
        // Later rows are the better pieces; the gift sword and its like have a grade beyond those on sale.
        const bool isOnSale = id / 100 % 10 < 4;
        if (isOnSale && kind.level <= hero.level && kind.suits(hero.troop))
            hero.worn.at(kind.slot - 1) = id + hero.level / 10;
    }
}

/// A full formation with equipment, and some heroes in reserve.
void raiseArmy(Player& player, int reserves) {
    const int placed = player.formationLimit();
    const bool isStaggered = placed == std::ssize(staggeredCells);
    if (isStaggered)
        player.boughtCells = middleColumn;
    for (int index = 0; index < placed + reserves; ++index) {
        const int grade = std::clamp(2 + player.level / 15 - index / 2, 1, 7);
        Hero& hero = player.recruit(inventHero(player.id + index, grade, std::max(player.level - 2 * index, 1)));
        if (index < placed) {
            hero.cell = isStaggered ? staggeredCells[index] : freeCells[index];
            equip(hero, player.world.catalogue);
        }
    }
    player.heroSlots = placed + reserves + 2;
}

/// The rank is a little behind the level, and the merit is half-way to the next promotion.
void castAs(Player& player, const Role& role, int reserves) {
    player.name = role.name;
    player.shape = role.shape;
    player.level = role.level;
    player.exp = player.expForNextLevel() / 3;
    player.rank = role.level * 7 / 16;
    if (const MilitaryRank* next = player.world.catalogue.rank(player.rank + 1))
        player.merit = (player.world.catalogue.rank(player.rank)->merit + next->merit) / 2;
    player.groupId = role.groupId;
    player.groupName = role.groupId == none ? "" : groupNames[role.groupId - 1];
    raiseArmy(player, reserves);
}

void stock(Player& player, const Stacks& items) {
    for (const Stack& stack : items)
        player.bag.add(stack);
}

void castMember(Player& player) {
    castAs(player, memberRole, 1);
    player.gold = 200;
    player.coupons = 150;
    player.copper = 30'000;
    player.stamina = 120;
    stock(player, {{13000, 30}, {13100, 20}, {13110, 10}, {14050, 12}, {14101, 2}, {16000, 3}, {17020, 2}, {17050, 2},
                      {20000}, {30000}, {51110, 6}, {52110, 4}});
}

void castVeteran(Player& player) {
    castAs(player, veteranRole, 3);
    player.gold = 5'000;
    player.coupons = 2'000;
    player.copper = 2'000'000;
    player.vipUntil = player.world.seconds() + 7 * 24 * 3600;
    player.firstTopUp = Player::rewardTaken;
    // More than the forty stacks of one backpack page.
    player.bag.capacity = 96;
    for (const auto& [id, kind] : player.world.catalogue.items)
        if (isMineMaterial(id))
            player.bag.add({id, 99});
    stock(player, {{11030, 5}, {11032, 3}, {11630, 10}, {11632, 5}, {14050, 99}, {14051, 60}, {14052, 30}, {14101, 10},
                      {14102, 10}, {14103, 10}, {14104, 10}, {14105, 10}, {16000, 10}, {16001, 5}, {16010, 3},
                      {17000, 5}, {17021, 5}, {17030, 2}, {17051, 5}, {20100}, {21100}, {22203}, {23200}, {30200},
                      {31100}, {51110, 40}, {52110, 20}, {53111, 12}, {51310, 10}, {61110, 20}});
}

} // namespace

void populate(World& world) {
    const auto addAccount = [&](Account account) -> Player& {
        return world.addPlayer(static_cast<int>(account), account);
    };
    addAccount(Account::newcomer);
    castMember(addAccount(Account::member));
    castVeteran(addAccount(Account::veteran));

    for (int id = firstInventedId; const Role& role : inventedRoles) {
        Player& player = world.addPlayer(id, Account::invented);
        castAs(player, role, 1);
        player.online = id % 6 != 0;
        ++id;
    }
}

void giveStartingKit(Player& player) {
    // Enough for the speed-up that the guide asks for on the first caravan.
    player.gold = 20;
    player.coupons = 20;
    player.copper = 2'000;
    stock(player, {{30000}, {51110, 3}});
    player.recruit(inventHero(0, 2, 1)).cell = freeCells[0];
}

Hero inventHero(int number, int grade, int level) {
    constexpr int pairsOfKinds = 5;
    constexpr int headsOfAPair = 6;
    constexpr int firstShape = 12601;
    // Neighbouring numbers give different troop kinds.
    const int pair = number % pairsOfKinds;
    const int index = pair * headsOfAPair + number / pairsOfKinds % headsOfAPair;
    return {
        .name = heroNames[index], .shape = firstShape + index, .troop = 2 * pair + 1, .grade = grade, .level = level};
}

} // namespace velbor::sandbox
