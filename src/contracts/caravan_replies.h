#pragma once

// The views of the caravan screen, as the caravan replies reach them. Each operation takes a reply's content.
namespace velbor {

class Value;

class IParkingSlots {
public:
    virtual ~IParkingSlots() = default;
    virtual void queueListBack(const Value& data) = 0;
    /// A run was set up (jianli jiaoyi), or refused.
    virtual void jianlijiaoyi(const Value& target) = 0;
    virtual void setParkdata(const Value& target) = 0;
    virtual void setBuyCardata(const Value& target) = 0;
    virtual void delCarBack(const Value& target) = 0;
    virtual void delJiaoyiBack(const Value& target) = 0;
    virtual void JieSuanComplete(const Value& target) = 0;
};

class ITradeSetup {
public:
    virtual ~ITradeSetup() = default;
    virtual void setFreeCardata(const Value& content) = 0;
    virtual void setCityList(const Value& content) = 0;
};

class ITradeQuantity {
public:
    virtual ~ITradeQuantity() = default;
    virtual void setdata(const Value& content) = 0;
    /// A double (shuangbei) or triple profit was bought, or refused.
    virtual void setshuangbeidata(const Value& content) = 0;
};

class ITradeHouse {
public:
    virtual ~ITradeHouse() = default;
    virtual void addDataToList(const Value& data) = 0;
    virtual void addPaoShangBack(const Value& data) = 0;
    virtual void changeMoneyNumber(const Value& target) = 0;
};

class IActivityLog {
public:
    virtual ~IActivityLog() = default;
    virtual void getNoteData(const Value& target) = 0;
};

class ICaravanScreen {
public:
    virtual ~ICaravanScreen() = default;
    virtual IParkingSlots& slotList() = 0;
    virtual ITradeSetup& tradeSetup() = 0;
    virtual ITradeQuantity& tradeQuantity() = 0;
    virtual ITradeHouse& tradeHouse() = 0;
    virtual IActivityLog& activityLog() = 0;

    /// The server has opened the house that was asked for.
    virtual void changeUser() = 0;
    /// It has not, and the house that it opened last is the viewed one again.
    virtual void changeUserRefused() = 0;
    virtual void openTransMessage(const Value& content) = 0;
    virtual void openCarAbout(const Value& content) = 0;
    virtual void setCarListData(const Value& content) = 0;
    virtual void showCityWareTips(const Value& content) = 0;
    virtual void jiasuBack(const Value& content) = 0;
    virtual void jiayouBack(const Value& content) = 0;
    virtual void baoyangBack(const Value& content) = 0;
    virtual void weixiuBack(const Value& content) = 0;
};

} // namespace velbor
