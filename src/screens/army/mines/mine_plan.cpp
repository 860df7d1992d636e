/*
 * Keeps the working layout apart from the one the server sent, so that layOutStored can go back to
 * it. Only lay checks the stock; swap and lift never raise the number laid of a kind.
 */
#include "screens/army/mines/mine_plan.h"

#include "data/records.h"

namespace velbor {

bool MinePlan::load(const Value& content) {
    stocked = recordsOf(content["its"].items(), [](const Value& row) { return Stock{row[0].toInt(), row[1].toInt()}; });
    stored = recordsOf(content["BFP"].items(), [](const Value& row) {
        return IntPair{row[0].toInt(), row[1].toInt()};
    });
    return layOutStored();
}

bool MinePlan::layOutStored() {
    clear();
    for (const auto& [mine, position] : stored)
        put(mine, position);

    // Collected first and lifted afterwards, since lifting at once would lower the count and let
    // the rest pass. With 2 of a kind in stock and 3 laid, all 3 go.
    std::vector<int> uncovered;
    for (const auto& [position, mine] : laid)
        if (!covers(mine, countLaid(mine)))
            uncovered.push_back(position);
    for (const int position : uncovered)
        lift(position);
    return !uncovered.empty();
}

bool MinePlan::lay(int mine, int position) {
    // A mine of this kind already lying there is not counted twice. With 2 in stock and both laid,
    // a third position needs 3 and fails, while either of the two needs 2 and passes.
    if (!covers(mine, countLaid(mine) + (mineAt(position) == mine ? 0 : 1)))
        return false;
    put(mine, position);
    return true;
}

void MinePlan::swap(int first, int second) {
    // Read before it is overwritten. An empty position gives -1, for which put lifts, so a move to
    // an empty cell works too.
    const int moved = mineAt(first);
    put(mineAt(second), first);
    put(moved, second);
}

void MinePlan::put(int mine, int position) {
    if (mine < 0)
        lift(position);
    else if (position >= 1 && position <= positionCount)
        laid[position] = mine;
}

int MinePlan::mineAt(int position) const {
    const auto found = laid.find(position);
    return found == laid.end() ? noMine : found->second;
}

std::vector<IntPair> MinePlan::layout() const {
    return recordsOf(laid, [](const auto& entry) { return IntPair{entry.second, entry.first}; });
}

int MinePlan::countLaid(int mine) const {
    return static_cast<int>(std::ranges::count(laid | std::views::values, mine));
}

bool MinePlan::covers(int mine, int count) const {
    return std::ranges::any_of(stocked, [&](const Stock& entry) { return entry.id == mine && entry.count >= count; });
}

} // namespace velbor
