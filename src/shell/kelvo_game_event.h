#pragma once

#include "core/owner.h"
#include "core/value.h"

#include <functional>

namespace velbor {

/// All that passes between the launcher, which owns the channel's SDK, and the application.
struct KelvoGameEvent {
    // To the launcher.
    /// The login screen is there, and wants the ticket.
    static constexpr auto LOAD_LOGING_COMPLETE = "load_loging_complete";
    /// Opens the channel's user centre.
    static constexpr auto SWF_CALL_MAIN = "swf_call_main";
    /// The player enters the game; carries `playerMessage`.
    static constexpr auto LOGING_SUCCEED_TO_MAIN = "loging_succeed_to_main";
    /// Carries `isShowXunaFuChuang`.
    static constexpr auto CHANGE_TAMBER_WINDOW = "change_tamber_window";
    /// Opens the channel's payment; carries `sendKelvoPayData`.
    static constexpr auto OPEN_KELVOPAY_MAIN = "open_kelvopay_main";
    /// Answers NET_SOCKET_CON.
    static constexpr auto RESTART_NETCONNET_SUCCEED = "restart_netconnet_succeed";

    // To the application.
    /// Carries `serverName`, `kelvoSid` and `LogServerData`.
    static constexpr auto MAIN_CALL_SWF = "main_call_swf";
    /// An order was placed; carries `payMsg`.
    static constexpr auto PAY_KELVOGAME_SUCCESSFUL = "pay_kelvogame_successful";
    /// The player has logged out at the channel.
    static constexpr auto EXIT_KELVOGAME_TO_KELVOSDK = "exit_kelvogame_to_kelvosdk";
    /// The SDK has started: connect afresh.
    static constexpr auto NET_SOCKET_CON = "net_socket_con";
    static constexpr auto LOGING_KELVOSDK_SUCCESSFUL = "loging_kelvosdk_successful";

    QString type{};
    /// Whether to show the channel's floating button (XuanFuChuang).
    bool isShowXunaFuChuang = true;
    /// The zone's name.
    QString serverName{};
    /// The channel's session id.
    QString kelvoSid{};
    /// The ticket: "uid", "kelvoSid", "key", "kelvoT".
    Value LogServerData{};
    /// "serverName", "playerId", "playerName".
    Value playerMessage{};
    /// "orderId", "orderAmount", "payWay", "payWayName".
    Value payMsg = Value::object();
    /// "toPay", "payValue", "serverId", "roleId", "roleName", "grade", "customInfo".
    Value sendKelvoPayData = Value::object();

    /// Gives it to the listeners of its type, at once.
    void dispatch() const;
    static void listen(const Owner& owner, const QString& type, std::function<void(const KelvoGameEvent&)> listener);
};

} // namespace velbor
