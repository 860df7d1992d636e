#pragma once

#include "platform/channel_sdk.h"
#include "shell/settings.h"
#include "stage/node.h"

namespace velbor {

class Window;

/// Stands in for the channel's SDK on a desktop: it signs in with the accounts that the settings list, and its
/// payments cost nothing.
class DesktopChannel final : public ChannelSdk, private Owner {
public:
    /// Its screens stand on `layer`, which lies over the game.
    explicit DesktopChannel(Node& layer) : screens(layer.add<Node>("channel")) {}

    void init(const Setup& setup) override;
    void login() override;
    QString sessionId() const override { return account.sessionId; }
    void reportZone(const QString& zoneName, const QString& playerId, const QString& playerName) override;
    void pay(const Order& order) override;
    void showFloatingButton(double x, double y) override;
    void hideFloatingButton() override;
    void openUserCentre() override;

private:
    /// Opens a screen in place of the one that is open; its close button reports `onClose`.
    Window& openScreen(const QString& name, double height, const Callback& onClose);
    void finishScreen(const Callback& outcome);
    void report(const Callback& callback);
    void logOut();
    QString newOrderId();

    Node& screens;
    Weak<Node> screen;
    Weak<Node> floatingButton;
    Settings::ChannelAccount account;
    QString zone;
    QString role;
    int ordersPlaced = 0;
};

} // namespace velbor
