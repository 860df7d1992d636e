/*
 * Pages through a list of items and sends the selected one, with a count, to be used on a hero.
 * `setInfo` stores the list and shows page one, `showPage` fills the slots and selects the first,
 * and `choose` brings halo, name and count in line with the selection. `onSure` reads that
 * selection back through `chosen`. The hero id lives outside the dialog, once per login, so it has
 * to be set through `currHeroId` before the player confirms.
 */
#include "widgets/dialogs/hero_use_item.h"

#include "net/requests/heroes.h"
#include "shell/sound.h"
#include "widgets/dialogs/item_caption.h"
#include "widgets/pagers.h"
#include "widgets/tips/tips.h"

namespace velbor {
namespace {

constexpr int mostAtOnce = 20;
constexpr Effects chosenGlow{.glow = {.colour = theme::white, .radius = 7, .strength = 2}};

struct ItemReceiver : PerLogin<ItemReceiver> {
    int heroId = 0;
};

} // namespace

int& HeroUseItem::currHeroId() {
    return ItemReceiver::get().heroId;
}

HeroUseItem::HeroUseItem() : CommonDialog({.size = {640, 376}, .title = "useItem", .hasCloseButton = true}) {
    halo.setEffects(chosenGlow);
    for (int slot = 0; slot < perPage; ++slot) {
        _item[slot].setSize(halo.size());
        attachItemTip(_item[slot]);
        _item[slot].onTap([this, slot] {
            playEffect(AllGameSound::SELECT);
            choose(slot);
        });
    }
    well.add<Button>("prevPage", {.at = {14, 40}, .skin = "arrowLeft", .onTap = [this] { turnPage(-1); }});
    well.add<Button>("nextPage", {.at = {534, 40}, .skin = "arrowRight", .onTap = [this] { turnPage(1); }});
    add<Label>("caption",
        {.at = {128, 240}, .size = {100, 44}, .text = text("countToUse"), .style = theme::caption.sized(20)});
    addConfirm("sureBtn", Foot::middle, text("herouseitem1"), [this] { onSure(); });
}

void HeroUseItem::setInfo(const Value& items) {
    itemsData.clear();
    for (const Value& entry : items.items())
        itemsData.push_back({.itemId = entry[1].toInt(), .owned = entry[2].toInt()});
    totalPage = pageCount(items.size(), perPage);
    // Otherwise `choose(0)` could find index 0 still selected and return early, leaving the old
    // list's name and count on show.
    currSelIndex = -1;
    emptyNote.setVisible(itemsData.empty());
    showPage(1);
}

void HeroUseItem::showPage(int page) {
    currPage = page;
    const auto fill = [](wupin& slot, const Entry& entry) {
        slot.destroy();
        slot.ShowObject(entry.itemId, 1, entry.owned);
    };
    _item.showEach(itemsData, fill, (page - 1) * perPage);
    choose(0);
}

void HeroUseItem::turnPage(int by) {
    if (const int page = currPage + by; page >= 1 && page <= totalPage)
        showPage(page);
}

void HeroUseItem::choose(int slot) {
    // Counts through the whole list: slot 3 of page 2 is (2 - 1) * 5 + 3 = 8. Tapping the selected
    // slot again returns early and so keeps the count.
    const int index = (currPage - 1) * perPage + slot;
    if (std::exchange(currSelIndex, index) == index)
        return;
    halo.setPos(_item.pos() + _item[slot].pos());
    halo.setVisible(chosen() != nullptr);
    const Entry entry = chosen() ? *chosen() : Entry{};
    showItemName(itemName, entry.itemId);
    // 35 owned gives 20 and 7 owned gives 7; a slot with no entry behind it falls back to 20.
    count.reset(entry.owned > 0 ? std::min(entry.owned, mostAtOnce) : mostAtOnce);
}

const HeroUseItem::Entry* HeroUseItem::chosen() const {
    return currSelIndex >= 0 && currSelIndex < std::ssize(itemsData) ? &itemsData[currSelIndex] : nullptr;
}

void HeroUseItem::onSure() {
    // With no entry selected nothing is sent, but the dialog still closes.
    if (const Entry* entry = chosen(); entry && entry->itemId != 0)
        CToS::CToS_UseHeroItem(currHeroId(), entry->itemId, count.count());
    closeConfirmed();
}

} // namespace velbor
