/*
 * Starts the client and leads it from preloading to login and, after a logout, back again. The
 * preloader's action wires the signals and loads the login module; modules then arrive by signal
 * and are put on the stage. The login module's first showing fetches cfg/base.xml, whose host and
 * port open the connection. The way back closes the connection, removes the screens, clears the
 * login's data and starts the login module over.
 */
#include "app/application.h"

#include "app/base_config.h"
#include "app/config_files.h"
#include "app/module_events.h"
#include "app/module_table.h"
#include "app/payment_callback.h"
#include "app/preloader.h"
#include "contracts/main_screen.h"
#include "contracts/map.h"
#include "core/random.h"
#include "core/trace.h"
#include "data/map/map_name.h"
#include "net/connection.h"
#include "replies/register_replies.h"
#include "screens/login/logging.h"
#include "shell/app_config.h"
#include "shell/assets/fight_ani_loader.h"
#include "shell/assets/game_ani_loader.h"
#include "shell/assets/game_pic_loader.h"
#include "shell/assets/game_player_loader.h"
#include "shell/bundle.h"
#include "shell/game_module_manager.h"
#include "shell/kelvo_game_event.h"
#include "shell/login_end.h"
#include "shell/platform_data.h"
#include "shell/retry_box.h"
#include "shell/sound.h"
#include "shell/tell.h"
#include "stage/drawn.h"
#include "stage/stage.h"

namespace velbor {

using namespace ModuleDictionary;

Velbor::Velbor() {
    Stage::get().holdScreensIn(game);
    addModules(GameModuleManager::get());
    GameConfigManager::get().setConfigFiles(configFiles());
    LoginEnd::get().requested.add(*this, [this] { returnToLogin(); });
    loadingBar.hide();
    add<MyDownloadProgressBar>("preloader", Action{[this] {
        listenToLauncher();
        appComplete();
    }});
}

void Velbor::listenToLauncher() {
    using Relay = KelvoGameEvent;
    Relay::listen(*this, Relay::EXIT_KELVOGAME_TO_KELVOSDK, [this](const Relay&) { SkipLogingMain(); });
    Relay::listen(*this, Relay::PAY_KELVOGAME_SUCCESSFUL,
        [](const Relay& event) { KelvoPayBack(event.payMsg["orderId"].toString()); });
    Relay::listen(*this, Relay::NET_SOCKET_CON, [this](const Relay&) { restartConnet(); });
}

/// The launcher hears at once, without waiting for the file or the connection.
void Velbor::restartConnet() {
    createXMLLoader();
    KelvoGameEvent{.type = KelvoGameEvent::RESTART_NETCONNET_SUCCEED}.dispatch();
}

void Velbor::appComplete() {
    logo = &add<ChannelLogo>("logo");
    wireProgress();
    GameModuleManager& manager = GameModuleManager::get();
    manager._onLoadOneComplete.add(*this, [this](const QString& name, bool isFirst) {
        // A name that the manager doesn't know gives null, and the signal then passes without
        // effect.
        if (Module* module = GameModuleManager::get().getDataByName(name))
            isFirst ? showFirstTime(name, *module) : showAgain(*module);
    });
    manager._onChatReady.add(*this, [] { tell(MAINUI, &IMainStartUp::onCompleteModule); });
    // Comes after the handlers above are added, since the login module is shown by the one on
    // _onLoadOneComplete.
    manager.loadMultiModule({LOGGING});
    AllGameSound::init();
    AllGameSound::readLocalStorage();
}

void Velbor::wireProgress() {
    GameModuleManager& manager = GameModuleManager::get();
    // These three starts share one rule: the background covers the stage only while the current
    // module is FIGHTNEWEX. That is looked up when the signal fires, not now. A map load, wired
    // below, always covers it.
    for (Signal<>* start :
        {&manager._onLoadStart, &GameConfigManager::get()._configLoadStart, &FightAniLoader::get().loadStart})
        start->add(*this, [this] { onLoadStart(GameModuleManager::get().currModuleName == FIGHTNEWEX); });
    manager._loadMapStart.add(*this, [this] { onLoadStart(true); });
    // Of the signals wired here, only this one hides the bar and resumes the loaders that
    // onLoadStart paused.
    manager._onLoadComplete.add(*this, [this] { onLoadEnd(); });

    showProgressOf(manager._onLoadProgress, "MainModule");
    showProgressOf(manager._loadMapProgress, "MainModule");
    showProgressOf(GameConfigManager::get()._configProgress, "MainConfig");
    showProgressOf(GamePicLoader::get()._onLoadProgress, "MainResource");
    showProgressOf(FightAniLoader::get().loadProgress, "MainFight");
}

// The key is copied because the handler outlives this call. The caption is looked up at each
// report, as the locale is set only later, in load_over.
void Velbor::showProgressOf(Signal<double>& progress, const QString& captionKey) {
    progress.add(*this,
        [this, captionKey](double fraction) { loadingBar.CurrentLoadingData(fraction, Bundle{"Velbor"}(captionKey)); });
}

void Velbor::onLoadStart(bool coversStage) {
    loadingBar.reset();
    loadingBar.showLoadingBg(coversStage);
    loadingBar.show();
    GameAniLoader::get().pause();
    GamePlayerLoader::get().pause();
}

void Velbor::onLoadEnd() {
    loadingBar.hide();
    GameAniLoader::get().resume();
    GamePlayerLoader::get().resume();
}

void Velbor::showFirstTime(const QString& name, Module& module) {
    module.moveInto(game);
    module.init();
    // Registered last, so that no event comes in through this registration before init has run.
    ModuleEventManager::registerModuleListener(name, module);
    if (auto* map = dynamic_cast<IMapLoader*>(&module))
        map->loadBG(MapName::BASE);
    if (name == LOGGING) {
        createXMLLoader();
        logo->remove();
    } else if (name == CHATUI) {
        // The chat's first showing ends the bar's initial stage, which dropLogin enters again for
        // the next login.
        loadingBar.quitInitStage();
        loadingBar.showLoadingBg(false);
    }
}

void Velbor::showAgain(Module& module) {
    // Comes before the module is opened or shown, so that it is told to renew itself first. A
    // module can be both refreshing and a dialog, hence two separate tests.
    if (auto* refreshing = dynamic_cast<IReinitModule*>(&module))
        refreshing->needReinit();
    if (auto* dialog = dynamic_cast<IDialog*>(&module))
        dialog->open();
    else
        module.show();
    module.bringToFront();
}

void Velbor::createXMLLoader() {
    // A retry or a restarted connection can ask again while a load is still running; only the
    // newest one may reach load_over.
    xmlLoader.dropCallbacks();
    // The random query keeps a cache from answering.
    Files::get().load(xmlLoader, "cfg/base.xml?ver=" + str(chance::fraction()),
        [this](const Files::Bytes& bytes) { load_over(bytes.value_or(QByteArray{})); });
}

void Velbor::load_over(const QByteArray& xml) {
    // A failed load arrives as empty bytes, so it takes the same way as a file that can't be
    // parsed.
    const auto config = BaseConfig::parse(xml);
    if (!config) {
        // Without it no connection can be made, and the login could never go on.
        traceContentFault("cfg/base.xml is missing or unreadable");
        // While one box is held, another failure doesn't put a second on top of it.
        if (!baseConfigAlert)
            baseConfigAlert = offerRetryOrLeave(
                Bundle{"Velbor"}("ConfigFailed").arg("cfg/base.xml"), *this, [this] { createXMLLoader(); });
        return;
    }
    GNetIns::get().gm_socket.connect(config->host, config->port);
    // exchange gives the old flag: false the first time, which registers the replies, and true on
    // each later load, so a reconnect doesn't register them twice.
    if (!std::exchange(areRepliesRegistered, true))
        registerReplies(*this);
    // Kept as a ready query suffix: version "12" becomes "?v=12".
    AppConfig::get().APP_VERSION = "?v=" + config->version;
    AppConfig::get().APP_LOCALE = config->language;
    LocaleManager::get().setLocale(config->language);
}

/// A logout at the channel, the only end of a login that also costs the ticket.
void Velbor::SkipLogingMain() {
    // Cleared before the return begins, so the login that starts over finds no old ticket. The
    // other way into returnToLogin, through LoginEnd, leaves this data alone.
    PlatformData::get() = {};
    returnToLogin();
}

void Velbor::returnToLogin() {
    // Each step has a turn of its own: first the running handler ends, then the screens go, then the data they show.
    Clock::get().soon(*this, [this] {
        // Closing keeps out what the server still sends for the former player; the next request connects again.
        GNetIns::get().gm_socket.close();
        // The modules go while the login's data still exists; dropLogin clears that a turn later.
        GameModuleManager::get().dropGameModules();
        Stage::get().popUps().removeChildren();
        Clock::get().soon(*this, [this] { dropLogin(); });
    });
}

void Velbor::dropLogin() {
    endLogin();
    GNetIns::get().forgetLogin();
    connectionWatch.reset();
    for (const char* music : {AllGameSound::BG, AllGameSound::FIGHT_BG})
        SoundManager::get().stopSound(music);
    // A load may have been under way at the logout. This hides its bar and lets the paused loaders
    // go on, whether or not its end is ever signalled.
    onLoadEnd();
    loadingBar.enterInitStage();
    // The login module is used again rather than loaded anew; if there is none, the step is
    // skipped.
    if (auto* login = getDataByName<Logging>(LOGGING))
        login->startOver();
    // The screens and data of the login are gone; the pages that held them lie scattered through the heap, where the
    // allocator would keep them for the next login to fill again.
    Drawn::handBackOncePacked();
}

} // namespace velbor
