#pragma once

#include "core/signal.h"
#include "core/value.h"

namespace velbor {

/// The game channel's SDK: its accounts, payments and screens. Every outcome arrives later, as a callback.
class ChannelSdk {
public:
    enum class Orientation { portrait = 0, landscape = 1 };
    enum class LogLevel { error, debug };
    enum class Status { success, cancelled, failure };

    struct Callback {
        enum class Type { init, login, logout, userCentre, payment };

        Type type;
        Status status = Status::success;
        /// Of a payment: "orderId", "orderAmount", "payWay", "payWayName".
        Value data{};
    };

    struct Setup {
        bool usesTestService = false;
        LogLevel logLevel = LogLevel::debug;
        int developerNumber = 0;
        int gameNumber = 0;
        int serverNumber = 0;
        QString zoneName{};
        bool offersPayHistory = true;
        bool offersLogout = true;
    };

    struct Order {
        bool toPay = false;
        /// 0 leaves the amount to the channel.
        double payValue = 0;
        int serverNumber = 0;
        QString roleId{};
        QString roleName{};
        QString grade{};
        QString customInfo{};
    };

    virtual ~ChannelSdk() = default;

    // A desktop has neither to set.
    virtual void setOrientation(Orientation) {}
    virtual void setLogLevel(LogLevel) {}

    virtual void init(const Setup& setup) = 0;
    /// Asks the player to sign in with an account of the channel.
    virtual void login() = 0;
    /// Empty while nobody is signed in.
    virtual QString sessionId() const = 0;
    virtual void reportZone(const QString& zoneName, const QString& playerId, const QString& playerName) = 0;
    virtual void pay(const Order& order) = 0;
    /// The place is in per cent of the screen's width and height.
    virtual void showFloatingButton(double x, double y) = 0;
    virtual void hideFloatingButton() = 0;
    virtual void openUserCentre() = 0;

    Signal<Callback> called;
};

} // namespace velbor
