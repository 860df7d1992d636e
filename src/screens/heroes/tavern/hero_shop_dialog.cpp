/*
 * Runs the tavern, from the list of offers to the requests that recruit or refresh. init() wires
 * the buttons and messages, then opens; the opening and both refresh replies pass through
 * GetFlushJiuGuanData, which clears the old view and rebuilds it. An offer's index in DataList is
 * also its panel's index, so a purchase turns index into id when it is sent and id back into index
 * when the reply comes. Buying and refreshing only send requests: cards and counts change with the
 * replies.
 */
#include "screens/heroes/tavern/hero_shop_dialog.h"

#include "contracts/guide.h"
#include "data/heroes/hero_holders.h"
#include "data/records.h"
#include "data/role/role_data.h"
#include "data/xin_shou_yin_dao_data.h"
#include "net/requests/heroes.h"
#include "shell/alert_show.h"
#include "shell/assets/game_ani_loader.h"
#include "shell/share_story.h"
#include "shell/tell.h"
#include "widgets/dialogs/common_dialog_manager.h"
#include "widgets/help_data.h"

namespace velbor {
namespace {

constexpr int helpPage = 6;
constexpr auto refreshPause = 500ms;
constexpr QPointF guideAtBuyButton{625, 385};
constexpr QPointF guideAtCloseButton{868, -12};

// Does nothing without a guide, or while the tavern's guide step is not under way, so callers need
// not check either.
void moveGuideArrow(QPointF place) {
    auto* guide = getDataByName<IGuide>(ModuleDictionary::MAINUI);
    if (!guide || !XinShouYinDaoData::get().isShowHeroShop)
        return;
    guide->setXSMCSize(place.x(), place.y());
    guide->showMCVisible(false, 1, true);
    guide->setChildrenIndexFun();
}

/// [the refresh book's item id, how many the player has]. A push that names no book offers nothing.
void getFlushInfo(const Value& book) {
    if (book[0].toInt() != 0)
        CommonDialogManager::get().showUseBooks(book[0].toInt(), book[1].toInt(), UseBookType::FLUSH_HERO);
}

} // namespace

void HeroShopDialog::init() {
    aniContainer.setTaps(Taps::none);
    for (int index = 0; index < _container.count(); ++index)
        _container[index].buyButton().onTap([this, index] { onBuyHero(index); });
    listen();
    open();
    // A running tutorial stays on top.
    if (const auto layer = parentNode()->childNodes(); XinShouYinDaoData::get().isXinShou && layer.size() > 1)
        layer[layer.size() - 2]->bringToFront();
    // The tavern's guide step begins with its first showing, however the player came here.
    XinShouYinDaoData::get().isShowHeroShop = true;
    // This must follow the flag set above, since moveGuideArrow returns early without it.
    moveGuideArrow(guideAtBuyButton);
    Clock::get().after(*this, 500ms, [this] { addWidth(); });
}

void HeroShopDialog::addWidth() {
    for (Button* button : {&_flushMsgBtn, &_flushHeroEx})
        button->setSize(button->size() + QSizeF{1, 0});
}

void HeroShopDialog::listen() {
    using namespace CProtocol;
    // Both kinds of refresh are answered with a list of the same form, so one handler serves them.
    for (const int id : {MSG_NET_FLUSH_HOUSE_HERO, MSG_NET_FLUSH_HERO_EX})
        onMessage(*this, id, [this](const Value& content) { GetFlushJiuGuanData(content); });
    onMessage(*this, MSG_NET_ADD_HERO, [this](const Value& content) { FlushBuyHero(content["id"].toInt()); });
    onMessage(*this, MSG_GET_HERO_BOOK, getFlushInfo);
}

void HeroShopDialog::open() {
    Dialog::open();
    // Draws the list already held in HeroShopData; opening sends no request from here.
    GetFlushJiuGuanData(HeroShopData::get().HeroData);
}

void HeroShopDialog::close() {
    Dialog::close();
    ClearData();
    showTime.hide();
}

// Runs only from the window's close button, after close(). Closing through step 2 of
// buyHeroAndCloseHeroShop skips it.
void HeroShopDialog::close2() {
    if (XinShouYinDaoData::get().isShowHeroShop)
        tell(ModuleDictionary::MAINUI, &IGuide::XSPromptBuZheng,
            RoleData::get().currentLevel > XinShouYinDaoData::showTargetLevel);
}

void HeroShopDialog::ClearData() {
    for (OfferPanel& panel : _container.all())
        panel.hide();
    for (GradeLamp& lamp : _pjSpe.all())
        lamp.stopSpeAni();
    countdown.stop();
    // Photos for the next list start again at the first panel.
    nextPhotoPanel = 0;
}

void HeroShopDialog::GetFlushJiuGuanData(const Value& content) {
    const OfferList list = OfferList::from(content);
    // Clearing has to come before the new offers are shown: it hides every panel and puts out
    // every lamp, and would undo showEach and announceOffers if it ran after them.
    ClearData();
    DataList = list.offers;
    hashero = std::ranges::any_of(DataList, &HeroOffer::isWorthKeeping);
    _container.showEach(DataList, std::mem_fn(&OfferPanel::showOffer));
    announceOffers();
    // A reply may leave out the roster or the price; the last known count and price text then stay
    // on view.
    if (list.roster) {
        roster = *list.roster;
        showHeroCount();
    }
    if (list.refreshPrice)
        _flushInfo.setText(text("HeroShop18") + str(*list.refreshPrice) + text("HeroShop19"));
    allTime = list.time;
    countdown.restart();
    showTime.show();
}

void HeroShopDialog::announceOffers() {
    for (const HeroOffer& offer : DataList) {
        // Lamps start at grade 2, so grade 2 lights lamp 0 and grade 7 lamp 5, the last. Grade 1
        // has no lamp, and OfferList::from keeps grades within 1 to 7.
        if (offer.PJ >= GradeLamp::lowestGrade)
            _pjSpe[offer.PJ - GradeLamp::lowestGrade].light();
        if (offer.isWorthKeeping())
            shareStory({.title = text("HeroParam5"),
                .msg = text("HeroParam7"),
                .summary = text("HeroParam6"),
                .button = text("HeroParam8")});
    }
    const ClipClass fanfare = GameAniLoader::get().getSpecialAni("HighLevelHero");
    if (!fanfare || std::ranges::none_of(DataList, &HeroOffer::isRare))
        return;
    // One that has played to its end shows nothing more and goes, so that a long evening of refreshes does not pile
    // them up; the earlier ones that still play stay.
    for (Node* earlier : aniContainer.childNodes())
        if (auto* clip = dynamic_cast<Clip*>(earlier); clip && !clip->isPlaying())
            clip->remove();
    // The counter is not reset between lists, so a new fanfare never takes the name of one still
    // playing.
    aniContainer.add<Clip>("fanfare" + str(fanfaresAdded++), {.of = fanfare});
}

void HeroShopDialog::showHeroCount() {
    _heroCountText.setText(str(roster.saveHeroCurrNum) + "/" + str(roster.saveHeroMaxNum));
}

// Counts down without ever showing 0: from 3, two ticks show 2 and 1, and the third stops the
// timer with 1 still on view.
void HeroShopDialog::onTimerEvent() {
    if (allTime > 1)
        showTime.setText(tavernCountdown(--allTime));
    else
        countdown.stop();
}

void HeroShopDialog::onBuyHero(int index) {
    // There are always six panels but perhaps fewer offers. The check also covers step 1 of the
    // guide, which asks for index 0 even when the list is empty.
    if (index < std::ssize(DataList))
        CToS::CToS_BuyHero_Data(DataList[index].id);
}

void HeroShopDialog::FlushBuyHero(int offerId) {
    if (offerId == 0)
        return;
    hashero = std::ranges::any_of(
        DataList, [offerId](const HeroOffer& offer) { return offer.id != offerId && offer.isWorthKeeping(); });
    // The bought hero is hidden but stays in DataList; erasing it would shift the later offers
    // away from their panels. An id that is not in the list leaves panels and count alone.
    if (const HeroOffer* bought = findBy(DataList, &HeroOffer::id, offerId)) {
        _container[static_cast<int>(bought - DataList.data())].hide();
        roster.saveHeroCurrNum = clampedSum(roster.saveHeroCurrNum, 1);
        showHeroCount();
    }
    moveGuideArrow(guideAtCloseButton);
}

void HeroShopDialog::onUpdateNow() {
    askToRefresh(_flushMsgBtn, CToS::CToS_FlushJiuGuan_Data);
}

void HeroShopDialog::flushHeroEx() {
    askToRefresh(_flushHeroEx, CToS::CToS_FlushShopHeroEx);
}

// Shared by both refresh buttons, which differ only in the request passed in. With no hero worth
// keeping the request goes out at once; otherwise it waits for the player's confirmation, and
// cancelling sends nothing.
void HeroShopDialog::askToRefresh(Button& button, Sender request) {
    if (!hashero)
        return refresh(button, request);
    AlertShow::pop(text("HeroShop15"), {.sureLabel = text("HeroShop16"),
                                           .onSure = [this, &button, request] { refresh(button, request); },
                                           .cancelLabel = text("HeroShop17"),
                                           .owner = this});
}

// The button rests for refreshPause, so a quick double tap sends one request. The other refresh
// button is not held back.
void HeroShopDialog::refresh(Button& button, Sender request) {
    request();
    button.setEnabled(false);
    Clock::get().after(button, refreshPause, [&button] { button.setEnabled(true); });
}

void HeroShopDialog::buyHeroAndCloseHeroShop(int step) {
    if (step == 1)
        onBuyHero(0);
    else if (step == 2)
        close();
}

void HeroShopDialog::showHelp() {
    HelpData::get().setHelpId(helpPage);
    loadModule(ModuleDictionary::HELP);
}

// Each call fills the panel after the last one filled; once all six have a photo, further calls
// are ignored until ClearData rewinds.
void HeroShopDialog::SetHeroTypeNameBoyFun(int head, int armType) {
    if (nextPhotoPanel < _container.count())
        _container[nextPhotoPanel++].showPhoto(head, armType);
}

} // namespace velbor
