/*
 * Declares one final dialog that also answers two interfaces, so callers can reach it without
 * knowing this class. Replies arrive as `Value` content through the public handlers, while the
 * private methods switch between the map, the house and the slot list. The accessors hand out
 * references, so a caller gets an object and has no null to test.
 */
#pragma once

#include "contracts/caravan.h"
#include "contracts/caravan_replies.h"
#include "shell/module.h"

namespace velbor {

// Forward declarations are enough while the class holds these only by reference. Code that calls
// into them, or converts them to a base, needs their own headers.
class Button;
class ShangHuiPlayerMain;
class TradeMap;
class TransportUI;
class buyCarListUI;
class carAbout;
class firendMainUICom;
class jiaoyiUI;
class transMessage;

/// The caravan screen: a map of the trading towns, with the views of one trade house over it.
class Transport final : public Dialog, public ITransport, public ICaravanScreen {
public:
    Transport();

    void init() override;
    void close() override;
    void close2() override;
    void flushFriendList() override;
    void sportLevelOpenMap(int level) override;

    IParkingSlots& slotList() override;
    ITradeSetup& tradeSetup() override;
    ITradeQuantity& tradeQuantity() override;
    ITradeHouse& tradeHouse() override;
    IActivityLog& activityLog() override;

    void changeUser() override;
    void changeUserRefused() override;
    void openTransMessage(const Value& content) override;
    void openCarAbout(const Value& content) override;
    void setCarListData(const Value& content) override;
    void showCityWareTips(const Value& content) override;
    void jiasuBack(const Value& content) override;
    void jiayouBack(const Value& content) override;
    void baoyangBack(const Value& content) override;
    void weixiuBack(const Value& content) override;

private:
    TradeMap& addMap();
    void showHouse();
    void showSlotList(bool shown);
    bool showsSlotList() const;
    void onZqbtn(const Value& reason);
    void onBackToSlots();
    void startTp(int cityId);
    void clear();
    void reportService(const Value& content, const char* successKey, const char* refusalKey);
    void showReward(const Value& content);

    // References must be bound in the constructor and can't be bound anew later. They are
    // initialised in the order declared here, so an initialiser may use only the members above its
    // own.
    TradeMap& _uiCom;
    ShangHuiPlayerMain& myShangHuiMsgCon;
    Button& returnBtn;
    /// Brings the slot list back.
    Button& zqBtn;
    jiaoyiUI& jiaoYi;
    firendMainUICom& _friendCon;
    TransportUI& tsUI;
    transMessage& transms;
    carAbout& carabout;
    buyCarListUI& buycarui;
};

} // namespace velbor
