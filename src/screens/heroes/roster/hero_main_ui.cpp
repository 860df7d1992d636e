/*
 * Joins the hero list, the selected hero and the bag, and turns replies into changes of all three.
 * The selected hero lives in the shared `HeroData`: a tap in the list stores the id and asks for
 * particulars, whose reply fills the fields that the labels are bound to. An id of 0 stands for no
 * hero, and the actions on a hero check for one first. Equipment replies go through the outfitter,
 * which tells whether the bag must be asked for again.
 */
#include "screens/heroes/roster/hero_main_ui.h"

#include "contracts/social.h"
#include "screens/heroes/roster/attribute_changes.h"
#include "screens/heroes/roster/hero_rules.h"
#include "screens/heroes/roster/own_requests.h"
#include "screens/heroes/roster/sure_delete_ying_xiong_tip.h"
#include "shell/alert_show.h"
#include "shell/tell.h"
#include "widgets/dialogs/common_dialog_manager.h"
#include "widgets/hero_zhan_shi_and_chat.h"
#include "widgets/pagers.h"

namespace velbor {

HeroMainUI::HeroMainUI(const Action& onClose)
    : Window({.at = place.topLeft(), .size = place.size(), .title = heroText("title"), .onClose = onClose}) {
    HeroZhanShiAndChat::get().initTimer();
    closeButton().onTap([this] {
        list.unmark();
        currentPage = 1;
    });
    for (OneHeroArmImgUICom& cell : hero.heroArmImg.all())
        cell.onTap([this, &cell] { outfitter.takeOff(cell); });
    // `HeroData` outlives this panel and may still hold an earlier hero, so its fields are emptied
    // once the labels follow them.
    followHeroData();
    removeCurrentHeroMeg();
}

void HeroMainUI::followHeroData() {
    const HeroData& data = HeroData::get();
    hero._HeroName.bind(data.heroName);
    data.heroNameColor.bind(*this, [this](Rgb colour) { hero._HeroName.setColour(colour); });
    hero._HeroType.bind(data.heroBZ);
    hero._HeroLevel.bind(data.heroLevel);
    for (int index = 0; index < heroAttributeCount; ++index)
        hero._shuxing[index].bind(*shownAttributes()[index]);
}

void HeroMainUI::askForPage(int page) {
    currentPage = page;
    askForOwnHeroes(page);
}

void HeroMainUI::turnPage(int step) {
    // The page number changes when the page is asked for, not when it arrives, so the bounds are
    // checked before the request.
    if (step < 0 ? currentPage > 1 : currentPage < totalPage)
        askForPage(currentPage + step);
}

void HeroMainUI::AddServerDataToVBox(const Value& content) {
    const HeroListPage page = HeroListPage::from(content);
    // Both counts must be stored before `handleAddResult` runs, because it writes the number of
    // heroes owned next to the number of places.
    heroesOwned = page.owned;
    totalPage = pageCount(heroesOwned, heroesOnAPage);
    _pageViewCom.setText(outOf(currentPage, totalPage));
    handleAddResult(page.places);
    list.showHeroes(page.heroes);
    if (page.heroes.empty())
        removeCurrentHeroMeg();
}

void HeroMainUI::SelectedHeroMsg(const LinkButtonUICom& entry) {
    HeroData::get().currHeroID = entry.saveHeroID;
    askForSelectedHero();
}

void HeroMainUI::AddShuXingMessageToLabel(const Value& content) {
    // A reply may arrive after the hero was dismissed or the list came back empty; it must not
    // fill the panel again.
    if (!isAHeroSelected())
        return;
    const HeroParticulars shown = HeroParticulars::from(content);
    HeroData& data = HeroData::get();
    data.heroName = shown.name;
    data.heroBZ = shown.troopName();
    data.heroLevel = shown.levelText();
    // Level and troop must be stored before `hiderArm` is called at the end, since the bag's
    // filter reads them from `HeroData`.
    data.heroLevelIndex = shown.level;
    data.heroBZIndex = shown.troop;
    for (int index = 0; index < heroAttributeCount; ++index)
        *shownAttributes()[index] = shown.attributes[index];
    hero.showHero(shown);
    enableHeroActions(true);

    // Colour and grade come from the list's entry, not from the reply. The names are compared
    // because another entry may have been marked since the request.
    const LinkButtonUICom* entry = list.selected();
    if (entry && entry->saveHeroName == shown.name && entry->hasKnownGrade()) {
        data.heroNameColor = entry->fontColor;
        hero.showGrade(entry->saveHeroPinJie);
    }
    // Another hero can wear other pieces, so the bag is filtered again. While items are shown this
    // can wait: choosing the equipment tab asks for a new list.
    if (!equipment.showsItems())
        equipment.hiderArm();
}

void HeroMainUI::removeCurrentHeroMeg() {
    HeroData& data = HeroData::get();
    data.currHeroID = 0;
    for (Observable<QString>* field : {&data.heroName, &data.heroBZ, &data.heroLevel})
        *field = QString{};
    for (HeroData::Attribute* field : shownAttributes())
        *field = std::nullopt;
    hero.showNobody();
    enableHeroActions(false);
}

// With no hero shown the two buttons would do nothing, so they look it.
void HeroMainUI::enableHeroActions(bool enabled) {
    for (Button* action : {&zhanshiBtn, &delHero})
        action->setEnabled(enabled);
}

void HeroMainUI::PutArmToHeroPos(const Value& content) {
    // Asks for the list alone and so keeps the bag's page, whereas taking a piece off goes through
    // `selectItem` and returns to the first page.
    if (outfitter.onPutOn(content))
        CToS::CToS_HeroBeiBao();
}

void HeroMainUI::CutHeroArm(const Value& content) {
    if (outfitter.onTakenOff(content))
        equipment.selectItem(HeroEquipment::arm);
}

void HeroMainUI::askToDismiss() {
    // A shown cell means a piece is still worn, and such a hero cannot be dismissed.
    if (std::ranges::any_of(hero.heroArmImg.all(), &Node::isShown))
        return AlertShow::info(heroText("undressFirst"));
    const LinkButtonUICom* entry = list.selected();
    if (!entry || !isAHeroSelected() || removeYXTip)
        return;

    // The id is copied now, since another hero may be selected before the player confirms. It is
    // queued on confirmation, when the request is sent.
    const Action dismiss = [this, heroId = entry->saveHeroID] {
        dismissals.push_back(heroId);
        CToS::CToS_DeleteYingXiong(heroId);
    };
    removeYXTip = &add<SureDeleteYingXiongTip>("removeYXTip", entry->saveHeroName, entry->fontColor, dismiss);
    removeYXTip->centreOnStage();
}

void HeroMainUI::deleteSelectedHero(const Value& content) {
    if (dismissals.empty())
        return;
    // The reply does not name its hero, so replies are matched to requests in order. With 7 and 9
    // queued, the first reply is about 7 even if it refuses, and it must be removed either way or
    // the next would be taken for 7 again.
    const int heroId = dismissals.front();
    dismissals.pop_front();
    if (content == 0)
        AlertShow::pop(heroText("dismissalRefused"));
    if (content != 1)
        return;
    list.hideHero(heroId);
    HeroData::get().deleteHeroIdList.push_back(heroId);
    removeCurrentHeroMeg();
    // If that was the last hero on page 3, page 2 is asked for; page 1 is asked for again even
    // when empty.
    askForPage(list.isEmpty() ? std::max(1, currentPage - 1) : currentPage);
}

void HeroMainUI::showHero() {
    if (!isAHeroSelected())
        return;
    HeroZhanShiAndChat& cooldown = HeroZhanShiAndChat::get();
    if (cooldown.isCoolingDown())
        return tell(ModuleDictionary::CHATUI, &IChat::showMessageToTextArea, heroText("waitToShow"), false);
    // Started before the request goes out, so that a second tap meets the cooldown and gets the
    // chat message instead.
    cooldown.startTimer();
    cooldown.isSendMsg = true;
    CToS::CToS_Click_YXZhanShi(HeroData::get().currHeroID);
}

int HeroMainUI::placePrice() const {
    return heroPlacePrice(heroPlaces, RoleData::get().currentJunXian);
}

void HeroMainUI::offerPlace() {
    CommonDialogManager::get().showAddCapacity(AddCapacityType::HERO, placePrice());
}

void HeroMainUI::handleAddResult(int total) {
    // Comes before `placePrice`, which counts from this number. At rank 1 the price reaches 540
    // with 20 places, and the button that sells places goes.
    heroPlaces = total;
    _heroCountText.setText(outOf(heroesOwned, heroPlaces));
    if (placePrice() >= maxHeroPrice)
        _hero13.hide();
}

} // namespace velbor
