#include "screens/map/walk/a_star_finder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <queue>

namespace velbor::AStarFinder {
namespace {

struct Step {
    QPoint by;
    int cost;
};

// The eight neighbours, anticlockwise from the right one. A search that heads left begins half way round.
using Ring = std::array<Step, 8>;
constexpr Ring aroundEvenColumn{
    {{{2, 0}, 8}, {{1, -1}, 16}, {{0, -1}, 8}, {{-1, -1}, 16}, {{-2, 0}, 8}, {{-1, 0}, 16}, {{0, 1}, 8}, {{1, 0}, 16}}};
constexpr Ring aroundOddColumn{
    {{{2, 0}, 8}, {{1, 0}, 16}, {{0, -1}, 8}, {{-1, 0}, 16}, {{-2, 0}, 8}, {{-1, 1}, 16}, {{0, 1}, 8}, {{1, 1}, 16}}};

/// One search. It ends as soon as it touches the target, so its route is short but not always the shortest.
class Search {
public:
    Search(const WalkGrid& grid, Cell end) : grid(grid), end(end) {}

    Route from(Cell start) {
        for (std::optional<int> index = WalkGrid::indexOf(start); index; index = takeCheapest())
            if (searchPath(*index))
                return getLastPath(*index);
        return {};
    }

private:
    static constexpr int none = -1;

    struct Visit {
        int cost = 0;
        int parent = none;
        /// Its place in the order of opening, which settles ties and which a cheaper way to it does not change.
        int place = none;
        bool closed = false;
    };

    struct OpenEntry {
        int estimate;
        int place;
        int index;

        auto operator<=>(const OpenEntry&) const = default;
    };

    /// Closes a cell and opens its neighbours; true when the target is one of them.
    bool searchPath(int index) {
        visits[index].closed = true;
        const Cell cell = WalkGrid::cellAt(index);
        const Ring& ring = cell.x() % 2 ? aroundOddColumn : aroundEvenColumn;
        const std::size_t first = end.x() > cell.x() ? 0 : ring.size() / 2;
        for (std::size_t turn = 0; turn < ring.size(); ++turn) {
            const Step& step = ring[(first + turn) % ring.size()];
            const Cell neighbour = cell + step.by;
            if (neighbour == end)
                return true;
            if (!grid.isBlocked(neighbour))
                offer(neighbour, index, visits[index].cost + step.cost);
        }
        return false;
    }

    void offer(Cell cell, int parent, int cost) {
        const int index = WalkGrid::indexOf(cell);
        Visit& visit = visits[index];
        if (visit.closed || (visit.place != none && cost >= visit.cost))
            return;
        visit = {.cost = cost, .parent = parent, .place = visit.place == none ? opened++ : visit.place};
        const QPoint rest = end - cell;
        openList.push({cost + int(std::sqrt(QPoint::dotProduct(rest, rest))), visit.place, index});
    }

    /// An entry that a cheaper one has replaced stays in the heap, and finds its cell closed when its turn comes.
    std::optional<int> takeCheapest() {
        while (!openList.empty()) {
            const int index = openList.top().index;
            openList.pop();
            if (!visits[index].closed)
                return index;
        }
        return {};
    }

    Route getLastPath(int last) const {
        Route route{end};
        for (int index = last; index != none; index = visits[index].parent)
            route.push_back(WalkGrid::cellAt(index));
        std::ranges::reverse(route);
        return route;
    }

    const WalkGrid& grid;
    const Cell end;
    std::vector<Visit> visits = std::vector<Visit>(WalkGrid::cellCount);
    std::priority_queue<OpenEntry, std::vector<OpenEntry>, std::greater<>> openList;
    int opened = 0;
};

Route withoutStraightRuns(const Route& route) {
    Route turns{route.front()};
    for (std::size_t i = 1; i + 1 < route.size(); ++i)
        if (route[i + 1] - route[i] != route[i] - route[i - 1])
            turns.push_back(route[i]);
    turns.push_back(route.back());
    return turns;
}

/// One sweep that cuts corners: of two neighbouring turns it drops at most one.
Route workingSmoothPath(const WalkGrid& grid, const Route& route) {
    Route turns = withoutStraightRuns(route);
    for (int i = 0; i + 2 < std::ssize(turns); ++i)
        if (isCanMoveAway(grid, turns[i], turns[i + 2]))
            turns.erase(turns.begin() + i + 1);
    return turns;
}

} // namespace

Route startSearch(const WalkGrid& grid, Cell end, Cell start, bool smooth) {
    if (grid.isBlocked(end) || !WalkGrid::contains(start))
        return {};
    const Route route = Search{grid, end}.from(start);
    return smooth && !route.empty() ? workingSmoothPath(grid, route) : route;
}

bool isCanMoveAway(const WalkGrid& grid, Cell from, Cell to) {
    const QPoint span = to - from;
    const int steps = std::max({std::abs(span.x()), std::abs(span.y()), 1});
    for (int i = 0; i <= steps; ++i) {
        // In whole numbers, so that a half always goes to the greater cell.
        const auto nearest = [&](int origin, int distance) {
            return (2 * (origin * steps + i * distance) + steps) / (2 * steps);
        };
        if (grid.isBlocked({nearest(from.x(), span.x()), nearest(from.y(), span.y())}))
            return false;
    }
    return true;
}

} // namespace velbor::AStarFinder
