/*
 * Drives the window on another player's heroes: a list reply fills the column, the column selects
 * its first hero, and that selection asks for the hero's particulars, which fill the showcase.
 * Flags in HeroData are raised before the requests, and awaitedHeroes keeps the hero flag up while
 * counted replies are due. The page last asked for is remembered, so that pressing on at the last
 * page does not send the same request again.
 */
#include "screens/heroes/other_player/other_player_message.h"

#include "data/heroes/hero_data.h"
#include "data/records.h"
#include "data/reply_state.h"
#include "net/requests/heroes.h"
#include "shell/alert_show.h"
#include "widgets/tab_lettering.h"

namespace velbor {

namespace {

/// A corner of the panel's layout, in the window's pixels.
constexpr QPointF drawn(double x, double y) {
    // The offset is taken after scaling: (250, 186) becomes (350, 260.4 - 50), that is (350,
    // 210.4).
    return {x * otherHeroScale.width(), y * otherHeroScale.height() - 50};
}

} // namespace

/// The scene stands beside the list, the head and the writing at its top; the five cells stand at their places of the
/// layout around the hero.
const ShowcaseLayout OtherPlayerMessage::showcaseLayout{.scene = {182, 108, 396, 362},
    .scenePicture = "images/heroes/others1",
    .figure = {303, 262, 150, 145},
    .head = {192, 112, 98, 98},
    .caption = {300, 112, 58, 32},
    .value = {358, 112, 220, 32},
    .linePitch = 33,
    .plate = {182, 474, 194, 34},
    .attributePitch = {202, 36},
    .experience = {QPointF{182 + (396 - expBarLayout.width() * otherHeroScale.width()) / 2, 584},
        drawnAt(expBarLayout, otherHeroScale)},
    .ring = {{drawn(250, 186), drawn(293, 239), drawn(288, 319), drawn(216, 305), drawn(203, 238)}},
    .cell = drawnAt(cellLayout, otherHeroScale)};

OtherPlayerMessage::OtherPlayerMessage() {
    window.add<Label>("countCaption",
        {.at = {24, 64}, .size = {94, 36}, .text = text("OtherPlayerString12"), .style = theme::caption});
    hero._jinyanCon.setThisWidth(50, 50);
    markTab();
}

void OtherPlayerMessage::markTab() {
    showSelectedTab(_stateBtn, 0);
    raiseSelectedTab(_stateBtn, 0, tabHeight, chosenTabHeight, tabsFoot);
}

QStringList OtherPlayerMessage::captions() const {
    QStringList texts;
    // Three captions for name, troop kind and level, then six in the order of
    // HeroParticulars::attributes; the keys run out of sequence to match that order.
    for (const int key : {3, 4, 5, 6, 9, 7, 10, 8, 11})
        texts << text("OtherPlayerString" + str(key));
    return texts;
}

void OtherPlayerMessage::init() {
    open();
    // Taking the stored reply out keeps it from being listed again at the next opening.
    if (const Value waiting = std::exchange(NetHeroMSG::get().savePlayerData, {}); waiting.isPresent())
        addDataToList(waiting);
}

void OtherPlayerMessage::close() {
    if (!isShown())
        return;
    Dialog::close();
    // With the flags down, askForHero starts its count at 1 again, so awaitedHeroes needs no reset
    // here.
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
    // Must come before showHeroes, which selects the first hero and so calls askForHero; zeroing
    // afterwards would wipe out the count of that request.
    awaitedHeroes = 0;
    list.showHeroes(page.heroes);
}

void OtherPlayerMessage::askForHero(int heroId) {
    HeroData& data = HeroData::get();
    // Two quick taps count 1, then 2; the first reply brings the count to 1 and keeps the flag up,
    // the second brings it to 0 and lowers it.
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
    // The grade is taken from the selected list entry, as HeroParticulars carries none. An unknown
    // grade leaves the scene unchanged.
    if (const LinkButtonUICom* entry = list.selected(); entry && entry->hasKnownGrade())
        hero.showGrade(entry->saveHeroPinJie);
}

void OtherPlayerMessage::turnPage(int step) {
    // HeroListPage::from keeps totalPage at 1 or more, which std::clamp needs for its bounds. The
    // page moves on without waiting for a reply, so two presses from page 1 of 5 ask for pages 2
    // and 3.
    currentPage = std::clamp(clampedSum(currentPage, step), 1, totalPage);
    if (std::exchange(saveCurrPage, currentPage) == currentPage)
        return;
    HeroData::get().isChickOtherMsg = true;
    CToS::CToS_SendHeroIp(currentPage, HeroData::get().saveClickPlayerID);
}

void OtherPlayerMessage::selectTab(int index) {
    // The tap may have moved the marking, so the first tab is marked again whichever was chosen.
    markTab();
    if (index != 0)
        AlertShow::info(text("OtherPlayerString13"));
}

} // namespace velbor
