#include "stage/shared_pixmaps.h"

namespace velbor {
namespace {

/// Whether a node holds it too: every node that shows it holds a copy of the same pixmap. Nothing else keeps a copy
/// past the moment, and no two of them share one, so one that nothing else holds is held by no node.
bool isHeldByANode(const Drawn::Baked& baked) {
    return !baked.pixmap.isNull() && !baked.pixmap.isDetached();
}

} // namespace

const Drawn::Baked* SharedPixmaps::find(std::size_t key) {
    const auto found = places.find(key);
    if (found == places.end())
        return nullptr;
    order.splice(order.begin(), order, found->second);
    return &found->second->baked;
}

void SharedPixmaps::insert(std::size_t key, const Drawn::Baked& baked, qsizetype room) {
    forget(key);
    order.push_front({key, baked});
    places.emplace(key, order.begin());
    total += baked.bytes();
    keepWithin(room);
}

void SharedPixmaps::forget(std::size_t key) {
    const auto found = places.find(key);
    if (found == places.end())
        return;
    total -= found->second->baked.bytes();
    order.erase(found->second);
    places.erase(found);
}

void SharedPixmaps::keepWithin(qsizetype room) {
    // Those held now count as shown now: they go ahead of the rest, in the order in which they stood.
    std::list<Entry> shown;
    qsizetype alone = 0;
    for (auto each = order.begin(); each != order.end();) {
        const auto next = std::next(each);
        if (isHeldByANode(each->baked))
            shown.splice(shown.end(), order, each);
        else
            alone += each->baked.bytes();
        each = next;
    }
    order.splice(order.begin(), shown);
    while (alone > room && !order.empty() && !isHeldByANode(order.back().baked)) {
        alone -= order.back().baked.bytes();
        forget(order.back().key);
    }
}

qsizetype SharedPixmaps::heldAlone() const {
    qsizetype alone = 0;
    for (const Entry& each : order)
        if (!isHeldByANode(each.baked))
            alone += each.baked.bytes();
    return alone;
}

} // namespace velbor
