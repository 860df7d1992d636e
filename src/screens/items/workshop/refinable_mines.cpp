/*
 * Keeps the list of refinable mines, replaced whole from the server's pairs or adjusted in place
 * after a refining.
 */
#include "screens/items/workshop/refinable_mines.h"

#include "data/items/item_data.h"
#include "data/records.h"

namespace velbor {

void RefinableMines::replace(const Value& content) {
    list = recordsOf(content.items(), [](const Value& pair) { return Entry{pair[0].toInt(), pair[1].toInt()}; });
    // The keys compare as text, so 101 comes before 12.
    std::ranges::sort(
        list, {}, [](const Entry& entry) -> QString { return str(entry.itemId) + "," + str(entry.count); });
}

void RefinableMines::refine(int sourceId, int targetId, int count) {
    const ItemFormula* formula = ItemData::get().getItemFormula(targetId, sourceId);
    if (Entry* source = findBy(list, &Entry::itemId, sourceId); source && formula) {
        source->count = clampedSum(source->count, -1.0 * count * formula->count);
        if (source->count <= 0)
            takeBy(list, &Entry::itemId, sourceId);
    }
    // The target is looked up after the source may have gone, because removing an entry shifts
    // those behind it and would leave an earlier pointer wrong.
    if (Entry* target = findBy(list, &Entry::itemId, targetId))
        target->count = clampedSum(target->count, count);
    else
        list.push_back({targetId, count});
}

} // namespace velbor
