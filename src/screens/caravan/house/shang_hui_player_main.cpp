/*
 * Runs the strip of a trade house: it shows the purse and the day's counts from server replies,
 * switches between the own view and a friend's, and opens the deposit and withdrawal windows. A
 * transfer leaves through the callback made by sender(), which records its direction;
 * changeMoneyNumber() pairs the reply with that record and adjusts the purse. The purse and the
 * own counts live in transportData, and the purse label is bound to them there.
 */
#include "screens/caravan/house/shang_hui_player_main.h"

#include "data/caravan/transport_data.h"
#include "data/records.h"
#include "net/requests/caravan.h"
#include "widgets/dialogs/common_dialog_manager.h"

namespace velbor {
namespace {

constexpr int freeRuns = 10;
constexpr int mostRuns = 20;
/// In gold; each run bought costs this much more than the one before.
constexpr int runPriceStep = 10;

/// The house rises above the strip.
constexpr QPointF housePoint{6, -44};

void addLink(Node& view, const QString& name, const char* labelKey, double x, double width, Action action) {
    view.add<Button>(name, {.at = {x, 6}, .size = {width, 44}, .label = caravanText(labelKey), .onTap = action});
}

Label& addOwnerName(Node& view, const QString& name) {
    return view.add<Label>(name, {.at = {124, 6}, .size = {116, 44}, .style = theme::heading, .align = Align::centre});
}

void present(Node& window) {
    window.show();
    window.bringToFront();
}

QString usedOfAllowed(const Value& counts) {
    return counts[0].toString() + "/" + counts[1].toString();
}

} // namespace

ShangHuiPlayerMain::ShangHuiPlayerMain() {
    auto& state = transportData::get();
    _totalMoney.setStyle(theme::highlight.sized(20).bold());
    _totalMoney.bind(state.paoshangMoeny);
    _paoshangNumber.setText("1/1");
    _hudongNumber.setText("1/1");

    ownView.add<Picture>("_mySHImg", {.at = housePoint, .source = "images/Transport/4002.png"});
    addOwnerName(ownView, "ownName").setText(caravanText("houseOwn"));
    addLink(ownView, "_getInBtn", "shanghuiplayer4", 466, 84, [this] { present(zhuanruWnd); });
    addLink(ownView, "_getOutBtn", "shanghuiplayer5", 556, 84, [this] { present(tiquWnd); });
    addLink(ownView, "_addPaoShangBtn", "shanghuiplayer1", 780, 106, [this] { onBuyRuns(); });

    friendView.add<Picture>("_friendSHImg", {.at = housePoint, .source = "images/Transport/4001.png"});
    addOwnerName(friendView, "_friendName").bind(state.currfriendname);
    addLink(friendView, "_getMyHomeBtn", "shanghuiplayer6", 836, 180,
        [] { transportData::get().visit({.id = RoleData::get().id}); });
    setCurrShowVisible(true);
}

void ShangHuiPlayerMain::setCurrShowVisible(bool flg) {
    ownView.setVisible(flg);
    friendView.setVisible(!flg);
}

void ShangHuiPlayerMain::hideWindows() {
    dtMainCon.hide();
    zhuanruWnd.hide();
    tiquWnd.hide();
}

void ShangHuiPlayerMain::addDataToList(const Value& data) {
    auto& state = transportData::get();
    // attr_info holds the purse, then a pair of used and allowed runs, then the same pair for
    // interactions. A pair [3, 12] is shown as "3/12".
    const Value runs = data["attr_info"][1];
    const Value interactions = data["attr_info"][2];
    state.paoshangMoeny = data["attr_info"][0].toInt();
    _paoshangNumber.setText(usedOfAllowed(runs));
    _hudongNumber.setText(usedOfAllowed(interactions));
    // For a friend's house the stored counts keep the player's own values, since onBuyRuns() and
    // addPaoShangBack() work from them. The purse above is stored in both cases.
    if (state.isOwnHouse()) {
        state.paoshangnum = runs[0].toInt();
        state.maxPSnum = runs[1].toInt();
        state.hudongnum = interactions[0].toInt();
    }
}

void ShangHuiPlayerMain::onBuyRuns() {
    const int allowed = transportData::get().maxPSnum;
    if (allowed >= mostRuns)
        return caravanNotice("shanghuiplayer9");
    // With 10 runs allowed the next costs (10 - 10 + 1) * 10 = 10 gold, with 19 it costs 100. The
    // sum is done in 64 bits so that an extreme count cannot overflow it.
    const qint64 price = (qint64{allowed} - freeRuns + 1) * runPriceStep;
    const QString question = caravanText("shanghuiplayer10") + str(price) + caravanText("shanghuiplayer11");
    CommonDialogManager::get().showSimpleDialog(SimpleBuyData::TYPE_ADDPS_NUM, question);
}

void ShangHuiPlayerMain::addPaoShangBack(const Value& data) {
    auto& state = transportData::get();
    if (data["stat"] == 0) {
        caravanNotice("shanghuiplayer7");
    } else if (data["stat"] == 1) {
        caravanNotice("shanghuiplayer8");
        // The reply counts the runs bought on top of the free ones, so a sumt of 3 gives a limit
        // of 13.
        state.maxPSnum = clampedSum(freeRuns, data["sumt"].toNumber());
        _paoshangNumber.setText(str(state.paoshangnum) + "/" + str(state.maxPSnum));
    }
}

PurseWindow::Send ShangHuiPlayerMain::sender(Transfer zhuanzhangType) {
    return [this, zhuanzhangType](int zhuanzhangNumber) {
        // Recorded before the request goes out, so that the reply can be given its direction in
        // changeMoneyNumber().
        transfers.add(zhuanzhangType);
        Ps_CToS::c2s_zhuanzhang(zhuanzhangType, zhuanzhangNumber);
    };
}

void ShangHuiPlayerMain::changeMoneyNumber(const Value& target) {
    // Taken before the reply is judged, so that a refused transfer is paired with its request too.
    // Here stat has to be a boolean, unlike the number in addPaoShangBack(); without a true one
    // the purse and the window stay as they are.
    const auto transfer = transfers.answer();
    if (!transfer || !target["stat"].isBool() || !target["stat"].toBool())
        return;
    const bool isDeposit = transfer == deposit;
    const double moved = target["sumt"].toNumber();
    auto& purse = transportData::get().paoshangMoeny;
    // A purse of 500 falls to 300 after a withdrawal of 200, and one larger than the purse stops
    // at 0. The player's own copper, currTB, is not touched here.
    purse = std::max(clampedSum(purse, isDeposit ? moved : -moved), 0);
    (isDeposit ? zhuanruWnd : tiquWnd).initVar();
    caravanNotice(isDeposit ? "shanghuiplayer12" : "shanghuiplayer13");
}

} // namespace velbor
