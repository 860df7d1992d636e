/*
 * Shows the bag beside the selected hero: choosing a tab asks for its list, and the reply is
 * stored, counted and drawn 24 cells to a page. Both kinds of reply end in `followList` and
 * `drawPage`, which go by `itemType` to know which stored list to read. Equipment first passes a
 * filter on the troop and level held in `HeroData`, so it can be filtered anew for another hero
 * without a new request. Taps on equipment go to the outfitter, and taps on items open a pop-up.
 */
#include "screens/heroes/roster/hero_equipment.h"

#include "data/records.h"
#include "screens/heroes/roster/hero_rules.h"
#include "screens/heroes/roster/outfitter.h"
#include "screens/heroes/roster/own_requests.h"
#include "screens/heroes/roster/use_ware_ui_com.h"
#include "shell/alert_show.h"
#include "widgets/pagers.h"
#include "widgets/tab_lettering.h"
#include "widgets/tips/tips.h"

namespace velbor {
namespace {

/// The books that give a hero experience.
bool isDrillBook(int itemId) {
    return itemId >= 16000 && itemId <= 16002;
}

} // namespace

HeroEquipment::HeroEquipment(QPointF at, Outfitter& outfitter) : Node({.at = at}) {
    for (Picture& socket : sockets.all())
        socket.setSource("slot");
    for (OneHeroArmImgUICom& cell : armImg.all())
        cell.onTap([&outfitter, &cell] { outfitter.putOn(cell); });
    for (wupin& slot : wareImg.all()) {
        slot.hide();
        slot.onTap([this, &slot] { offerUse(slot); });
        slot.onRollOver([&slot] { slot.onRoll(); }, [&slot] { slot.outRoll(); });
        attachItemTip(slot);
    }
}

// The grids are switched before the reply comes, while `itemType` and the cells still belong to
// the list drawn last. The reply then draws from the page set here.
void HeroEquipment::selectItem(int tab) {
    if (tab == arm)
        CToS::CToS_HeroBeiBao();
    else
        CToS::CToS_GetItemType();
    showGrid(tab);
    currentPage = 1;
    _pageViewCom.setText(outOf(currentPage, totalPage));
}

void HeroEquipment::showGrid(int tab) {
    itemArmCon0.setVisible(tab == arm);
    itemArmCon1.setVisible(tab != arm);
    showSelectedTab(tabs, tab);
    raiseSelectedTab(tabs, tab, tabHeight, chosenTabHeight, tabsFoot);
    heading.setText(heroText(tab == arm ? "usableEquipment" : "usableItems"));
    // The note may belong to the other tab's list. `drawPage` decides on it again once the entries
    // are known.
    emptyNote.hide();
}

void HeroEquipment::getBeiBaoData(const Value& list) {
    showGrid(arm);
    // A row holds the text last, while `ArmPiece` takes it before the final number, hence the
    // order 0, 1, 3, 2.
    tempBeiBaoData = recordsOf(list.items(), [](const Value& row) {
        return ArmPiece{row[0].toInt(), row[1].toInt(), row[3].toString(), row[2].toInt()};
    });
    hiderArm();
}

void HeroEquipment::hiderArm() {
    const HeroData& hero = HeroData::get();
    // The filter works on a copy. The list as received stays whole, so pieces dropped for one hero
    // can come back for the next.
    lastBeiBaoData = tempBeiBaoData;
    std::erase_if(lastBeiBaoData, [&](const ArmPiece& piece) {
        return !HeroGetUseArmClass::isUseArm(piece.id, hero.heroBZIndex, hero.heroLevelIndex);
    });
    itemType = arm;
    followList(static_cast<int>(lastBeiBaoData.size()));
}

void HeroEquipment::getHeroBeiBaoWare(const Value& list) {
    tempWareData = recordsOf(list.items(), [](const Value& row) { return Ware{row[1].toInt(), row[2].toInt()}; });
    itemType = ware;
    followList(static_cast<int>(tempWareData.size()));
}

// A list that ends on a page's end is taken to have lost the last piece of the page after it.
void HeroEquipment::followList(int entries) {
    // With 24 entries left while page 2 is shown, page 2 would be empty, so page 1 is drawn. On
    // page 1 nothing moves, even for an empty list.
    if (entries % pageTotal == 0 && currentPage > 1)
        --currentPage;
    drawPage();
}

void HeroEquipment::turnPage(int step) {
    currentPage += step;
    drawPage();
}

void HeroEquipment::drawPage() {
    const auto entries = static_cast<int>(itemType == arm ? lastBeiBaoData.size() : tempWareData.size());
    // Must be at least 1 even without entries, because `std::clamp` needs an upper bound that is
    // not below its lower one.
    totalPage = pageCount(entries, pageTotal);
    // A list that shrank by more than a page would leave an empty page past the last.
    currentPage = std::clamp(currentPage, 1, totalPage);
    _pageViewCom.setText(outOf(currentPage, totalPage));
    emptyText.setText(heroText(itemType == arm ? "noEquipment" : "noItems"));
    emptyNote.setVisible(entries == 0);

    // The last page may fill fewer than 24 cells, so both rows are emptied before one of them is
    // filled.
    for (int index = 0; index < pageTotal; ++index) {
        armImg[index].removeMyChild();
        wareImg[index].destroy();
        wareImg[index].hide();
    }
    const int first = (currentPage - 1) * pageTotal;
    if (itemType == arm)
        armImg.showEach(lastBeiBaoData, std::mem_fn(&OneHeroArmImgUICom::showPiece), first);
    else
        wareImg.showEach(
            tempWareData, [](wupin& slot, const Ware& item) { slot.ShowObject(item.id, 0, item.count); }, first);
}

void HeroEquipment::offerUse(const wupin& slot) {
    if (!isAHeroSelected())
        return;
    // A hero may not pass the player: at player level 30 a hero of level 30 is refused the book,
    // and one of level 29 is not.
    if (isDrillBook(slot.itemid) && RoleData::get().currentLevel <= HeroData::get().heroLevelIndex)
        return AlertShow::info(heroText("heroAtPlayersLevel"));

    // The id is copied because the slot may show another item by the time this runs.
    // `HeroInfoDialog::updateMir` reads both values to recognise the use.
    const Action awaitConfirmation = [this, itemId = slot.itemid] {
        usedItem = itemId;
        HeroData::get().isUseWare = true;
    };
    addPopUp<useWareUICom>("useWare", awaitConfirmation).addDateToLiat(slot.itemid, slot.count);
}

} // namespace velbor
