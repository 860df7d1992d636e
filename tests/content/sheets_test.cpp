/*
 * Holds the shipped spreadsheets against each other and against the ids and layout limits written
 * here. Each test loads its sheets anew, mostly through rows and byId, so the tests share no
 * state. A sheet that cannot be read is reported by rows and comes back without rows, so the loops
 * over it then check nothing more. byId also reports a repeated id, which is why the tests do not
 * look for one themselves.
 */
#include "tests/content/shipped_sheets.h"

#include <QLineF>

#include <set>

namespace velbor::shipped {
namespace {

using testing::Key;

// The range is half open: 34700 is equipment, 40000 is not.
bool isEquipment(int id) {
    return id >= 20000 && id < 40000;
}

TEST(Sheets, HaveNoGaps) {
    for (const QString name : {"task", "Achieve", "playerRank", "itemStrengthen", "allItems", "FactroyFormula",
             "ArmyInfo", "npcTalk", "seekRoad", "HideNpc", "areaMapConfig", "fightTeam"}) {
        // A spreadsheet program writes ss:Index after an empty cell, which would move the later values left.
        EXPECT_FALSE(Files::get().read("cfg/" + name + ".xml").value_or("").contains("ss:Index")) << name;
        // Cells are read by position, and toInt turns text that is no number into 0, so a gap has
        // to be caught here, before it passes for a value.
        for (const auto& row : rows(name))
            for (int column = 0; column < row.size(); ++column)
                EXPECT_NE(row.text(column), "") << name << ", the row of " << row.text(0);
    }
}

TEST(Sheets, ItemsHaveUniqueNamesAndChestsHoldItems) {
    const auto items = byId("allItems");
    std::set<QString> names;
    for (const auto& [id, row] : items) {
        EXPECT_TRUE(names.insert(row.text(1)).second) << id;
        // The contents of a chest are pairs that start with an item id, so the loop takes every
        // second number: 13000,2,14050,1 has 13000 and 14050 looked up.
        const auto contents = row.text(7) == "items" ? numbers(row, 8) : std::vector<int>{};
        for (std::size_t i = 0; i < contents.size(); i += 2)
            EXPECT_TRUE(items.contains(contents[i])) << id << " holds " << contents[i];
    }
}

TEST(Sheets, ItemsThatScreensNameExist) {
    // Stands for count ids, step apart: {13110, 3, 10} is 13110, 13120 and 13130, and {11030} is
    // that id alone.
    struct Run {
        int first;
        int count = 1;
        int step = 1;
    };
    const Run runs[] = {{10000, 5}, {10100, 4}, {11030}, {11032}, {11612}, {11630}, {11632}, {11640}, {13000, 6},
        {13100, 6}, {13110, 3, 10}, {13504}, {14050, 3}, {14101}, {14103}, {14105}, {16000, 3}, {16010, 3}, {17000, 3},
        {17010, 3}, {17020, 3}, {17030, 6}, {17040, 6}, {17050, 4}, {19000, 3}, {19011}, {19041}, {19900}, {19903},
        {19911}, {34700}, {51110, 7}, {51110, 9, 100}};
    const auto items = byId("allItems");
    for (const auto& run : runs)
        for (int i = 0; i < run.count; ++i)
            EXPECT_TRUE(items.contains(run.first + i * run.step)) << run.first + i * run.step;
}

TEST(Sheets, EquipmentCanBeWornAndStrengthened) {
    const auto items = byId("allItems");
    const auto troops = byId("ArmyInfo");
    const auto pieces = byId("itemStrengthen");
    // Comparing the two answers checks both ways: equipment without a row fails, and so does a row
    // for an item outside the equipment range.
    for (const auto& [id, row] : items)
        EXPECT_EQ(pieces.contains(id), isEquipment(id)) << id;
    // The loop above walks the items, so a row whose id is no item at all shows up only here.
    for (const auto& [id, row] : pieces) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(items.contains(id) && id % 100 == 0);
        // Kind 0 passes without being a troop.
        for (const int kind : numbers(row, 1))
            EXPECT_TRUE(kind == 0 || troops.contains(kind)) << kind;
        EXPECT_THAT(row.toInt(2), AnyOf(1, 2, 3, 4, 5));
        // From column 5 on, every third cell names an attribute: 5, 8, 11 and so on.
        for (int column = 5; column < row.size(); column += 3)
            EXPECT_THAT(row.text(column), AnyOf("生命", "速度", "攻击", "防御", "命中", "闪避"));
    }
}

TEST(Sheets, ARefinableMineReachesEveryHigherGradeAtThreeUnitsAGrade) {
    const auto items = byId("allItems");
    std::map<int, std::map<int, int>> unitsBySource;
    for (const auto& row : rows("FactroyFormula")) {
        EXPECT_TRUE(items.contains(row.toInt(0)) && items.contains(row.toInt(1))) << row.text(0);
        unitsBySource[row.toInt(1)][row.toInt(0)] = row.toInt(2);
    }
    // Whole maps are compared, so a missing grade, a surplus one and a wrong count all fail. The
    // last digit is the grade and 6 the highest: a source 14103 would have to reach 14104 for 3
    // units, 14105 for 9 and 14106 for 27.
    for (const auto& [source, units] : unitsBySource) {
        std::map<int, int> expected;
        for (int target = source + 1, count = 3; target <= source / 10 * 10 + 6; ++target, count *= 3)
            expected[target] = count;
        EXPECT_EQ(units, expected) << source;
    }
}

TEST(Sheets, FightTeamsAreMadeOfTroopsAndGiveItems) {
    const auto items = byId("allItems");
    const auto troops = byId("ArmyInfo");
    for (const auto& [id, row] : byId("fightTeam", 1)) {
        const auto enemies = numbers(row, 2);
        // Enemies come in threes that begin with the troop id.
        EXPECT_EQ(enemies.size() % 3, 0u) << id;
        for (std::size_t i = 0; i < enemies.size(); i += 3)
            EXPECT_TRUE(troops.contains(enemies[i])) << id;
        // Columns 3 and 4 hold amounts, not item ids, so the lookup starts at column 5.
        for (int column = 5; column < row.size(); ++column)
            EXPECT_TRUE(items.contains(row.toInt(column))) << id;
    }
}

TEST(Sheets, RanksRiseFromNoneToForty) {
    const auto ranks = rows("playerRank");
    // An assertion, because the loop indexes the rows up to 40. Row 0 is the state without a rank,
    // against which rank 1 is compared.
    ASSERT_THAT(ranks, SizeIs(41));
    for (int rank = 1; rank <= 40; ++rank) {
        EXPECT_EQ(ranks[rank].toInt(0), rank);
        // Runs from 1 to 5 and starts over: rank 5 has 5, rank 6 has 1.
        EXPECT_EQ(ranks[rank].toInt(2), (rank - 1) % 5 + 1) << rank;
        EXPECT_GT(ranks[rank].toInt(3), ranks[rank - 1].toInt(3)) << rank;
        EXPECT_GE(ranks[rank].toInt(4), ranks[rank - 1].toInt(4)) << rank;
    }
}

TEST(Sheets, EveryAreaBeginsWithItsExitAndItsNpcsStandApartWhereAThumbReaches) {
    // The main screen's bars cover the top and the bottom, and a name and a task marker hang above each figure.
    const QRectF reachable{QPointF{100, 280}, QPointF{1150, 510}};
    std::map<QString, std::vector<QPointF>> feetByArea;
    for (const auto& row : rows("areaMapConfig")) {
        SCOPED_TRACE(row.text(0).toStdString() + " spot " + row.text(2).toStdString());
        auto& others = feetByArea[row.text(0)];
        // The sheet gives a corner of the figure, not its feet: 20,170 puts the feet at 100,280,
        // which is just within reach.
        const QPointF feet(row.toInt(4) + 80, row.toInt(5) + 110);
        // No others means the first row of an area, so the exit must stand there and nowhere
        // later. It may lie out of reach, but the NPCs must still keep their distance from it.
        EXPECT_EQ(row.toInt(2) == exitSpot, others.empty());
        EXPECT_TRUE(others.empty() || reachable.contains(feet));
        for (const auto& other : others)
            EXPECT_GE(QLineF(feet, other).length(), 130);
        others.push_back(feet);
    }
    EXPECT_THAT(feetByArea, SizeIs(12));
}

TEST(Sheets, EveryNpcAppearsAndGreets) {
    const auto shown = firstStageOfNpcs();
    const auto placed = areaNpcs();
    for (const auto& [id, row] : placed)
        EXPECT_THAT(shown, Contains(Key(id)));

    std::set<int> greeters;
    // The insertion fails for an NPC that is listed twice, be it in one row or in two.
    for (const auto& row : rows("npcTalk"))
        for (const int id : numbers(row, 1))
            EXPECT_TRUE(greeters.insert(id).second && shown.contains(id)) << id;
    for (const auto& [id, stage] : shown) {
        // An id divided by 100 gives its map, so 205 is on the base map, whose NPCs need no row in
        // areaMapConfig.
        EXPECT_TRUE(id / 100 == baseMap || placed.contains(id)) << id;
        EXPECT_TRUE(greeters.contains(id)) << id;
    }
}

} // namespace
} // namespace velbor::shipped
