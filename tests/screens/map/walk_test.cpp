/*
 * Checks the ground that figures walk on and the search for a way across it. WalkGrid holds the
 * blocked cells, MapConfigData converts between cells and pixels, and AStarFinder returns a route
 * from start to end, smoothed unless told otherwise. Hand-written routes cover the typical shapes,
 * and a deliberately simple second search settles what the real one must return on random grids.
 */
#include "screens/map/walk/a_star_finder.h"
#include "screens/map/walk/map_config_data.h"
#include "tests/support/testing.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace velbor {
namespace {

using AStarFinder::Route, AStarFinder::startSearch;

// A fresh grid has all its cells open, so just the listed ones are blocked.
WalkGrid gridBlocking(const Route& cells) {
    WalkGrid grid;
    for (const Cell cell : cells)
        grid.block(cell);
    return grid;
}

/// The search at its plainest, with an open list that is scanned from the front.
Route plainSearch(const WalkGrid& grid, Cell end, Cell start) {
    // way runs from the start to the cell this entry stands for, cost is the price of the steps so
    // far, and estimate adds the distance still to go.
    struct Entry {
        Route way;
        int cost = 0;
        int estimate = 0;
    };
    // Begins as a copy of the grid, so one test below refuses both blocked cells and those already
    // expanded.
    WalkGrid closed = grid;
    std::vector<Entry> open{{.way = {start}}};
    while (!open.empty() && !grid.isBlocked(end)) {
        // min_element returns the first of equal entries, so a tie goes to the one that stands
        // earliest in the list. The finder has to reproduce this choice.
        const auto cheapest = std::ranges::min_element(open, {}, &Entry::estimate);
        // Copied because the erase on the next line destroys the entry in the list.
        const Entry here = *cheapest;
        open.erase(cheapest);
        const Cell cell = here.way.back();
        closed.block(cell);
        // Odd columns sit half a cell lower, so the diagonal neighbours depend on the column. From
        // {20, 20} the right-hand ones are {21, 19} and {21, 20}, from {21, 20} they are {22, 20}
        // and {22, 21}.
        const int odd = cell.x() % 2;
        Route steps{{2, 0}, {1, odd - 1}, {0, -1}, {-1, odd - 1}, {-2, 0}, {-1, odd}, {0, 1}, {1, odd}};
        // Tries the leftward half first when the target is not to the right. The order decides
        // where new entries land in the list, and so which of two equally good routes wins.
        if (end.x() <= cell.x())
            std::ranges::rotate(steps, steps.begin() + 4);
        for (const QPoint step : steps) {
            const Cell next = cell + step;
            // A diagonal step changes x by one and costs 16. A straight one changes it by two or
            // not at all and costs 8, which is why routes over open ground prefer to go straight.
            Entry entry{.way = here.way, .cost = here.cost + (step.x() % 2 ? 16 : 8)};
            entry.way.push_back(next);
            // The distance is cut to a whole number, so offsets of 3 and 3 count as 4 and not
            // 4.24. This makes ties more frequent.
            entry.estimate = entry.cost + int(std::hypot(end.x() - next.x(), end.y() - next.y()));
            // Tested before the closed cells, and as soon as the target is reached. A search from
            // {20, 20} to itself therefore steps to {20, 21} and back, as the table of routes
            // below expects.
            if (next == end)
                return entry.way;
            if (closed.isBlocked(next))
                continue;
            // A cheaper way replaces the known entry where it stands, which keeps its rank among
            // ties. An equally cheap one changes nothing.
            const auto known = std::ranges::find(open, next, [](const Entry& other) { return other.way.back(); });
            if (known == open.end())
                open.push_back(entry);
            else if (entry.cost < known->cost)
                *known = entry;
        }
    }
    return {};
}

TEST(WalkGrid, ReadsColumnsOfDigitsAndRefusesAnyOtherSize) {
    // One column is white space, 40 digits and a semicolon. Only its last digit is 1, so row 39 is
    // blocked and row 38 is free.
    const QByteArray column = "\n\t" + QByteArray(39, '0') + "1;";
    const auto grid = WalkGrid::parse(column.repeated(78));
    ASSERT_TRUE(grid);
    EXPECT_FALSE(grid->isBlocked({77, 38}));
    EXPECT_TRUE(grid->isBlocked({77, 39}));
    EXPECT_TRUE(grid->isBlocked({78, 0}));

    // Refused are no columns, one too few, one too many, a first column of 41 digits, and 78
    // columns of which the first has just two digits.
    for (const QByteArray& broken : std::vector<QByteArray>{
             "", column.repeated(77), column.repeated(79), "0" + column.repeated(78), "01;" + column.repeated(77)})
        EXPECT_FALSE(WalkGrid::parse(broken)) << broken.size();
}

TEST(WalkGrid, PixelsAndCellsConvertBothWays) {
    // Every cell must survive the trip to its pixel point and back.
    for (int index = 0; index < WalkGrid::cellCount; ++index)
        ASSERT_EQ(MapConfigData::getCellPoint(MapConfigData::getPixelPoint(WalkGrid::cellAt(index))),
            WalkGrid::cellAt(index));
    EXPECT_EQ(MapConfigData::getPixelPoint({1, 0}), QPointF(32, 16));
    EXPECT_EQ(MapConfigData::getPixelPoint({77, 39}), QPointF(1248, 640));

    // Points off the centres, with the borders between cells: x 24.9 still belongs to column 0,
    // and 25 is already column 1.
    const std::pair<QPointF, Cell> cases[]{{{0, 0}, {0, 0}}, {{24, 12}, {0, 0}}, {{24.9, 12}, {0, 0}},
        {{25, 12}, {1, 0}}, {{34, 30}, {1, 1}}, {{34, 18}, {1, 0}}, {{62, 18}, {3, 0}}, {{1249, 296}, {77, 18}},
        {{16, 645}, {0, 39}}, {{1249, 649}, {77, 39}}};
    for (const auto& [pixel, cell] : cases)
        EXPECT_EQ(MapConfigData::getCellPoint(pixel), cell) << pixel.x() << ", " << pixel.y();
}

TEST(AStarFinder, FindsAndSmoothsRoutesOverOpenGround) {
    const struct {
        Route whole, smooth;
    } cases[]{
        {{{20, 20}, {21, 19}}, {{20, 20}, {21, 19}}},
        {{{20, 20}, {22, 20}, {24, 20}, {26, 20}}, {{20, 20}, {26, 20}}},
        {{{20, 20}, {20, 21}, {20, 22}, {20, 23}, {20, 24}}, {{20, 20}, {20, 24}}},
        {{{20, 20}, {22, 20}, {24, 20}, {24, 21}, {24, 22}}, {{20, 20}, {24, 22}}},
        {{{20, 20}, {22, 20}, {24, 20}, {24, 21}, {24, 22}, {24, 23}, {25, 23}}, {{20, 20}, {24, 23}, {25, 23}}},
        {{{21, 20}, {19, 20}, {17, 20}, {17, 21}, {17, 22}}, {{21, 20}, {17, 22}}},
        {{{20, 20}, {22, 20}, {22, 19}, {22, 18}, {23, 17}}, {{20, 20}, {22, 18}, {23, 17}}},
        {{{20, 20}, {20, 21}, {20, 20}}, {{20, 20}, {20, 20}}},
    };
    for (const auto& [whole, smooth] : cases) {
        // The target comes before the start in the call. The last argument turns smoothing off,
        // and the line below leaves it at its default.
        EXPECT_EQ(startSearch({}, whole.back(), whole.front(), false), whole);
        EXPECT_EQ(startSearch({}, whole.back(), whole.front()), smooth);
    }
}

TEST(AStarFinder, LeavesABlockedStartButNeverEntersABlockedOrWalledTarget) {
    EXPECT_EQ(startSearch(gridBlocking({{20, 20}}), {25, 23}, {20, 20}), (Route{{20, 20}, {24, 20}, {25, 23}}));
    EXPECT_THAT(startSearch(gridBlocking({{22, 20}}), {22, 20}, {20, 20}), IsEmpty());
    // These are the eight cells that a step from the even column 30 can reach, so the target
    // itself is free but cannot be entered.
    const auto walled = gridBlocking({{32, 20}, {31, 19}, {30, 19}, {29, 19}, {28, 20}, {29, 20}, {30, 21}, {31, 20}});
    EXPECT_THAT(startSearch(walled, {30, 20}, {0, 0}), IsEmpty());
}

TEST(AStarFinder, LineOfSightRoundsHalvesUp) {
    // The line between the two cells crosses row 33 at x 35.5. That rounds to 36, so a block at
    // {35, 33} does not matter and one at {36, 33} cuts the view.
    EXPECT_TRUE(AStarFinder::isCanMoveAway(gridBlocking({{35, 33}}), {36, 32}, {35, 34}));
    EXPECT_FALSE(AStarFinder::isCanMoveAway(gridBlocking({{36, 33}}), {36, 32}, {35, 34}));
}

TEST(AStarFinder, SettlesTiesAsAScannedListWould) {
    // The fixed seed gives the same grids on every run, so a failing trial number can be repeated.
    std::minstd_rand random{7};
    const auto anyCell = [&] { return WalkGrid::cellAt(int(random() % WalkGrid::cellCount)); };
    for (int trial = 0; trial < 30; ++trial) {
        WalkGrid grid;
        // The first trial has open ground and the last draws 1450 cells, some possibly twice.
        // Start and end may be blocked or equal, and both searches must still agree.
        for (int i = 0; i < 50 * trial; ++i)
            grid.block(anyCell());
        const Cell start = anyCell();
        const Cell end = anyCell();
        ASSERT_EQ(startSearch(grid, end, start, false), plainSearch(grid, end, start)) << "trial " << trial;
    }
}

} // namespace
} // namespace velbor
