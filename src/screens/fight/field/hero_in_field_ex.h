#pragma once

#include "data/fight/fight_playback.h"
#include "screens/fight/field/game_player_sprite.h"
#include "screens/fight/field/head_ani_container.h"

namespace velbor {

/// A hero or a troop on the field. It walks, strikes, reels and dies, and reports each end as a `FightingEvent`.
/// Until its model's file has arrived it wears the stand-in's figure.
class HeroInFieldEx : public GamePlayerSprite {
public:
    explicit HeroInFieldEx(FightHeroInfoEx record);

    const FightHeroInfoEx& dataInfo() const { return info; }
    int id() const { return info.id; }
    const QString& modelName() const { return model; }
    bool isDefault() const { return wearsStandIn; }
    bool isDying() const { return activity == Activity::dying; }

    void updatePosition();
    /// Walks to a column and row, from 1. With `direct` it jumps and reports no end; with `keepsFacing` it doesn't
    /// turn.
    void moveToDes(int cellx, int celly, bool direct = false, bool keepsFacing = false);
    /// Strikes towards an x of the field.
    void attackToward(double tx);
    /// A negative damage heals and 0 is a miss. `dead` kills outright; a skill's damage shows no number.
    void getDamage(int damage, bool dead = false, bool skill = false);

    void showHurtAni(const ClipClass& effect, bool mirrored = false);
    void clearHurtAni();
    /// Takes up its own model, as soon as it is not busy.
    void changeModel();

    void addHp(int hp);
    /// Changes the morale (shiqi).
    void changeSQ(int value);
    void removeStatusAni(int sid);

private:
    enum class Activity { idle, walking, attacking, dying };

    void initShow();
    /// Puts its figure's mark of the side it started on, which the two sides' figures may otherwise share.
    void markSide();
    void addName();
    void begin(Activity next);
    void endAction();
    void reportEndOf(Activity ended);
    void die();

    FightHeroInfoEx info;
    QString model;
    bool isDefender;
    bool wearsStandIn = true;
    bool isSwapPending = false;
    Activity activity = Activity::idle;

    Node& statusAnis = add<Node>("statusAnis");
    GameSprite& attackHurtAni = add<GameSprite>("attackHurtAni", {.at = {30, 58}});
    HeadAniContainer& headAni = add<HeadAniContainer>("headAni");
};

} // namespace velbor
