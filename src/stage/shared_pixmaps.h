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
///
/// A picture kept turned both ways, as a figure's pose facing left and right, needs only one of the two: the other is
/// its mirror, made in a tenth of the time that baking takes. So of those that no node holds, one whose twin is kept
/// goes before any other, and the room keeps twice as many poses as it would.
class SharedPixmaps {
public:
    /// Null if it is not kept; else it counts as shown now.
    const Drawn::Baked* find(std::size_t key);
    /// Keeps it in place of any kept under that key; `twin` is the key of its mirror, if it has one. A node holds it:
    /// it takes no room until that node lets go of it, and the room is tidied as the next frames begin.
    void insert(std::size_t key, const Drawn::Baked& baked, std::size_t twin = 0);
    void forget(std::size_t key);
    /// Lets go of those that no node holds, those whose twin is kept first, and then the least recently shown, until
    /// the rest fit in the room. If it must let go of any, it lets go of a little more, a thirty-second of the room:
    /// then the few pictures let go of over the next frames, as a name tag that gives way to another, fit in too.
    void keepWithin(qsizetype room);
    /// A node that showed so many bytes of pictures hid.
    void hid(qsizetype bytes) { hiddenSince += bytes; }
    /// Whether what hid since the room was last tidied may not fit in it.
    bool mayExceed(qsizetype room) const { return aloneWhenTidied + hiddenSince > room; }

    /// All that it keeps, in bytes, held by a node or not.
    qsizetype held() const { return total; }
    /// What it keeps that no node holds, in bytes: what the room bounds.
    qsizetype heldAlone() const;
    int count() const { return static_cast<int>(order.size()); }

private:
    struct Entry {
        std::size_t key;
        Drawn::Baked baked;
        std::size_t twin = 0;
    };
    /// Lets go of the least recently shown of those that no node holds, only those whose twin is kept if so asked, for
    /// as long as the room is exceeded; gives what of them is still kept.
    qsizetype letGo(qsizetype alone, qsizetype room, bool twinsOnly);
    /// The most recently shown first.
    std::list<Entry> order;
    std::unordered_map<std::size_t, std::list<Entry>::iterator> places;
    qsizetype total = 0;
    qsizetype aloneWhenTidied = 0;
    qsizetype hiddenSince = 0;
};

} // namespace velbor
