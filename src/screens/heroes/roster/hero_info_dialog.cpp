/*
 * Stands between the rest of the program and the hero panel: it starts the panel afresh on opening
 * and passes server replies on to it. It also moves the newbie guide's arrow while `isXSTwo` is
 * set, from the bag's first cell to the close button and back to rest on closing. A used item is
 * confirmed here too, by comparing the bag's latest change with the item remembered in
 * `HeroEquipment`.
 */
#include "screens/heroes/roster/hero_info_dialog.h"

#include "contracts/guide.h"
#include "data/items/backpack_data.h"
#include "data/xin_shou_yin_dao_data.h"
#include "screens/heroes/roster/hero_main_ui.h"
#include "screens/heroes/roster/own_requests.h"
#include "shell/alert_show.h"
#include "shell/modules.h"

namespace velbor {
namespace {

// The player's level from which `init` shows the dismiss button, level 5 included.
constexpr int dismissalLevel = 5;

/// Where the guide's arrow stands to point at the bag's first cell, and then at the close button.
constexpr QPointF xsPromptPosList[] = {{801, 128}, {1027, -11}};

/// Null unless the guide is on this screen's step.
IGuide* leadingGuide() {
    return XinShouYinDaoData::get().isXSTwo ? getDataByName<IGuide>(ModuleDictionary::MAINUI) : nullptr;
}

void moveGuideArrow(QPointF position) {
    if (IGuide* guide = leadingGuide()) {
        guide->setXSMCSize(position.x(), position.y());
        guide->showMCVisible(false, 1);
        guide->setChildrenIndexFun();
    }
}

} // namespace

HeroInfoDialog::HeroInfoDialog() : _heroMain(add<HeroMainUI>("_heroMain", Action{[this] { close2(); }})) {}

void HeroInfoDialog::init() {
    show();
    startOver();
    if (RoleData::get().currentLevel >= dismissalLevel)
        showDelHero();
    changeXSPosition();
}

void HeroInfoDialog::open() {
    Dialog::open();
    startOver();
}

void HeroInfoDialog::startOver() {
    _heroMain.askForPage(1);
    // Reading the wish for the items tab also clears it, so it serves one opening and the next one
    // starts on equipment.
    const bool wantsItems = std::exchange(HeroData::get().openProps, false);
    _heroMain.equipment.selectItem(wantsItems ? HeroEquipment::ware : HeroEquipment::arm);
    bringToFront();
}

void HeroInfoDialog::close() {
    Dialog::close();
    // Drops a wish that was set while the screen stood open, which would otherwise decide the tab
    // of the next opening.
    HeroData::get().openProps = false;
}

void HeroInfoDialog::close2() {
    close();
    // The guide has to be fetched before `isXSTwo` is cleared below, since `leadingGuide` gives
    // null from then on and the arrow would stay where it was.
    if (IGuide* guide = leadingGuide()) {
        guide->setXSMCSize(IGuide::restX, XinShouYinDaoData::showPromptPosY);
        guide->showMCVisible(true);
    }
    XinShouYinDaoData::get().isXSTwo = false;
}

void HeroInfoDialog::changeXSPosition() {
    moveGuideArrow(xsPromptPosList[0]);
}

void HeroInfoDialog::showDelHero() {
    _heroMain.delHero.show();
}

void HeroInfoDialog::updateMir() {
    // A use has no reply: it has succeeded when the bag's count of that very item changes.
    const bool confirmsUse =
        HeroData::get().isUseWare && BackpackData::get().packData.itemId == _heroMain.equipment.usedItem;
    if (!confirmsUse)
        return _heroMain.equipment.flushMir();
    // Cleared at once so that one use gives one notice; later changes of the same item's count
    // then take the `flushMir` path. The item list is asked for again because its counts are now
    // out of date.
    HeroData::get().isUseWare = false;
    CToS::CToS_GetItemType();
    AlertShow::info(heroText("used"));
}

void HeroInfoDialog::GetNetHeroMsg(const Value& content) {
    _heroMain.AddServerDataToVBox(content);
}

void HeroInfoDialog::GetNetOneHeroMsg(const Value& content) {
    _heroMain.AddShuXingMessageToLabel(content);
}

void HeroInfoDialog::GetNetHeroBeiBao(const Value& content) {
    _heroMain.equipment.getBeiBaoData(content);
}

void HeroInfoDialog::getHeroBeiBaoWare(const Value& content) {
    _heroMain.equipment.getHeroBeiBaoWare(content);
}

void HeroInfoDialog::GetNetHeroPutArmPos(const Value& content) {
    _heroMain.PutArmToHeroPos(content);
    // With a piece put on, the guide's next step is to close the screen, so the arrow goes to the
    // second position.
    moveGuideArrow(xsPromptPosList[1]);
}

void HeroInfoDialog::GetNetHeroCutArmPos(const Value& content) {
    _heroMain.CutHeroArm(content);
}

void HeroInfoDialog::DeleteHero(const Value& content) {
    _heroMain.deleteSelectedHero(content);
}

void HeroInfoDialog::handleAddResult(int total) {
    _heroMain.handleAddResult(total);
}

} // namespace velbor
