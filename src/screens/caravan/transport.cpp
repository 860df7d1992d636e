/*
 * Assembles the caravan screen and steers it, handing server replies to the map, the slot list,
 * the trade setup or the dialogs. The slot list and the button that brings it back take turns, and
 * picking a town puts both away. Which house is shown, and whether a run has a starting town, is
 * read from the shared transportData, so that must be up to date before these methods run. Replies
 * that open a dialog are dropped if the player has moved on.
 */
#include "screens/caravan/transport.h"

#include "data/caravan/queryinfo.h"
#include "screens/caravan/caravan_guide.h"
#include "screens/caravan/house/friends_bar.h"
#include "screens/caravan/house/shang_hui_player_main.h"
#include "screens/caravan/map/trade_map.h"
#include "screens/caravan/setup/jiaoyi_ui.h"
#include "screens/caravan/slots/buy_car_list_ui.h"
#include "screens/caravan/slots/car_about.h"
#include "screens/caravan/slots/trans_message.h"
#include "screens/caravan/slots/transport_ui.h"
#include "stage/stage.h"
#include "widgets/game_comp_event.h"

namespace velbor {

Transport::Transport()
    : _uiCom(addMap()),
      myShangHuiMsgCon(add<ShangHuiPlayerMain>("myShangHuiMsgCon", {.at = {0, 594}})),
      returnBtn(add<ButtonBigSizePublic>("returnBtn",
          {.at = {1046, 588}, .size = {150, 56}, .label = caravanText("screenReturn"), .onTap = [this] { close(); }})),
      zqBtn(add<ButtonBigSizePublic>("zqBtn", {.at = {20, 20},
                                                  .label = caravanText("screenSlots"),
                                                  .onTap = [this] { onBackToSlots(); },
                                                  .visible = false})),
      jiaoYi(add<jiaoyiUI>("jiaoYi")),
      _friendCon(add<firendMainUICom>("_friendCon", Action{[this] { showSlotList(true); }})),
      tsUI(add<TransportUI>("tsUI")),
      transms(add<transMessage>("transms")),
      carabout(add<carAbout>("carabout")),
      buycarui(add<buyCarListUI>("buycarui")) {
    setSize(Stage::bounds.size());
    setTaps(Taps::solid);
    on(GameCompEvent::ZQBTN, [this](const Event& event) { onZqbtn(event.param); });
    // Once a starting town is chosen in the trade setup, the map points out the towns and the
    // guide goes on to its next step.
    jiaoYi.on(jiaoyiUI::selectCity, [this](const Event&) {
        _uiCom.showCityJiantou();
        CaravanGuide::destinationsShown();
    });
}

TradeMap& Transport::addMap() {
    // Shifted so that the newbie guide's arrow finds the first two towns; the desk covers what that leaves bare.
    auto& map = add<TradeMap>("_uiCom", [this](int cityId) { startTp(cityId); });
    map.setPos(-58, -48);
    add<Picture>("deskSide", {.at = {1184, 0}, .source = "images/Transport/deskSide.png"});
    add<Picture>("deskFoot", {.at = {0, 590}, .source = "images/Transport/deskFoot.png"});
    return map;
}

// Data that came in before the screen existed is fed to its parts first, and the guide is told
// last, when the screen is already open.
void Transport::init() {
    const auto& state = transportData::get();
    if (state.saveMainMsg.isPresent())
        myShangHuiMsgCon.addDataToList(state.saveMainMsg);
    if (state.queuedata.isPresent())
        tsUI.queueListBack(state.queuedata);
    showHouse();
    open();
    CaravanGuide::screenCreated();
}

void Transport::close() {
    // Every dialog is closed when a map or a fight begins; one that was not open must leave the guide alone.
    if (!isShown())
        return;
    clear();
    buycarui.close();
    myShangHuiMsgCon.hideWindows();
    // The qualified name reaches the base class; a plain close() would call this method again.
    Dialog::close();
    close2();
    // Stops the rows' countdowns, which run again when a row gets its next record.
    tsUI.clearCar();
}

void Transport::close2() {
    CaravanGuide::end();
}

// Puts away whatever belongs to a trade or trip in progress. The slot list is left as it is, so
// callers set that themselves.
void Transport::clear() {
    _uiCom.markNewestCity(false);
    _uiCom.hideCityJiantou();
    _uiCom.hideTip();
    if (jiaoYi.isShown())
        jiaoYi.clear();
    transms.hide();
    carabout.hide();
}

void Transport::flushFriendList() {
    _friendCon.flushFriendList();
}

void Transport::sportLevelOpenMap(int level) {
    _uiCom.openCitiesFor(level);
}

// This and the next four methods lend out parts of the screen under narrow interfaces; the parts
// remain the screen's own.
IParkingSlots& Transport::slotList() {
    return tsUI;
}

ITradeSetup& Transport::tradeSetup() {
    return jiaoYi;
}

ITradeQuantity& Transport::tradeQuantity() {
    return jiaoYi.carlist2;
}

ITradeHouse& Transport::tradeHouse() {
    return myShangHuiMsgCon;
}

IActivityLog& Transport::activityLog() {
    return myShangHuiMsgCon.dtMainCon;
}

// Expects the shared data to describe the new house already, because showHouse takes the owner and
// the level from there.
void Transport::changeUser() {
    showSlotList(true);
    clear();
    showHouse();
}

// The friends bar has already moved to the house that was refused, so its selection goes back to
// the one still viewed.
void Transport::changeUserRefused() {
    _friendCon.selectFriend(transportData::get().currfriendid);
    showHouse();
}

void Transport::showHouse() {
    const auto& state = transportData::get();
    const bool isOwn = state.userState == transportData::ownHouse;
    myShangHuiMsgCon.setCurrShowVisible(isOwn);
    // Towns open by the level of the house's owner: the player's own at home, the saved one in a
    // friend's house.
    sportLevelOpenMap(isOwn ? RoleData::get().currentLevel : state.saveCurrLevel);
    if (isOwn)
        _friendCon.initVar();
}

void Transport::showSlotList(bool shown) {
    tsUI.setVisible(shown);
    zqBtn.setVisible(!shown);
    // Both dialogs describe a row of the list, so they go when it does.
    if (!shown) {
        transms.hide();
        carabout.hide();
    }
}

// Only afterTrade brings the list back; with any other reason the map comes into view. pickStart
// also marks the newest town there, as a hint where to begin.
void Transport::onZqbtn(const Value& reason) {
    if (reason == SlotListCall::pickStart)
        _uiCom.markNewestCity(true);
    showSlotList(reason == SlotListCall::afterTrade);
    CaravanGuide::slotListToggled();
}

void Transport::onBackToSlots() {
    showSlotList(true);
    _uiCom.hideCityJiantou();
    CaravanGuide::slotListReopened();
}

// A tap on a town means a start or a destination, depending on saveCityID. While it is 0, tapping
// town 3 starts there and moves the guide on. Once it is set, tapping town 5 sends the caravan
// there if QueryCity accepts 5; otherwise town 5 becomes the start, and the guide is not told.
void Transport::startTp(int cityId) {
    const auto& state = transportData::get();
    _uiCom.markNewestCity(false);
    if (!state.mayStartRun())
        return caravanNotice(state.isOwnHouse() ? "transport1" : "transport2");

    const bool isFirstPick = state.saveCityID == 0;
    const bool isDestination = !isFirstPick && Queryinfo::QueryCity(cityId);
    _uiCom.hideCityJiantou();
    showSlotList(false);
    // This must follow showSlotList(false), which has just shown the button.
    zqBtn.hide();
    if (isDestination) {
        jiaoYi.sendTo(cityId);
        CaravanGuide::destinationPicked();
    } else {
        jiaoYi.startFrom(cityId);
        if (isFirstPick)
            CaravanGuide::startCityPicked();
    }
}

bool Transport::showsSlotList() const {
    return isShown() && tsUI.isShown();
}

void Transport::openTransMessage(const Value& content) {
    // A slot asked for it; once the player has left the slots, the answer would stand over the map or the next visit.
    if (!showsSlotList())
        return;
    transms.setData(content);
    transms.show();
}

void Transport::openCarAbout(const Value& content) {
    // The same rule as for the trip's details: the answer counts only while the slots are in view.
    if (!showsSlotList())
        return;
    carabout.setData(content);
    carabout.show();
}

void Transport::setCarListData(const Value& content) {
    // A late answer must not leave the shop waiting for the next opening.
    if (!isShown())
        return;
    buycarui.setcarData(content);
    buycarui.show();
}

void Transport::showCityWareTips(const Value& content) {
    _uiCom.showCityWareTips(content);
}

// The open trip window gets every record and picks out its own seat. A refusal has no records, so
// the loop is skipped and only the notice follows.
void Transport::jiasuBack(const Value& content) {
    for (const SlotRecord& record : slotRecordsOf(content))
        transms.jiasuBack(record);
    reportService(content, "transport8", "transport7");
}

void Transport::jiayouBack(const Value& content) {
    for (const SlotRecord& record : slotRecordsOf(content))
        carabout.setBJData(carAbout::refuelled, record.seat_id);
    reportService(content, "transport6", "transport5");
    showReward(content);
}

void Transport::baoyangBack(const Value& content) {
    for (const SlotRecord& record : slotRecordsOf(content))
        carabout.setBJData(carAbout::maintained, record.seat_id);
    reportService(content, "transport4", "transport3");
    showReward(content);
}

void Transport::weixiuBack(const Value& content) {
    reportService(content, "transport10", "transport9");
    showReward(content);
}

/// Only a list with records is a success; any code or flag in its place is a refusal.
void Transport::reportService(const Value& content, const char* successKey, const char* refusalKey) {
    // apply is more than a test: it also stores the records and redraws their rows, so it must run
    // exactly once per reply.
    caravanNotice(tsUI.apply(content) ? successKey : refusalKey);
}

// The sum rises from the point kept in the shared data. It needs both a positive award and at
// least one record, so an award of 50 beside an empty list shows nothing.
void Transport::showReward(const Value& content) {
    const QPointF tapped(transportData::get().stagex, transportData::get().stagey);
    if (const int cash = content["award_cash"].toInt(); cash > 0 && !slotRecordsOf(content).empty())
        add<ShowAddMoney>("addMoney", cash, tapped);
}

} // namespace velbor
