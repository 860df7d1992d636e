// The fixed cast and equipment of the newbie guide's fight.

#include "data/fight/interactive_fight.h"
#include "data/role/role_data.h"
#include "shell/bundle.h"
#include "shell/modules.h"

namespace velbor {
namespace {

// Builds the newbie guide's fight from constants instead of server replies, then opens its screen.
// `guideUnit` sets what hero and enemies share, and `guideHero` and `guideEnemy` add their
// strength on top. `XSInitHeroAndItem` fills the same lists that the replies fill in other
// interactive fights, and loads the screen last, when units, mines and items are in place.
FightHeroInfo guideUnit(int id, int troopKind, QPoint cell) {
    FightHeroInfo unit;
    unit.id = id;
    unit.bz = troopKind;
    unit.pos = cell;
    unit.sight = {{-1, 0}, {-2, 0}, {-3, 0}, {1, 0}, {2, 0}, {3, 0}};
    unit.oid = -1;
    return unit;
}

FightHeroInfo guideHero() {
    FightHeroInfo hero = guideUnit(2603, 5, {1, 5});
    // Set by hand, since the id 2603 lies below 9000, where `typeOf` would see an enemy.
    hero.type = FightHeroInfo::TYPE_HERO;
    hero.name = Bundle{"data"}("GuideHeroName");
    hero.shape = hero.id;
    hero.lvl = 1;
    hero.hp = hero.hpmax = 147;
    hero.sq = hero.sqmax = 35;
    hero.att = 12;
    hero.def = 9;
    hero.inn = hero.out = 16;
    hero.exp = 10;
    hero.skills = {{.id = 41114, .level = 1}};
    return hero;
}

FightHeroInfo guideEnemy(int id, int troopKind, QPoint cell) {
    FightHeroInfo enemy = guideUnit(id, troopKind, cell);
    enemy.nr = cell.x();
    enemy.nc = cell.y();
    enemy.lvl = 2;
    enemy.hp = enemy.hpmax = 75;
    enemy.att = enemy.def = 4;
    enemy.inn = enemy.out = 6;
    return enemy;
}

FightHeroInfo firstGuideEnemy() {
    FightHeroInfo enemy = guideEnemy(3811, 51, {10, 5});
    enemy.shape = enemy.id;
    enemy.sq = enemy.sqmax = 32;
    return enemy;
}

// The range holds the 13 offsets whose two parts, signs aside, add up to at most 2: a diamond
// around {0, 0}.
FightBombInfo guideMine() {
    return {.id = 80010,
        .name = "4级防步兵钢雷",
        .pic = 80010,
        .count = 1,
        .range = {{-2, 0}, {-1, 1}, {-1, -1}, {-1, 0}, {0, 0}, {0, 1}, {0, -1}, {0, 2}, {0, -2}, {1, 0}, {1, 1},
            {1, -1}, {2, 0}},
        .fieldPic = 3900};
}

} // namespace

void InteractiveFight::XSInitHeroAndItem() {
    const RoleData& role = RoleData::get();
    FightInitData = {.playerName = role.name,
        .playerShape = role.shape,
        .takeXDL = 20,
        .zg = 200,
        .MaxXDL = 20,
        .enemyPic = 2401,
        .round = 1,
        .time = 30};

    saveXSHero = guideHero();
    saveXSEnemy = firstGuideEnemy();
    // The list gets copies, so what happens to the units in the fight leaves `saveXSHero` and
    // `saveXSEnemy` as they were.
    allFightHeros = {saveXSHero, saveXSEnemy};
    // The row doubles as the unit id. The ids 4, 5 and 6 differ from 2603 and 3811, so `findUnit`
    // can tell all five units apart.
    for (const int row : {4, 5, 6}) {
        saveTempEnemy.push_back(guideEnemy(row, 52, {18, row}));
        allFightHeros.push_back(saveTempEnemy.back());
    }

    allFightBombs = {guideMine()};
    // `addFightItem` appends, so items of an earlier fight would stay without this. Units and
    // mines are assigned whole and need no clearing.
    allFightItems.clear();
    addFightItem(11612, FightItemInfo::TYPE_PLAYER, "行动力卡");
    addFightItem(10001, FightItemInfo::TYPE_HERO, "核桃");
    loadModule(ModuleDictionary::FIGHTPVE);
}

} // namespace velbor
