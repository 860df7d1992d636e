#include "screens/heroes/other_player/other_player_message.h"

#include "data/heroes/hero_data.h"
#include "data/records.h"
#include "data/reply_state.h"
#include "net/requests/heroes.h"
#include "screens/heroes/parts/hero_tabs.h"
#include "shell/alert_show.h"

namespace velbor {

OtherPlayerMessage::OtherPlayerMessage() {
    window.add<Label>("countCaption",
        {.at = {38, 24}, .size = {94, 32}, .text = text("OtherPlayerString12"), .style = theme::caption});
    hero._jinyanCon.setThisWidth(50, 50);
    markHeroTab(_stateBtn, 0);
}

QStringList OtherPlayerMessage::captions() const {
    QStringList texts;
    for (const int key : {3, 4, 5, 6, 9, 7, 10, 8, 11})
        texts << text("OtherPlayerString" + str(key));
    return texts;
}

void OtherPlayerMessage::init() {
    open();
    if (const Value waiting = std::exchange(NetHeroMSG::get().savePlayerData, {}); waiting.isPresent())
        addDataToList(waiting);
}

void OtherPlayerMessage::close() {
    if (!isShown())
        return;
    Dialog::close();
    HeroData::get().isChickOtherMsg = false;
    HeroData::get().isSelectedOtherHero = false;
    currentPage = totalPage = 1;
    saveCurrPage = 0;
    _pageViewCom.setText(outOf(1, 1));
    _heroNumber.setText(outOf(1, 1));
    hero.addArmToHeroBody({});
}

void OtherPlayerMessage::addDataToList(const Value& content) {
    const HeroListPage page = HeroListPage::from(content);
    const int player = HeroData::get().saveClickPlayerID;
    // A list that somebody else asked for: the page asked for here no longer says what shows.
    if (std::exchange(shownPlayer, player) != player || page.page != saveCurrPage)
        saveCurrPage = 0;
    currentPage = page.page;
    totalPage = page.pages;
    _pageViewCom.setText(outOf(currentPage, totalPage));
    _heroNumber.setText(outOf(page.owned, page.places));
    awaitedHeroes = 0;
    list.showHeroes(page.heroes);
}

void OtherPlayerMessage::askForHero(int heroId) {
    HeroData& data = HeroData::get();
    awaitedHeroes = data.isSelectedOtherHero ? awaitedHeroes + 1 : 1;
    data.isSelectedOtherHero = true;
    CToS::CToS_YingXiong_Num_Equip(heroId, data.saveClickPlayerID);
}

void OtherPlayerMessage::showCurrentHeroMsg(const Value& content) {
    // After two quick taps the second reply must come here too, not to the player's own screen.
    HeroData::get().isSelectedOtherHero = --awaitedHeroes > 0;

    const HeroParticulars shown = HeroParticulars::from(content);
    hero.showHero(shown);
    hero._HeroName.setText(shown.name);
    hero._HeroType.setText(shown.troopName());
    hero._HeroLevel.setText(shown.levelText());
    for (int index = 0; index < heroAttributeCount; ++index)
        hero._shuxing[index].setText(str(shown.attributes[index]));
    if (const LinkButtonUICom* entry = list.selected(); entry && entry->hasKnownGrade())
        hero.showGrade(entry->saveHeroPinJie);
}

void OtherPlayerMessage::turnPage(int step) {
    currentPage = std::clamp(clampedSum(currentPage, step), 1, totalPage);
    if (std::exchange(saveCurrPage, currentPage) == currentPage)
        return;
    HeroData::get().isChickOtherMsg = true;
    CToS::CToS_SendHeroIp(currentPage, HeroData::get().saveClickPlayerID);
}

void OtherPlayerMessage::selectTab(int index) {
    markHeroTab(_stateBtn, 0);
    if (index != 0)
        AlertShow::info(text("OtherPlayerString13"));
}

} // namespace velbor
