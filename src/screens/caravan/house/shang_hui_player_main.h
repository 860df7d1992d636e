#pragma once

#include "contracts/caravan_replies.h"
#include "data/caravan/open_requests.h"
#include "screens/caravan/house/purse_window.h"
#include "screens/caravan/log/li_shi_dong_tai_main.h"

namespace velbor {

/// The strip that tells whose trade house (shanghui) is viewed, with its purse and the day's counts.
class ShangHuiPlayerMain final : public Node, public ITradeHouse {
public:
    ShangHuiPlayerMain();

    void addDataToList(const Value& data) override;
    void addPaoShangBack(const Value& data) override;
    void changeMoneyNumber(const Value& target) override;
    /// True shows the own house, false a friend's.
    void setCurrShowVisible(bool flg);
    void hideWindows();

    LiShiDongTaiMain& dtMainCon = addPopUp<LiShiDongTaiMain>("dtMainCon");

private:
    /// The direction of a transfer (zhuanzhang); the numbers are those on the wire.
    enum Transfer { deposit = 0, withdrawal = 1 };

    PurseWindow::Send sender(Transfer zhuanzhangType);
    void onBuyRuns();

    OpenRequests<Transfer> transfers;

public:
    /// The windows for a deposit (zhuanru) and a withdrawal (tiqu).
    PurseWindow& zhuanruWnd = addPopUp<GetInMoneyUICom>("zhuanruWnd", sender(deposit));
    PurseWindow& tiquWnd = addPopUp<GetOutMoneyUICom>("tiquWnd", sender(withdrawal));

private:
    Picture& strip = add<Picture>("strip", {.source = "images/Transport/4003.png"});
    Label& _totalMoney = addFact(*this, "_totalMoney", "purseFunds", {290, 14}, 164);
    Node& ownView = add<Node>("ownView");
    Label& _paoshangNumber = addFact(ownView, "_paoshangNumber", "houseRuns", {662, 14}, 108);
    Label& _hudongNumber = addFact(ownView, "_hudongNumber", "houseInteractions", {906, 14}, 108);
    Node& friendView = add<Node>("friendView");
};

} // namespace velbor
