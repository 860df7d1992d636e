/*
 * Feeds server replies and sheet rows to the shared FightingData and checks the sides, formation,
 * teams, statuses and turn order it derives from them. The fixture first fills ArmyData with two
 * troop kinds, since looks, names and hit effects are taken from there. Where a reply opens a
 * screen, the test calls watch beforehand and then compares the recorded calls.
 */
#include "core/clock.h"
#include "core/spreadsheet.h"
#include "data/fight/fighting_data.h"
#include "data/heroes/army_data.h"
#include "data/role/role_data.h"
#include "tests/data/watched_screens.h"

namespace velbor {
namespace {

using Row = Spreadsheet::Row;
using testing::FieldsAre, testing::Pair;

class Fights : public WatchedScreens {
protected:
    Fights() {
        ArmyData::get().AllArmyData = {{.id = 1, .name = "步枪兵", .hurtAni = "Bullet"},
            {.id = 51, .name = "土匪", .picid = 3501, .hurtAni = "Blade"}};
    }

    // The awards are a parameter because their length varies: the fifth entry, 120, becomes
    // awardTB and may be absent. In a base row the sixth number is the hit points and the last two
    // are the position.
    void receiveFight(std::string_view awards = "[80, 20, 15, [13000], 120]") {
        fight.getInitHeroDataEx(json(R"({"fid": [9, 4, 7, 301, 2, [[80010, 1], [80020, 5], [51110, 6]]], "num": 3,
            "base": [[9000, 2601, "甲", 2, 1, 100, 30, 7, 1], [9001, 2602, "乙", 1, 1, 90, 30, 2, 3],
                     [8999, 3501, "", 1, 51, 60, 20, 8, 5]]})")
                                    .set("aad", json(awards)));
    }

    static std::vector<std::pair<int, int>> places(const std::vector<HeroInfo>& heroes) {
        return recordsOf(heroes, [](const HeroInfo& hero) { return std::pair{hero.id, hero.pos}; });
    }

    FightingData& fight = FightingData::get();
};

TEST_F(Fights, StoresTheSidesMinesAndAwardsOfAFight) {
    receiveFight();
    EXPECT_EQ(fight.fightResult, FightingData::RESULT_VICTORY);
    EXPECT_EQ(fight.awardTB, 120);
    EXPECT_THAT(fight.awardItems, ElementsAre(13000));
    EXPECT_THAT(fight.attackHeros, ElementsAre(FieldsAre(9000, 2601, "甲"), FieldsAre(9001, 2602, "乙")));
    // The ids lie on both sides of the border: 9000 and 9001 are heroes, 8999 is an enemy and so
    // is missing from attackHeros.
    EXPECT_THAT(recordsOf(fight.allFightHerosEx, std::mem_fn(&FightHeroInfoEx::type)),
        ElementsAre(FightHeroInfoEx::TYPE_HERO, FightHeroInfoEx::TYPE_HERO, FightHeroInfoEx::TYPE_ENEMY));
    // Cells are counted down columns of five that start at column 8: 1 is 8,1, 5 is 8,5 and 6
    // begins the next column at 9,1.
    EXPECT_THAT(recordsOf(fight.fieldBomb, std::mem_fn(&FieldBomb::cell)),
        ElementsAre(QPoint{8, 1}, QPoint{8, 5}, QPoint{9, 1}));
    // Names appear once each: two units share "Bullet", and bombs 80010 and 80020 share "Bomb80",
    // named after the id's thousands.
    EXPECT_THAT(fight.getAllFightAni(), ElementsAre("Bullet", "Blade", "Bomb80", "Bomb51"));

    // A second fight replaces the first: the award falls back to 0 and the heroes do not add up to
    // four.
    receiveFight("[80, 20, 15, []]");
    EXPECT_EQ(fight.awardTB, 0);
    EXPECT_THAT(fight.attackHeros, SizeIs(2));
}

TEST_F(Fights, EveryReplayStartsFromWhatTheServerSaid) {
    receiveFight();
    // Two rounds, because a replay that handed out the kept state itself would have it spoilt by
    // the first round's changes.
    for (int replay = 0; replay < 2; ++replay) {
        fight.allFightHerosEx[0].hp = 1;
        fight.allFightHerosEx[0].pos = {9, 2};
        fight.fieldBomb.clear();
        fight.parepareReplayData();
        EXPECT_EQ(fight.allFightHerosEx[0].hp, 100);
        EXPECT_EQ(fight.allFightHerosEx[0].pos, QPoint(7, 1));
        EXPECT_THAT(fight.fieldBomb, SizeIs(3));
    }
}

TEST_F(Fights, FormationIsSortedOnArrivalButNotByMoves) {
    watch(ModuleDictionary::SETARMY);
    fight.ProcessPreData(json(R"({"heros": [
        [1, 0, "", 1, 1, 1, 10, 5, 5, 0, 3], [2, 0, "", 1, 2, 1, 12, 5, 5, 9, 4], [3, 0, "", 1, 3, 1, 12, 5, 5, 9, 5],
        [4, 0, "", 1, 1, 1, 20, 5, 5, 9], [5, 0, "", 2, 1, 1, 30, 5, 5, 9, 6], [6, 0, "", 3, 1, 1, 40, 5, 5, 9, 7]]})"));
    // The largest seventh number comes first, 12 before 10, and at equal 12 hero 3 precedes hero
    // 2. Hero 6, whose fourth number is 3, is in neither list.
    EXPECT_THAT(places(fight.FightingHero), ElementsAre(Pair(3, 5), Pair(2, 4), Pair(1, 3)));
    // Hero 5 rests at -1 although a position was sent for him; hero 4 came without one and has 0.
    EXPECT_THAT(places(fight.RestingHero), ElementsAre(Pair(5, -1), Pair(4, 0)));
    EXPECT_EQ(fight.FightingHero.back().tl, 0);
    EXPECT_EQ(fight.fightType, FightingData::TYPE_SOLO);
    EXPECT_THAT(calls(), ElementsAre("SetArmy.open[]"));

    // A hero who changes sides goes to the end of the other list, and the lists are not sorted
    // again. The last two calls name a hero who is not in the list they take from, 1 not resting
    // and 4 not fighting, and change nothing.
    fight.Rest2Fight(5, 15);
    fight.Fight2Rest(3);
    fight.Fight2Pos(2, 9);
    fight.Rest2Fight(1, 8);
    fight.Fight2Pos(4, 8);
    EXPECT_THAT(places(fight.FightingHero), ElementsAre(Pair(2, 9), Pair(1, 3), Pair(5, 15)));
    EXPECT_THAT(places(fight.RestingHero), ElementsAre(Pair(4, 0), Pair(3, -1)));
    EXPECT_EQ(HeroRoster::GetHeroIndexFromId(fight.FightingHero, 5), 2);
    EXPECT_EQ(HeroRoster::GetHeroIndexFromId(fight.FightingHero, 2), 0);
    EXPECT_EQ(HeroRoster::GetHeroIndexFromId(fight.RestingHero, 5), -1);
}

TEST_F(Fights, TeamsComeFromTheSheet) {
    // The first cell only names the team.
    fight.processFightTeamInfo(
        Spreadsheet{{Row{{"拦路土匪", "301", "51,1,4,1,2,6", "120", "97", "13000", "14050", "7"}},
            Row{{"302", "302", "51,1,4,1,2", "5", "6"}}, Row{{"", "303"}}}});
    // Each three numbers are a troop kind and the two values kept with it; the name is looked up
    // in ArmyData.
    EXPECT_THAT(fight.getTeamInfo(301), ElementsAre(FieldsAre(51, "土匪", 1, 4), FieldsAre(1, "步枪兵", 2, 6)));
    // The fourth and fifth cells are amounts of items 19900 and 19911, and the next two are items
    // given once each. The trailing 7 adds nothing.
    EXPECT_THAT(fight.getTeamReward(301),
        ElementsAre(FieldsAre(19900, 120), FieldsAre(19911, 97), FieldsAre(13000, 1), FieldsAre(14050, 1)));
    EXPECT_THAT(fight.getTeamReward(302), SizeIs(2));
    EXPECT_THAT(fight.getTeamReward(999), IsEmpty());
    // Team 302 has five numbers, which do not divide into threes, so even its complete first three
    // are dropped. Team 303 has no such cell and 999 no row.
    for (const int team : {302, 303, 999})
        EXPECT_THAT(fight.getTeamInfo(team), IsEmpty()) << team;
}

TEST_F(Fights, InteractiveEnemiesTakeTheirLookAndSkillLevelsByRule) {
    fight.getInitHeroData(json(R"({"user": ["我", 3, 10, 200, 20, 6], "enemy": ["匪首", 2401], "heros": {
        "50": {"BZ": 51, "Shape": 7, "lv": 9, "sk": [[41114, 5]]},
        "150": {"BZ": 51, "Shape": 7, "lv": 10, "sk": [[41114, 5]]},
        "9000": {"BZ": 1, "Shape": 8, "lv": 10, "sk": [[41114, 5]]}}})"));
    EXPECT_EQ(fight.FightInitData.bgId, 6);
    // Each unit is sent skill level 5, but just hero 9000 keeps it: unit 50 at lv 9 gets 1 and
    // unit 150 at lv 10 gets 2. Unit 50 also takes its kind's picid, 3501, in place of the Shape
    // sent, while 150 keeps its 7.
    EXPECT_THAT(recordsOf(fight.allFightHeros,
                    [](auto& unit) {
                        return std::pair{unit.shape, unit.skills[0].level};
                    }),
        ElementsAre(Pair(3501, 1), Pair(7, 2), Pair(8, 5)));

    fight.getHLAndZX(json(R"({"hl": [50, 30], "zx": [9000, 4]})"));
    EXPECT_EQ(fight.findUnit(50)->healHP, 30);
    EXPECT_EQ(fight.findUnit(9000)->healSQ, 4);

    fight.getInitItemData(json(R"({"dl": [[80010, "雷", 1, 2, [[0, 0], [1, -1]], 3900]]})"));
    EXPECT_THAT(fight.getBombRange(80010), ElementsAre(QPoint{0, 0}, QPoint{1, -1}));
    EXPECT_THAT(fight.getBombRange(1), IsEmpty());
}

TEST_F(Fights, AStatusReportedAgainIsKeptOnceAndStaysInForce) {
    FightHeroInfo& unit = fight.addHeroData(9000, {});
    fight.getFightStatus(json(R"({"hid": 9000, "inf": [[85001, {"hp": 5, "int": 2, "end": 1}], [85002, {}]]})"));
    // Marks what is held as dirty; a status reported again afterwards loses the mark, so 85001
    // ends up clear and 85002 does not.
    fight.setAllStatusDirty();
    fight.getFightStatus(json(R"({"hid": 9000, "inf": [[85001, {"hp": 7}]]})"));
    // No unit has id 1, so this report must pass without effect.
    fight.getFightStatus(json(R"({"hid": 1, "inf": [[85009, {}]]})"));
    unit.addTempStatus(85003, {});

    const auto summary = [](const FightSkillStatus& s) {
        return std::tuple{s.id, s.hp, s.inte, s.end, s.isNew, s.dirty};
    };
    EXPECT_THAT(recordsOf(unit.skillStatus, summary),
        ElementsAre(FieldsAre(85001, 7, 2, 0, false, false), FieldsAre(85002, 0, 0, 0, true, true),
            FieldsAre(85003, 0, 0, 0, false, false)));
}

TEST_F(Fights, TheLastToActIsFollowedByItself) {
    EXPECT_EQ(fight.getNextOrder(), 0);
    fight.getFightOrder(json("[5, 6, 7]"));
    // With orderIndex at 0 and 1 the next are 6 and 7; at 2, the last place, 7 follows itself; at
    // 3, past the end, the answer is 0, as it is before an order arrives.
    for (const int next : {6, 7, 7, 0}) {
        EXPECT_EQ(fight.getNextOrder(), next);
        ++fight.orderIndex;
    }
}

TEST_F(Fights, ADragRestartsTheCooldown) {
    fight.enterDragCD();
    Clock::get().advance(400ms);
    // The cooldown is 500 ms. Restarted at 400 ms it ends at 900 ms, so an end left over from the
    // first drag would show at 500 ms and fail the check at 899 ms.
    fight.enterDragCD();
    Clock::get().advance(499ms);
    EXPECT_FALSE(fight.canDrag);
    Clock::get().advance(1ms);
    EXPECT_TRUE(fight.canDrag);
}

TEST_F(Fights, TheGuideFightReplacesTheCast) {
    watch(ModuleDictionary::FIGHTPVE);
    RoleData::get().name = "新兵";
    // This hero must be gone afterwards: the guide fight sets up its own five units and does not
    // add to those present.
    fight.addHeroData(9000, {});
    fight.XSInitHeroAndItem();
    EXPECT_EQ(fight.FightInitData.playerName, "新兵");
    EXPECT_THAT(recordsOf(fight.allFightHeros, std::mem_fn(&FightHeroInfo::id)), ElementsAre(2603, 3811, 4, 5, 6));
    EXPECT_EQ(fight.saveXSHero.type, FightHeroInfo::TYPE_HERO);
    EXPECT_THAT(fight.getBombRange(80010), SizeIs(13));
    EXPECT_THAT(calls(), ElementsAre("FightPVE.open[]"));
}

} // namespace
} // namespace velbor
