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

void SharedPixmaps::insert(std::size_t key, const Drawn::Baked& baked, std::size_t twin) {
    forget(key);
    order.push_front({key, baked, twin});
    places.emplace(key, order.begin());
    total += baked.bytes();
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
    hiddenSince = 0;
    aloneWhenTidied = alone;
    if (alone <= room)
        return;
    const qsizetype roomy = room - room / 32;
    aloneWhenTidied = letGo(letGo(alone, roomy, true), roomy, false);
}

qsizetype SharedPixmaps::letGo(qsizetype alone, qsizetype room, bool twinsOnly) {
    // Those held stand ahead of the rest.
    for (auto each = order.end(); alone > room && each != order.begin();) {
        --each;
        if (isHeldByANode(each->baked))
            break;
        if (twinsOnly && !(each->twin && places.contains(each->twin)))
            continue;
        alone -= each->baked.bytes();
        total -= each->baked.bytes();
        places.erase(each->key);
        each = order.erase(each);
    }
    return alone;
}

qsizetype SharedPixmaps::heldAlone() const {
    qsizetype alone = 0;
    for (const Entry& each : order)
        if (!isHeldByANode(each.baked))
            alone += each.baked.bytes();
    return alone;
}

} // namespace velbor
