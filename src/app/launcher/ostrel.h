#pragma once

#include "platform/channel_sdk.h"
#include "stage/node.h"

namespace velbor {

class Button;

/// The launcher. It owns the channel's SDK, exchanges the channel's session id for a login ticket, and shows the
/// application above itself. From then on the two talk only through KelvoGameEvent.
class Ostrel final : public Node {
public:
    struct Parts {
        /// Gets the layer on which the SDK may show its screens.
        std::function<std::unique_ptr<ChannelSdk>(Node& layer)> makeSdk;
        std::function<std::unique_ptr<Node>()> makeApplication;
    };

    explicit Ostrel(Parts parts);

private:
    void listenToApplication();
    void startSdk();
    void onSdkCallback(const ChannelSdk::Callback& callback);
    void onLogout();
    void pay(const Value& request);
    void requestTicket();
    void loadOrShowApplication();
    void handOverTicket() const;
    void onBackKey();

    Parts parts;
    std::unique_ptr<ChannelSdk> kelvosdk;
    /// The channel's session id.
    QString sid;
    /// The ticket.
    Value serverData = Value::object();
    Owner ticketRequest;
    QString gameServerName = "一区";
    int saveServerID;
    /// False while the user centre has the player, and with that the back key.
    bool isOutGame = true;

    Button& dengLuBtn;
    /// Lies over the game's pop-ups too.
    Node& topLayer;
    Node* loadGameMain = nullptr;
    Weak<Node> exitUI;
};

} // namespace velbor
