/*
 * Stacks live in a map ordered by position, so filling and draining start at the lowest one.
 * Adding and removing first check the whole amount, and only then change anything, stack by stack.
 * Those changes end in put, which alone edits the map and tells the client.
 */
#include "sandbox/game/bag.h"

#include "sandbox/game/player.h"

#include <algorithm>

namespace velbor::sandbox {
namespace {

int stackLimit(int itemId) {
    return isEquipment(itemId) ? 1 : 9999;
}

// Adds up repeated entries, so that two stacks of one item are tested against the bag together.
// The sums are 64-bit, as several int counts may exceed an int.
std::map<int, std::int64_t> totalsOf(const Stacks& items) {
    std::map<int, std::int64_t> totals;
    for (const Stack& stack : items)
        totals[stack.id] += stack.count;
    return totals;
}

} // namespace

Bag::Tab Bag::tabOf(int itemId) {
    if (isEquipment(itemId))
        return equipment;
    if (isMine(itemId))
        return mines;
    return isMineMaterial(itemId) ? materials : supplies;
}

const Stack* Bag::at(int position) const {
    const auto found = contents.find(position);
    return found == contents.end() ? nullptr : &found->second;
}

int Bag::count(int itemId) const {
    int total = 0;
    for (const auto& [position, stack] : contents)
        total += stack.id == itemId ? stack.count : 0;
    return total;
}

bool Bag::holds(const Stacks& items) const {
    return std::ranges::all_of(
        totalsOf(items), [this](const auto& total) { return count(total.first) >= total.second; });
}

// Space in open stacks counts first, and the rest is rounded up to whole slots. With 9000 held,
// 12000 more leave 12000 - 999 = 11001, which takes 2 slots. A request that needs no new slot
// passes even when the bag is full.
bool Bag::hasRoomFor(const Stacks& items) const {
    std::int64_t slotsNeeded = 0;
    for (auto [id, left] : totalsOf(items)) {
        const int limit = stackLimit(id);
        for (const auto& [position, stack] : contents)
            left -= stack.id == id ? limit - stack.count : 0;
        slotsNeeded += left > 0 ? (left + limit - 1) / limit : 0;
    }
    return slotsNeeded == 0 || used() + slotsNeeded <= capacity;
}

bool Bag::add(Stack items) {
    if (items.count < 0 || !hasRoomFor({items}))
        return false;
    const int limit = stackLimit(items.id);
    const auto hasSpace = [&](const auto& entry) { return entry.second.id == items.id && entry.second.count < limit; };
    // The loop does not look at the capacity; the check above keeps it within bounds.
    while (items.count > 0) {
        const auto open = std::ranges::find_if(contents, hasSpace);
        const int held = open == contents.end() ? 0 : open->second.count;
        const int moved = std::min(items.count, limit - held);
        put(open == contents.end() ? freePosition() : open->first, {items.id, held + moved});
        items.count -= moved;
    }
    return true;
}

bool Bag::remove(Stack items) {
    if (items.count < 0 || count(items.id) < items.count)
        return false;
    while (items.count > 0) {
        // The count check guarantees a match. The entry is copied, since removeAt may erase it
        // from the map.
        const auto [position, stack] =
            *std::ranges::find(contents, items.id, [](const auto& entry) { return entry.second.id; });
        const int moved = std::min(items.count, stack.count);
        removeAt(position, moved);
        items.count -= moved;
    }
    return true;
}

bool Bag::removeAt(int position, int count) {
    const Stack* stack = at(position);
    if (!stack || count <= 0 || stack->count < count)
        return false;
    put(position, {stack->id, stack->count - count});
    return true;
}

// An empty position gives a count of 0, which removeAt refuses. Clearing the stack first also
// sends a push for the old item's tab, which may differ from the new one's.
bool Bag::replaceAt(int position, int itemId) {
    const int count = at(position) ? at(position)->count : 0;
    if (!removeAt(position, count))
        return false;
    put(position, {itemId, count});
    return true;
}

int Bag::freePosition() const {
    int position = 1;
    while (contents.contains(position))
        ++position;
    return position;
}

// The push follows the edit, so that used() is already the new number.
void Bag::put(int position, Stack stack) {
    if (stack.count > 0)
        contents[position] = stack;
    else
        contents.erase(position);
    // The backpack takes only pushes that name the tab it shows, and every stack is on two tabs.
    for (const int tab : {all, tabOf(stack.id)})
        owner.push(Attribute::bag, "BAG", Value::array({tab, position, stack.id, stack.count, used(), capacity}));
}

} // namespace velbor::sandbox
