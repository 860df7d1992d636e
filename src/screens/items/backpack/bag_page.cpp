/*
 * Keeps one page of a bag tab current between the server's lists. replace loads the page whole;
 * apply and applySale then alter single stacks and answer upToDate when the page still stands, or
 * askAgain when a new list is needed. Stacks are looked up by position and item id, while showPos
 * is the place where they are shown.
 */
#include "screens/items/backpack/bag_page.h"

#include "data/items/item_id.h"
#include "data/records.h"

namespace velbor {

void BagPage::replace(const Value& content, bool sortById) {
    itemArray = recordsOf(content["inf"].members(), [](const Value::Member& stack) {
        return Cell{.itemId = stack.value[0].toInt(), .position = toInt(stack.key), .count = stack.value[1].toInt()};
    });
    if (sortById)
        std::ranges::stable_sort(itemArray, {}, &Cell::itemId);
    // Numbered after the sort, so that showPos follows the final order.
    for (int showPos = 0; Cell & cell : itemArray)
        cell.showPos = showPos++;
    page = std::max(1, content["page"].toInt());
    totalPages = std::max(1, content["total"].toInt());
    totalCount = content["num"][0].toInt();
    capacity = content["num"][1].toInt();
}

BagPage::Outcome BagPage::apply(const BagChange& change) {
    totalCount = change.used;
    Cell* cell = find(change.itemId, change.position);
    if (!cell && change.count > 0)
        return insert(change);
    // The stack gone isn't on this page; with several pages it may still have changed how many
    // there are.
    if (!cell)
        return totalPages > 1 ? checkPages() : Outcome::upToDate;
    if (change.count <= 0)
        return remove(*cell);
    cell->count = change.count;
    cell->isRecounted = true;
    return Outcome::upToDate;
}

void BagPage::expectSale(int itemId, int position) {
    if (Cell* cell = find(itemId, position))
        cell->isRecounted = false;
}

BagPage::Outcome BagPage::applySale(int itemId, int sold, int position) {
    Cell* cell = find(itemId, position);
    // A change has already brought the new count, and the sale must not be taken off twice: of 10
    // with 3 sold, the change sets 7, and this leaves it at 7 instead of 4.
    if (!cell || cell->isRecounted)
        return Outcome::upToDate;
    cell->count = clampedSum(cell->count, -sold);
    if (cell->count > 0)
        return Outcome::upToDate;
    totalCount = clampedSum(totalCount, -1);
    return remove(*cell);
}

const BagPage::Cell* BagPage::cellAt(int showPos) const {
    return findBy(itemArray, &Cell::showPos, showPos);
}

BagPage::Cell* BagPage::find(int itemId, int position) {
    Cell* cell = findBy(itemArray, &Cell::position, position);
    return cell && cell->itemId == itemId ? cell : nullptr;
}

BagPage::Outcome BagPage::insert(const BagChange& change) {
    // Only on a tab's one page, with room to spare and that position free, is the stack sure to be new and to go here.
    if (totalPages > 1 || std::ssize(itemArray) >= cellsOnPage || findBy(itemArray, &Cell::position, change.position))
        return Outcome::askAgain;
    // Removal doesn't renumber the others, so the first free place is taken: with 0, 1 and 3 in
    // use it is 2. All lower places are filled, so it is also the right index for the insertion.
    int gap = 0;
    while (cellAt(gap))
        ++gap;
    itemArray.insert(itemArray.begin() + gap, {change.itemId, change.position, change.count, gap});
    return Outcome::upToDate;
}

BagPage::Outcome BagPage::remove(const Cell& cell) {
    // The index comes from the address, so the cell must be an element of itemArray itself; the
    // reference is of no use after the erase.
    itemArray.erase(itemArray.begin() + (&cell - itemArray.data()));
    return checkPages();
}

BagPage::Outcome BagPage::checkPages() {
    // The used count covers every tab, so it can't tell that a later page of one tab has run empty.
    const bool hasRunEmpty = itemArray.empty() && totalPages > 1;
    // The last page is needed only while the used count exceeds what the pages before it hold.
    // With one page that bound is 0, so a count of 0 asks again too.
    if (!hasRunEmpty && totalCount > qint64{totalPages - 1} * cellsOnPage)
        return Outcome::upToDate;
    if (page >= totalPages)
        page = std::max(1, totalPages - 1);
    return Outcome::askAgain;
}

ItemUse useOf(int itemId) {
    // Both ranges include their ends and come before the equipment test, to which ids between
    // them, such as 16010, fall through.
    if (itemId >= 16000 && itemId <= 16009)
        return ItemUse::onHero;
    if (itemId >= 17000 && itemId <= 19999)
        return ItemUse::atOnce;
    return ItemId::isEquipment(itemId) ? ItemUse::wear : ItemUse::none;
}

} // namespace velbor
