/*
 * Leads the player from the title screen through the channel's sign-in to the application. The
 * start button initialises the SDK, whose callbacks bring on the login, then the ticket request,
 * then the application. In the other direction, the application's events are turned into calls on
 * the SDK. `sid` and `serverData` hold the current login, and a logout empties both.
 */
#include "app/launcher/ostrel.h"

#include "app/launcher/exit_confirmation.h"
#include "app/launcher/ticket_reply.h"
#include "core/clock.h"
#include "platform/http.h"
#include "screens/login/title_backdrop.h"
#include "shell/kelvo_game_event.h"
#include "shell/settings.h"
#include "stage/stage.h"

#include <QUrl>

namespace velbor {
namespace {

using Relay = KelvoGameEvent;

Button& addTitleScreen(Node& launcher) {
    // The button is returned, but its parent matters too: the title screen is shown and hidden
    // through `dengLuBtn.parentNode()`.
    return launcher.add<TitleBackdrop>("title").add<Button>("dengLuBtn",
        {.at = {505, 520}, .label = Bundle{"Launcher"}("start"), .skin = "startBtn", .style = theme::button.sized(28)});
}

} // namespace

Ostrel::Ostrel(Parts given)
    : parts(std::move(given)),
      saveServerID(Settings::get().defaultServerNumber),
      dengLuBtn(addTitleScreen(*this)),
      topLayer(Stage::get().root().add<Node>("launcherTop")) {
    Device::get().phone->keepAwake();
    dengLuBtn.onTap([this] { startSdk(); });
    listenToApplication();
    Stage::get().keyPressed.add(*this, [this](int key) {
        if (key == Qt::Key_Back || key == Qt::Key_Escape)
            onBackKey();
    });
}

/// The application exists only once the SDK has signed somebody in, so these may rely on `kelvosdk`.
void Ostrel::listenToApplication() {
    // A newly built application gets its ticket by this event, since `loadOrShowApplication` does
    // not hand it over in that case.
    Relay::listen(*this, Relay::LOAD_LOGING_COMPLETE, [this](const Relay&) { handOverTicket(); });
    Relay::listen(*this, Relay::RESTART_NETCONNET_SUCCEED, [this](const Relay&) { requestTicket(); });
    Relay::listen(*this, Relay::OPEN_KELVOPAY_MAIN, [this](const Relay& event) { pay(event.sendKelvoPayData); });
    Relay::listen(*this, Relay::SWF_CALL_MAIN, [this](const Relay&) {
        // Turns the back key off while the user centre is open; its callback turns the key on
        // again.
        isOutGame = false;
        kelvosdk->openUserCentre();
    });
    Relay::listen(*this, Relay::LOGING_SUCCEED_TO_MAIN, [this](const Relay& event) {
        const Value& player = event.playerMessage;
        kelvosdk->reportZone(
            player["serverName"].toString(), player["playerId"].toString(), player["playerName"].toString());
    });
    Relay::listen(*this, Relay::CHANGE_TAMBER_WINDOW, [this](const Relay& event) {
        if (event.isShowXunaFuChuang)
            kelvosdk->showFloatingButton(0, 25);
        else
            kelvosdk->hideFloatingButton();
    });
}

void Ostrel::startSdk() {
    // The SDK is built on the first tap and kept, also across logouts. Listening again on each tap
    // would handle every callback several times.
    if (!kelvosdk) {
        kelvosdk = parts.makeSdk(topLayer);
        kelvosdk->setOrientation(ChannelSdk::Orientation::landscape);
        kelvosdk->called.add(*this, [this](const auto& callback) { onSdkCallback(callback); });
    }
    kelvosdk->setLogLevel(ChannelSdk::LogLevel::debug);
    kelvosdk->setOrientation(ChannelSdk::Orientation::portrait);
    const Settings& settings = Settings::get();
    // Kept for the orders that `pay` sends later.
    saveServerID = settings.serverNumber;
    kelvosdk->init({.developerNumber = settings.developerNumber,
        .gameNumber = settings.gameNumber,
        .serverNumber = settings.serverNumber,
        .zoneName = gameServerName});
}

void Ostrel::onSdkCallback(const ChannelSdk::Callback& callback) {
    using Type = ChannelSdk::Callback::Type;
    // Logout and the back key's flag come before the status check, so they take effect even when
    // the status is not success.
    if (callback.type == Type::logout)
        return onLogout();
    if (callback.type == Type::init)
        isOutGame = true;
    // A cancelled login therefore leaves the title screen standing, and a cancelled payment is not
    // passed on to the application.
    if (callback.status != ChannelSdk::Status::success)
        return;

    if (callback.type == Type::init) {
        kelvosdk->login();
        Relay{.type = Relay::NET_SOCKET_CON}.dispatch();
    } else if (callback.type == Type::login) {
        // Has to be set before the request, which sends nothing while `sid` is empty.
        sid = kelvosdk->sessionId();
        requestTicket();
    } else if (callback.type == Type::userCentre) {
        isOutGame = true;
    } else if (callback.type == Type::payment) {
        Relay{.type = Relay::PAY_KELVOGAME_SUCCESSFUL, .payMsg = callback.data}.dispatch();
    }
}

void Ostrel::onLogout() {
    sid.clear();
    serverData = Value::object();
    // A reply still under way would otherwise hide the title screen and bring the application back
    // after the logout.
    ticketRequest.dropCallbacks();
    Relay{.type = Relay::EXIT_KELVOGAME_TO_KELVOSDK}.dispatch();
    kelvosdk->hideFloatingButton();
    // The application is hidden, not destroyed, and the next login shows it again. It is null if
    // no login has got that far.
    if (loadGameMain)
        loadGameMain->hide();
    dengLuBtn.parentNode()->show();
}

void Ostrel::pay(const Value& request) {
    kelvosdk->pay({.toPay = request["toPay"].toBool(),
        .payValue = request["payValue"].toNumber(),
        .serverNumber = saveServerID,
        .roleId = request["roleId"].toString(),
        .roleName = request["roleName"].toString(),
        .grade = request["grade"].toString()});
}

void Ostrel::requestTicket() {
    if (sid.isEmpty())
        return;
    // Only the newest request's reply counts.
    ticketRequest.dropCallbacks();
    // Encoding keeps characters of the session id from being read as part of the query: `a&b` goes
    // out as `a%26b`.
    const QString address = Settings::get().accountServer + "?A=kelvoapi_login&sid=" + QUrl::toPercentEncoding(sid);
    Http::get().post(ticketRequest, address, {}, [this](const Http::Reply& reply) {
        // A failed request changes nothing: whichever screen is up stays, and so does the ticket
        // held before.
        if (!reply)
            return;
        readTicketReply(QString::fromUtf8(*reply), serverData);
        loadOrShowApplication();
    });
}

void Ostrel::loadOrShowApplication() {
    // The application covers the launcher's own screen, which would only cost time to draw.
    dengLuBtn.parentNode()->hide();
    // An application that already stands gets the new ticket before it is shown.
    if (loadGameMain) {
        handOverTicket();
        loadGameMain->show();
    } else {
        loadGameMain = &adopt("application", parts.makeApplication());
    }
}

// Sends whatever `sid` and `serverData` hold at the moment of the call, so both must be up to date
// by then.
void Ostrel::handOverTicket() const {
    Relay{.type = Relay::MAIN_CALL_SWF, .serverName = gameServerName, .kelvoSid = sid, .LogServerData = serverData}
        .dispatch();
}

void Ostrel::onBackKey() {
    // The key does nothing while the user centre is open or the question is already up. `exitUI`
    // is a weak reference, so it does not keep a removed panel alive.
    if (!isOutGame || exitUI)
        return;
    exitUI = &topLayer.add<ExitConfirmation>("sureUI");
    exitUI->centreOnStage();
}

} // namespace velbor
