#pragma once

#include "app/connection_watch.h"
#include "app/game_loading_bar.h"

namespace velbor {

class Module;

/// The application: the game layer on which the modules stand, the loading bar over it, and the start and the end of
/// a login.
class Velbor final : public Node {
public:
    Velbor();

private:
    void listenToLauncher();
    void restartConnet();
    void appComplete();

    void wireProgress();
    void showProgressOf(Signal<double>& progress, const QString& captionKey);
    void onLoadStart(bool coversStage);
    void onLoadEnd();

    void showFirstTime(const QString& name, Module& module);
    void showAgain(Module& module);

    void createXMLLoader();
    void load_over(const QByteArray& xml);

    void SkipLogingMain();
    void returnToLogin();
    void dropLogin();

    ConnectionWatch connectionWatch;
    /// Holds the modules, the one asked for last on top.
    Node& game = add<Node>("game");
    GameLoadingBar& loadingBar = add<GameLoadingBar>("loadingBar");
    Weak<Node> logo;
    Owner xmlLoader;
    /// While the player is asked to try reading the server's address again.
    Lifeline baseConfigAlert;
    bool areRepliesRegistered = false;
};

} // namespace velbor
