#pragma once

#include "contracts/fight.h"
#include "core/timer.h"
#include "net/message_ids.h"
#include "screens/fight/field/fight_field.h"
#include "screens/fight/fight_bg_loader.h"
#include "screens/fight/result/fight_score_ui_com.h"
#include "shell/bundle.h"
#include "shell/module.h"

namespace velbor {

/// Plays back the fight that the server has computed, from the opening clip to the result window.
class FightNew final : public Module, public IReinitModule, public IFightPlayback {
public:
    FightNew();

    void init() override { fightInit(); }
    void needReinit() override { fightInit(); }
    void OnePlayerAniLoader(const QString& id) override { centerField.OnePlayerAniLoader(id); }

    /// Plays the same fight again from its first round.
    void FightReplay();
    /// Leaves the fight for the map.
    void FightOver();

private:
    void layOut();
    void wirePlayback();
    void fightInit();
    void loadAnimations();
    void enterFight();
    void stopPlayback(bool isReplay = false);
    void skip();
    void showResult();
    void askForRound(int round);
    void watchConnection();
    void roundOverdue();
    void takeDownLateRoundBox();

    FightBGLoader& _bg = add<FightBGLoader>("_bg");
    FightField& centerField = add<FightField>("centerField");
    GameSprite& startAni =
        add<GameSprite>("startAni", {.at = {300, 200}, .of = builtinClip("StartFight"), .visible = false});
    FightScoreUICom& _score = addPopUp<FightScoreUICom>("_score");
    RoundPlayer rounds{centerField};
    /// Waits for the fight's animations.
    Owner loading;

    Bundle text{"FightNew"};
    /// A round that does not come within the connection's reply timeout is given up, and the player is told.
    Timer roundPatience{*this, GNetCfg::REPLY_TIMEOUT, [this] { roundOverdue(); }, Timer::once};
    /// The frame of the last round asked for: no more than one a frame goes out.
    std::int64_t lastAskedFrame = -1;
    /// The box that says so, while it shows.
    Weak<Node> lateRoundBox;
};

} // namespace velbor
