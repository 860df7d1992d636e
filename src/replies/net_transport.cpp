/*
 * Takes in the caravan replies and hands them to the views of one screen, or to `transportData`.
 * Only the main list, the queue, the house change and the start city touch the data; the other
 * replies are dropped if the screen is not loaded. Rows that must count even without content are
 * entered with `always`, the others with `withContent`.
 */
#include "replies/receivers.h"

#include "contracts/caravan_replies.h"
#include "data/caravan/transport_data.h"

namespace velbor {
namespace {

using ModuleDictionary::TRANSPORT;

/// A handler that hands the content to one view of the caravan screen, if that is loaded.
template <class View>
MessageHandler toView(View& (ICaravanScreen::*view)(), void (View::*operation)(const Value&)) {
    // The handler keeps two member pointers and no view. For each message it finds the screen,
    // asks it for the view and calls the operation there, so a screen that was closed and loaded
    // again is reached too.
    return [=](const Value& content) {
        if (auto* screen = getDataByName<ICaravanScreen>(TRANSPORT))
            ((screen->*view)().*operation)(content);
    };
}

// Either the loaded list takes the content at once or it is saved, not both. A second reply before
// the screen loads replaces the first, so one at most waits.
void getSportMainMsg(const Value& content) {
    if (auto* screen = getDataByName<ICaravanScreen>(TRANSPORT))
        screen->tradeHouse().addDataToList(content);
    else
        transportData::get().saveMainMsg = content;
}

// Here the content is stored even when the screen is loaded, so `queuedata` holds the latest queue
// in both cases.
void getqueueData(const Value& content) {
    transportData::get().queuedata = content;
    if (auto* screen = getDataByName<ICaravanScreen>(TRANSPORT))
        screen->slotList().queueListBack(content);
}

void getChangeUser(const Value& content) {
    // Anything but a true "stat" counts as a refusal. The data settles the change first, and on a
    // refusal the screen is told only if `refuseHouseChange` returns true.
    if (content["stat"] == true) {
        transportData::get().confirmHouseChange();
        tell(TRANSPORT, &ICaravanScreen::changeUser);
    } else if (transportData::get().refuseHouseChange()) {
        tell(TRANSPORT, &ICaravanScreen::changeUserRefused);
    }
}

} // namespace

void addNetTransport(const ReplyTable& table) {
    using namespace Ps_CProtocol;
    using Screen = ICaravanScreen;
    // These four shorten the rows below. Each fixes the view and leaves the operation open, and
    // `toView` deduces the view's class from both pointers, so an operation of another view does
    // not compile.
    const auto toSlots = [](auto operation) { return toView(&Screen::slotList, operation); };
    const auto toSetup = [](auto operation) { return toView(&Screen::tradeSetup, operation); };
    const auto toQuantity = [](auto operation) { return toView(&Screen::tradeQuantity, operation); };
    const auto toHouse = [](auto operation) { return toView(&Screen::tradeHouse, operation); };

    table.withContent(MSG_NET_QUEUE_SHOW_ATTR, "getSportMainMsg", getSportMainMsg);
    table.withContent(MSG_NET_QUEUE_BUY_SUMT, "AddPaoShangNum", toHouse(&ITradeHouse::addPaoShangBack));
    table.withContent(
        MSG_NET_QUEUE_USER_VISIT, "getUserNote", toView(&Screen::activityLog, &IActivityLog::getNoteData));

    // These are paired with their requests in order, so even one without content counts.
    table.always(MSG_NET_QUEUE_CHANGE_USR, "getChangeUser", getChangeUser);
    // Entered with `always`, so `changeMoneyNumber` must cope with a reply that has no content.
    table.always(MSG_NET_QUEUE_TRANS_MONEY, "getChangeMoney", toHouse(&ITradeHouse::changeMoneyNumber));
    table.always(MSG_QUEUE_CITYTIPSINFOS, "getCityTipsData", toScreen(TRANSPORT, &Screen::showCityWareTips));

    table.withContent(MSG_NET_QUEUE_SHOW_QUEUE, "getqueueData", getqueueData);
    table.withContent(MSG_NET_QUEUE_BUY_PARK, "getbuyPark", toSlots(&IParkingSlots::setParkdata));
    table.withContent(MSG_NET_QUEUE_BUY_VEHICLES, "getbuyCar", toSlots(&IParkingSlots::setBuyCardata));
    table.withContent(MSG_NET_QUEUE_DICE_VEHICLES, "del_toolsData", toSlots(&IParkingSlots::delCarBack));
    table.withContent(MSG_NET_QUEUE_CREATE, "getTransactionData", toSlots(&IParkingSlots::jianlijiaoyi));
    table.withContent(MSG_NET_QUEUE_CANCEL, "del_jiaoyiData", toSlots(&IParkingSlots::delJiaoyiBack));
    table.withContent(MSG_NET_QUEUE_COMPLETE, "getJieSuanData", toSlots(&IParkingSlots::JieSuanComplete));

    // The one row of this group that is stored: the start city does not need the screen to be
    // loaded.
    table.withContent(MSG_NET_QUEUE_CITYINFOS, "getStartCity", toData(&transportData::getStartCity));
    table.withContent(MSG_NET_QUEUE_FREE_TOOLS, "getFreeCar", toSetup(&ITradeSetup::setFreeCardata));
    table.withContent(MSG_NET_QUEUE_ARRIVE_CITYINFOS, "getArriveCityList", toSetup(&ITradeSetup::setCityList));
    table.withContent(MSG_NET_QUEUE_SIMPLE_CITYINFOS, "getArriveCity", toQuantity(&ITradeQuantity::setdata));
    table.withContent(MSG_NET_QUEUE_PROFIT_DUOBLE, "getdoubleData", toQuantity(&ITradeQuantity::setshuangbeidata));

    // From here on the screen itself takes the content, not one of its views.
    table.withContent(MSG_NET_QUEUE_SHOW_VEHICLES, "getCarVehicles", toScreen(TRANSPORT, &Screen::setCarListData));
    table.withContent(MSG_NET_QUEUE_SHOW_VEHICLES_INFOS, "getCarMessage", toScreen(TRANSPORT, &Screen::openCarAbout));
    table.withContent(MSG_NET_SHOW_QUEUEINFOS, "getJiaoyiMessage", toScreen(TRANSPORT, &Screen::openTransMessage));
    table.withContent(MSG_NET_QUEUE_ADD_SPEEN, "getjiasuData", toScreen(TRANSPORT, &Screen::jiasuBack));
    table.withContent(MSG_NET_QUEUE_ADD_OILES, "getjiayouData", toScreen(TRANSPORT, &Screen::jiayouBack));
    table.withContent(MSG_NET_QUEUE_ADD_RELIA, "getbaoyangData", toScreen(TRANSPORT, &Screen::baoyangBack));
    table.withContent(MSG_NET_QUEUE_ADD_FIX, "getweixiuData", toScreen(TRANSPORT, &Screen::weixiuBack));
}

} // namespace velbor
