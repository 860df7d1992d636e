#pragma once

#include "stage/drawn.h"

#include <list>
#include <unordered_map>

namespace velbor {

/// The pixmaps that nodes share, each under a key for what it shows and the transform that it was baked for.
///
/// One that a node holds, to show it or to show it again when a box over it closes, is never let go: that would free
/// nothing, and the next node to show the same picture, as a figure of the crowd taking a pose that another holds,
/// would bake a copy of its own. Those that no node holds are kept within a room, the least recently shown going
/// first: those a node held when the room was last tidied count as shown then.
class SharedPixmaps {
public:
    /// Null if it is not kept; else it counts as shown now.
    const Drawn::Baked* find(std::size_t key);
    /// Keeps it in place of any kept under that key, and tidies the room.
    void insert(std::size_t key, const Drawn::Baked& baked, qsizetype room);
    void forget(std::size_t key);
    /// Lets go of those that no node holds, the least recently shown first, until the rest fit in the room.
    void keepWithin(qsizetype room);

    /// All that it keeps, in bytes, held by a node or not.
    qsizetype held() const { return total; }
    /// What it keeps that no node holds, in bytes: what the room bounds.
    qsizetype heldAlone() const;
    int count() const { return static_cast<int>(order.size()); }

private:
    struct Entry {
        std::size_t key;
        Drawn::Baked baked;
    };
    /// The most recently shown first.
    std::list<Entry> order;
    std::unordered_map<std::size_t, std::list<Entry>::iterator> places;
    qsizetype total = 0;
};

} // namespace velbor
