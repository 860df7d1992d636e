/*
 * Shows one page of one bag tab as a grid of slots and lets the player use, drop or sell the stack
 * tapped. Replies, pushes and sale results first change `bag`, and `showPage` then brings the
 * slots, the counts and the stack menu into line with it. When `bag` can't follow a change by
 * itself, `follow` asks the server for the page again. `currIndex` has to be set before a page is
 * asked for, as the request and the sorting of the reply both read it.
 */
#include "screens/items/backpack/new_backpack.h"

#include "data/heroes/hero_data.h"
#include "net/connection.h"
#include "net/requests/items.h"
#include "shell/alert_show.h"
#include "shell/sound.h"
#include "shell/tell.h"
#include "widgets/dialogs/common_dialog_manager.h"
#include "widgets/tab_lettering.h"
#include "widgets/tips/tips.h"

namespace velbor {
namespace {

constexpr int tabCount = 5;
constexpr int columns = 8;
constexpr double slotPitch = 69;

} // namespace

NewBackpack::NewBackpack() {
    onMessage(*this, CProtocol::MSG_NET_USER_ITEMS, [this](const Value& content) { showItems(content); });
    onMessage(*this, CProtocol::MSG_ADD_BAG_SIZE, [this](const Value& content) { getAddResult(content); });
    for (int index = 0; index < tabCount; ++index)
        tabs.tab(index).setName("label" + str(index + 1));
    useWnd._useBtn.onTap([this] { useItem(); });
    useWnd._cancelBtn.onTap([this] { cancelUse(); });
    useWnd._dropBtn.onTap([this] { dropItem(); });
    useWnd._sellBtn.onTap([this] { sellItem(); });
    useWnd.onLeave([this] { cancelUse(); });
    showPage();
    // The pushes of stack changes that the lost connection carried are lost with it: the page shown is read again,
    // or the page awaited, of a tab just chosen or turned to, unless it was asked for while the connection was down,
    // and has just gone out over the new one.
    CSocket& socket = GNetIns::get().gm_socket;
    // While an answer is awaited, `bag.page` still belongs to the earlier reply, so `askedPage` is
    // the one to repeat: after turning from 2 to 3, page 3 is asked for again.
    socket.cycleEnded.add(*this, [this, &socket] {
        if (socket.isConnected() && !socket.wentOutAsItWasMade(CProtocol::MSG_NET_USER_ITEMS) && isShowing() &&
            currIndex != noTab)
            changePage(wait.isWaiting() ? askedPage : bag.page);
    });
}

void NewBackpack::open() {
    // `changeLabel` does nothing for the tab already chosen, so without this reset a bag reopened
    // on `everything` would ask for no new page.
    currIndex = noTab;
    Dialog::open();
    changeLabel(everything);
}

void NewBackpack::close() {
    close2();
    tellIfShowing(ModuleDictionary::NEWSHOPPING, &IDialog::close);
}

void NewBackpack::close2() {
    cancelUse();
    wait.stop();
    sale.close();
    Dialog::close();
}

void NewBackpack::FlushData() {
    const BagChange& change = BackpackData::get().packData;
    // A page that is still to come holds the change already.
    if (!isShowing() || change.tab == noTab || !hasPage)
        return;
    if (change.tab == currIndex)
        return FlushWuPinLanMsg(change);
    // A change in another tab leaves the cells as they are and updates only the slots in use in
    // the whole bag.
    bag.totalCount = change.used;
    showPage();
}

void NewBackpack::handleSellResult(int itemId, int count, int position) {
    // `count` is the number sold, not what is left of the stack.
    follow(bag.applySale(itemId, count, position));
}

void NewBackpack::changeLabel(int tab) {
    if (tab == currIndex)
        return;
    currIndex = tab;
    // Tabs count from 1, as 0 is `noTab`, but the tab bar counts from 0.
    showSelectedTab(tabs, tab - 1);
    // Emptied before the request, so that no stack of the old tab can be tapped under the new
    // `currIndex`.
    bag.clear();
    hasPage = false;
    showPage();
    changePage(1);
}

void NewBackpack::changePage(int page) {
    askedPage = page;
    wait.expect(CProtocol::MSG_NET_USER_ITEMS);
    CToS::c2s_beibao_Data(currIndex, page);
}

void NewBackpack::showItems(const Value& content) {
    bag.replace(content, currIndex != everything);
    hasPage = hasCounts = true;
    showPage();
}

void NewBackpack::getAddResult(const Value& content) {
    bag.capacity = std::max(0, content.toInt());
    showPage();
}

void NewBackpack::FlushWuPinLanMsg(const BagChange& change) {
    follow(bag.apply(change));
}

void NewBackpack::follow(BagPage::Outcome outcome) {
    // Drawn first, so that the change is seen without waiting for a page that may have to be asked
    // for again.
    showPage();
    if (outcome == BagPage::Outcome::askAgain)
        changePage(bag.page);
}

void NewBackpack::showPage() {
    // Cells ascend by `showPos`, so the last one sets the need: 43 there means 44 slots, while an
    // empty page still has 40. Slots are never taken away, only hidden when beyond the need.
    const int needed = std::max(BagPage::cellsOnPage, bag.cells().empty() ? 0 : bag.cells().back().showPos + 1);
    while (std::ssize(slots) < needed)
        addSlot();
    for (wupin* slot : slots) {
        const BagPage::Cell* cell = bag.cellAt(slot->showPos);
        slot->setVisible(slot->showPos < needed);
        // Slots that already show this very stack are left alone; only those that differ are
        // filled anew.
        if (!cell)
            slot->destroy();
        else if (slot->isEmpty() || cell->itemId != slot->itemid || cell->position != slot->position ||
                 cell->count != slot->count)
            slot->ShowObject(cell->itemId, cell->position, cell->count);
    }
    // The menu must not act on a stack that has changed under it.
    if (selected && (selected->isEmpty() ||
                        useWnd.dropArr != std::array{currIndex, selected->position, selected->itemid, selected->count}))
        cancelUse();
    // Until its page has come, the tab shows neither its pages nor that it is empty; until the first page of all, nor
    // the slots of the bag.
    emptyNote.setVisible(hasPage && bag.cells().empty());
    _pageControl.setVisible(hasPage);
    _xianyou.setVisible(hasCounts);
    _zonggong.setVisible(hasCounts);
    _pageControl.setPageInfo(bag.page, bag.totalPages);
    _xianyou.setText(str(bag.totalCount) + "/");
    _zonggong.setText(str(bag.capacity));
}

void NewBackpack::addSlot() {
    const int showPos = static_cast<int>(slots.size());
    // Slot 10 lands in column 2 of row 1, at 138, 69: the division drops its remainder before the
    // pitch multiplies it.
    auto& slot = container.content.add<wupin>(
        "cell" + str(showPos), {.at = {showPos % columns * slotPitch, showPos / columns * slotPitch}});
    slot.showPos = showPos;
    attachItemTip(slot, [&slot] { return slot.isEmpty() ? 0 : slot.itemid; });
    slot.onRollOver([&slot] { slot.isEmpty() ? slot.outRoll() : slot.onRoll(); }, [&slot] { slot.outRoll(); });
    slot.on(Event::tap, [this, &slot](const Event& tap) { onMouseClickImg(slot, tap.position); });
    slots.push_back(&slot);
}

void NewBackpack::onMouseClickImg(wupin& slot, QPointF pointer) {
    if (slot.isEmpty())
        return;
    playEffect(AllGameSound::SELECT);
    // Must come before `selected` is set, as it clears the selection and hides the glow.
    cancelUse();
    selected = &slot;
    // The glow shares its container with the slots, so the slot's position fits it unchanged.
    selectionGlow.setPos(slot.pos());
    selectionGlow.bringToFront();
    selectionGlow.show();
    useWnd.itemid = slot.itemid;
    useWnd.pos = slot.position;
    useWnd.picID = slot._pic;
    useWnd.price = slot.price;
    useWnd.count = slot.count;
    // `showPage` compares this copy with the slot, and a drop sends it; both rely on this order of
    // fields.
    useWnd.dropArr = {currIndex, slot.position, slot.itemid, slot.count};
    useWnd._useBtn.setEnabled(useOf(slot.itemid) != ItemUse::none);
    useWnd.setPos(mapFromScene(pointer));
    // Works from the position just set, so it has to come after `setPos`.
    useWnd.setThisPosition(Stage::width, Stage::height);
    useWnd.show();
}

// Leaves the fields of `useWnd` as they were: `useItem`, `dropItem` and `sellItem` call this and
// then read the stack from there.
void NewBackpack::cancelUse() {
    selected = nullptr;
    selectionGlow.hide();
    useWnd.hide();
}

void NewBackpack::useItem() {
    cancelUse();
    switch (useOf(useWnd.itemid)) {
    case ItemUse::onHero:
        // An item for a hero opens the same screen as one to wear, but with this flag set
        // beforehand.
        HeroData::get().openProps = true;
        [[fallthrough]];
    case ItemUse::wear:
        return loadModule(ModuleDictionary::HEROINFO);
    case ItemUse::atOnce:
        return CToS::c2s_WareUse_wareId(currIndex, useWnd.pos, useWnd.itemid);
    case ItemUse::none:
        return;
    }
}

void NewBackpack::dropItem() {
    cancelUse();
    playEffect(AllGameSound::SURE);
    // Captured by value: `dropArr` may change while the question is open, and the stack dropped
    // must be the one asked about.
    const auto suerdropItem = [stack = useWnd.dropArr] { CToS::CToS_DropPackItem(stack); };
    AlertShow::pop(text("newbackpackmd7"), {.sureLabel = text("newbackpackmd8"), .onSure = suerdropItem});
}

void NewBackpack::sellItem() {
    playEffect(AllGameSound::SELECT);
    cancelUse();
    // Noted before the dialog opens, so that the bag can tell a recount after this offer from an
    // earlier one.
    bag.expectSale(useWnd.itemid, useWnd.pos);
    sale.showData(useWnd.itemid, useWnd.pos, useWnd.price, false, 1, useWnd.count);
    sale.open();
}

void NewBackpack::kuochong() const {
    // At a capacity of 50 the price is 110: (50 - 32) / 8 is cut to 2, and 50 + 30 * 2 = 110.
    CommonDialogManager::get().showAddCapacity(AddCapacityType::BACKPACK, expansionPrice(bag.capacity));
}

} // namespace velbor
