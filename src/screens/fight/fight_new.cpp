#include "screens/fight/fight_new.h"

#include "contracts/main_screen.h"
#include "contracts/map.h"
#include "core/clock.h"
#include "core/trace.h"
#include "data/fight/fighting_data.h"
#include "net/connection.h"
#include "net/requests/fight.h"
#include "shell/alert_show.h"
#include "shell/assets/fight_ani_loader.h"
#include "shell/game_module_manager.h"
#include "shell/game_signal_manager.h"
#include "shell/share_story.h"
#include "shell/sound.h"
#include "shell/tell.h"
#include "stage/drawn.h"
#include "stage/shapes.h"
#include "stage/stage.h"

namespace velbor {
namespace {

constexpr double bandHeight = 100;

void switchMusic(const char* from, const char* to) {
    SoundManager::get().playSound(to);
    SoundManager::get().stopSound(from);
}

/// What happened during the fight and had to wait for its end.
void celebrate() {
    auto& fight = FightingData::get();
    if (std::exchange(fight.showUpgradeAfterFight, false))
        tell(ModuleDictionary::MAINUI, &IMainEffects::showUpgradeAni);
    if (std::exchange(fight.FightHeroCopyState, 0) == 1) {
        const Bundle text{"HeroShop"};
        shareStory({.title = text("HeroParam5"),
            .msg = text("HeroParam9"),
            .summary = text("HeroParam10"),
            .button = text("HeroParam8")});
    }
}

} // namespace

FightNew::FightNew() {
    layOut();
    wirePlayback();
    _bg.onComplete.add(*this, [this] { loadAnimations(); });
    _score.replayChosen.add(*this, [this] { FightReplay(); });
    _score.closeChosen.add(*this, [this] { FightOver(); });
}

void FightNew::layOut() {
    setSize(Stage::bounds.size());
    setTaps(Taps::solid);
    const QSizeF band{Stage::width, bandHeight};
    _bg.add<Box>("_topMask", {.size = band, .fillAlpha = 0.8});
    _bg.add<Box>("_bottomMask", {.at = {0, Stage::height - bandHeight}, .size = band, .fillAlpha = 0.8});
    // The names of the first row stand over the top band, drawn in front of it.
    centerField.centreOn(Stage::bounds.center() - QPointF{0, 24});
    add<Button>("skipBtn", {.at = {1072, 547}, .skin = "showStyle", .onTap = [this] { skip(); }});
}

void FightNew::wirePlayback() {
    // The clip stays on its last frame, which draws nothing, until the next fight. A replay chosen while it played
    // has asked for the first round itself.
    startAni.mc.on("startfight", [this](auto&) {
        if (!rounds.hasAsked())
            rounds.RequestRoundData();
    });
    rounds.roundWanted.add(*this, [this](int round) { askForRound(round); });
    onMessage(*this, CProtocol::MSG_FIGHT_EX_ROUND_DATA, [this](const Value& round) {
        // A round that comes after the box has said that it would not, plays: the box no longer holds.
        if (rounds.FightRoundData(round))
            takeDownLateRoundBox();
        if (!rounds.isAwaiting())
            roundPatience.stop();
    });
    watchConnection();
    on(FightingEvent::NPC_MOVE_FINISH, [this](const Event& event) {
        event.stop();
        rounds.onMoveEnded(event.param.toInt());
    });
    centerField.on(FightingEvent::BOMB_ANI_FINISH, [this](auto&) { rounds.onBombEnded(); });
    on(FightingEvent::ATTACK_FINISH, [this](const Event& event) {
        event.stop();
        rounds.onAttackEnded();
    });
    rounds.finished.add(*this, [this] { showResult(); });
}

void FightNew::fightInit() {
    stopPlayback();
    _score.hide();
    GameModuleManager::get()._loadMapStart.dispatch();
    _bg.loadFightBG(FightingData::get().fightBg);
}

void FightNew::loadAnimations() {
    auto& loader = FightAniLoader::get();
    if (loader.loadFightAnis(FightingData::get().getAllFightAni()))
        loader.loadComplete.addOnce(loading, [this] { enterFight(); });
    else
        enterFight();
}

void FightNew::enterFight() {
    dispatch({.type = GameModuleEvent::CREATE_COMPLETE, .param = ModuleDictionary::FIGHTNEWEX});
    switchMusic(AllGameSound::BG, AllGameSound::FIGHT_BG);
    // What lies beneath the fight would only cost time to paint.
    setCoversStage(true);
    startAni.show();
    startAni.mc.gotoAndPlay(1);
    centerField.init();
}

/// A round that shows nothing still takes a frame, so that playback asks no faster than it shows. A request put off
/// goes out even if the fight has ended meanwhile: playback counts its answer off.
void FightNew::askForRound(int round) {
    const int fightId = FightingData::get().fightId;
    const auto send = [this, round, fightId] {
        lastAskedFrame = Clock::get().frameCount();
        CToS::CToS_RequestRoundData(fightId, round);
        roundPatience.restart();
    };
    if (Clock::get().frameCount() > lastAskedFrame)
        return send();
    Clock::get().after(*this, Clock::timeOfFrame(lastAskedFrame + 1) - Clock::get().now(), send);
}

/// A connection made again has lost whatever answers were on their way over the one before.
void FightNew::watchConnection() {
    CSocket& socket = GNetIns::get().gm_socket;
    socket.cycleEnded.add(*this, [this, &socket] {
        if (!socket.isConnected())
            return;
        // One that could not be written waited in the connection's queue, and went out as this one was made, unless
        // it waited too long to be worth sending.
        rounds.connectionRestored(socket.wentOutAsItWasMade(CProtocol::MSG_FIGHT_EX_ROUND_DATA));
        if (rounds.isAwaiting())
            roundPatience.restart();
    });
}

/// While the connection is being made again, the fight waits for it: a connection made asks for the round again.
void FightNew::roundOverdue() {
    if (!GNetIns::get().gm_socket.isConnected() || !rounds.isStalled()) {
        if (rounds.isAwaiting())
            roundPatience.restart();
        return;
    }
    trace("Round data of fight " + str(FightingData::get().fightId) + " did not come within the reply timeout");
    rounds.markOverdue();
    if (!lateRoundBox)
        lateRoundBox = AlertShow::open(
            text("roundLate"), {.sureLabel = text("roundLateSure"), .onSure = [this] { skip(); }, .owner = this});
}

void FightNew::takeDownLateRoundBox() {
    if (Node* box = lateRoundBox.get())
        box->remove();
}

/// Leaves an empty field, with playback ready for the first round of the fight in `FightingData`. A replay leaves the
/// opening clip as it is: it neither plays it again nor cuts it short.
void FightNew::stopPlayback(bool isReplay) {
    loading.dropCallbacks();
    roundPatience.stop();
    // What it says was of the fight that is over.
    takeDownLateRoundBox();
    // Still playing, it would ask at its end for a round of a fight that is over, or not yet entered.
    if (!isReplay) {
        startAni.mc.gotoAndStop(1);
        startAni.hide();
    }
    centerField.clearField();
    rounds.reset(FightingData::get().totalRound);
}

void FightNew::skip() {
    rounds.skip();
    showResult();
}

void FightNew::showResult() {
    _score.show();
    _score.bringToFront();
    _score.showInfo();
}

void FightNew::FightReplay() {
    stopPlayback(true);
    FightingData::get().parepareReplayData();
    centerField.init();
    rounds.RequestRoundData();
}

void FightNew::FightOver() {
    stopPlayback();
    _bg.clearFightBG();
    hide();
    setCoversStage(false);
    GameSignalManager::get()._fightEnd.dispatch();
    switchMusic(AllGameSound::FIGHT_BG, AllGameSound::BG);
    tell(ModuleDictionary::MAPLOADER, &IMapPlayer::setPlayerStand);
    celebrate();
    // The field's units and effects are gone in the next turn.
    Drawn::handBackOncePacked();
}

} // namespace velbor
