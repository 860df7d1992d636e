#pragma once

#include <map>
#include <vector>

namespace velbor::sandbox {

struct Player;

/// So many of one item.
struct Stack {
    int id = 0;
    int count = 1;

    bool operator==(const Stack&) const = default;
};
using Stacks = std::vector<Stack>;

/// A player's items. Every change is pushed to the client. A piece of equipment takes a slot of its own; everything
/// else stacks.
class Bag {
public:
    /// The backpack's tabs. The first shows everything.
    enum Tab { all = 1, equipment, mines, materials, supplies };
    static Tab tabOf(int itemId);

    explicit Bag(Player& owner) : owner(owner) {}

    /// By position, which counts from 1.
    const std::map<int, Stack>& stacks() const { return contents; }
    /// Null for an empty position.
    const Stack* at(int position) const;
    int count(int itemId) const;
    int used() const { return static_cast<int>(contents.size()); }
    bool holds(const Stacks& items) const;
    bool hasRoomFor(const Stacks& items) const;

    // Each of these does all that it is asked, or nothing and returns false.
    bool add(Stack items);
    bool remove(Stack items);
    bool removeAt(int position, int count);
    /// Turns the stack at a position into as many of another item.
    bool replaceAt(int position, int itemId);

    int capacity = 32;

private:
    int freePosition() const;
    void put(int position, Stack stack);

    Player& owner;
    std::map<int, Stack> contents;
};

} // namespace velbor::sandbox
