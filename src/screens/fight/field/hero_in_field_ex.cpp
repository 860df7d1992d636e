/*
 * Plays a unit's walks, strikes, reeling and death, and tells the field when they end. A single
 * `activity` holds what the unit is doing: `begin` sets it, `endAction` clears it after a walk or
 * a strike, and `reportEndOf` turns it into events. The ends come from a walk's tween, from the
 * clip's finish events, or from a deferred call when there is no action to play. `changeModel`
 * watches the same activity, so that the figure is swapped only between actions.
 */
#include "screens/fight/field/hero_in_field_ex.h"

#include "data/game_const_data.h"
#include "data/heroes/army_data.h"
#include "data/heroes/skill_data.h"
#include "screens/fight/field/field_geometry.h"
#include "screens/fight/field/ground_shadow.h"
#include "screens/fight/fighting_event.h"
#include "shell/assets/game_player_loader.h"
#include "stage/label.h"
#include "stage/tween.h"

namespace velbor {
namespace {

constexpr Millis walkTime = 1500ms;

constexpr QPointF namePlace{15, -FieldGeometry::nameAbove};

/// Read whole at once: an action's first frames would stutter over its new drawings.
ClipClass modelClass(const QString& name) {
    const ClipClass model = name.isEmpty() ? ClipClass{} : GamePlayerLoader::get().getPlayersClass(name);
    model.prepare();
    return model;
}

ClipClass standIn() {
    const ClipClass model = builtinClip(ArmyData::default_hero);
    model.prepare();
    return model;
}

} // namespace

HeroInFieldEx::HeroInFieldEx(FightHeroInfoEx record)
    : info(std::move(record)),
      model(ArmyData::get().getModelName(info.bz)),
      isDefender(FieldGeometry::isDefendingSide(info.pos)) {
    initShow();
    // The check keeps the finish of a strike that was cut short from ending the action that
    // replaced it.
    on("AttackActionFinish", [this](auto&) {
        if (activity == Activity::attacking)
            endAction();
    });
    on("HurtActionFinish", [this](auto&) { dispatch({.type = FightingEvent::ANI_LABEL_FINISH, .bubbles = true}); });
    // Goes past `endAction`, so the activity stays `dying` and `isDying` still answers true once
    // the death has been played.
    on("DeadActionFinish", [this](auto&) { reportEndOf(Activity::dying); });
    attackHurtAni.on("HurtSpeEnd", [this](auto&) { clearHurtAni(); });
}

void HeroInFieldEx::initShow() {
    mc.setClass(standIn());
    markSide();
    changeModel();
    setScale(FieldGeometry::bodyScale);
    face(isDefender ? PlayerDirection::LEFT : PlayerDirection::RIGHT);
    updatePosition();

    maxHp = info.hpmax;
    initHp();
    setHp(info.hp);
    addName();
    addGroundShadow(*this, {5, 30});
    headAni.initPos(0, 0);
    headAni.bringToFront();
}

void HeroInFieldEx::markSide() {
    if (Clip* side = mc.child("side"))
        side->gotoAndStop(isDefender ? "defender" : "attacker");
}

void HeroInFieldEx::addName() {
    const bool isHero = info.type == FightUnitInfo::TYPE_HERO;
    add<Label>("name", {.at = namePlace,
                           .text = isHero ? info.name : ArmyData::get().getArmyName(info.bz),
                           .style = theme::overlay.sized(12).coloured(GameConstData::heroColour(info.pj))});
}

void HeroInFieldEx::updatePosition() {
    setPos(FieldGeometry::cornerOf(info.pos));
}

void HeroInFieldEx::moveToDes(int cellx, int celly, bool direct, bool keepsFacing) {
    info.pos = {cellx, celly};
    const QPointF target = FieldGeometry::cornerOf(info.pos);
    if (!keepsFacing)
        changeToward(target.x());
    if (direct)
        return setPos(target);

    begin(Activity::walking);
    changeAni(ArmyData::WALK);
    tween(*this, {.duration = walkTime, .pos = target, .easing = QEasingCurve::OutSine, .onComplete = [this] {
                      changeAni(ArmyData::STAND);
                      endAction();
                  }});
}

void HeroInFieldEx::attackToward(double tx) {
    changeToward(tx);
    begin(Activity::attacking);
    // With no strike to play, no `AttackActionFinish` would come and playback would go on waiting;
    // the deferred call ends the action instead.
    if (!changeAni(ArmyData::ATTACK))
        Clock::get().soon(motion(), [this] { endAction(); });
}

/// An action that this one cuts short still reports its end, since playback waits for it.
void HeroInFieldEx::begin(Activity next) {
    stopTweens(*this);
    // The old activity's end goes out in a later turn, so its listeners don't run in the middle of
    // this change. A walk broken off by death still yields its `NPC_MOVE_FINISH` this way.
    if (const Activity cutShort = std::exchange(activity, next); cutShort != Activity::idle)
        Clock::get().soon(*this, [this, cutShort] { reportEndOf(cutShort); });
}

void HeroInFieldEx::endAction() {
    // Idle has to be set first, because `changeModel` puts the swap off again while the unit is
    // busy.
    const Activity ended = std::exchange(activity, Activity::idle);
    // Before the report, on which this very unit may be given its next action.
    if (std::exchange(isSwapPending, false))
        changeModel();
    reportEndOf(ended);
}

void HeroInFieldEx::reportEndOf(Activity ended) {
    switch (ended) {
    case Activity::walking:
        dispatch({.type = FightingEvent::NPC_MOVE_FINISH, .param = id(), .bubbles = true});
        break;
    case Activity::attacking:
        dispatch({.type = FightingEvent::ATTACK_FINISH, .bubbles = true});
        break;
    case Activity::dying:
        dispatch({.type = FightingEvent::ANI_LABEL_FINISH, .bubbles = true});
        dispatch({.type = FightingEvent::PLAYER_DEAD, .param = id(), .bubbles = true});
        break;
    case Activity::idle:
        break;
    }
}

void HeroInFieldEx::getDamage(int damage, bool dead, bool skill) {
    if (!isDying()) {
        // A killing blow takes exactly what is left: with 35 HP and a damage of 10, `dead` adds
        // -35 and leaves 0. A unit already dying skips all this, so its death doesn't start over.
        addHp(dead ? -info.hp : -damage);
        if (info.hp == 0)
            die();
        else if (activity == Activity::idle) // An attacker that heals itself goes on with its attack.
            changeAni(ArmyData::HURT);
    }
    if (skill)
        return;
    if (damage == 0)
        headAni.showMissAni();
    else
        headAni.showHpAni(-damage);
    headAni.startShowMotion();
}

void HeroInFieldEx::die() {
    begin(Activity::dying);
    if (!changeAni(ArmyData::DEAD))
        Clock::get().soon(*this, [this] { reportEndOf(Activity::dying); });
}

void HeroInFieldEx::showHurtAni(const ClipClass& effect, bool mirrored) {
    attackHurtAni.mc.setClass(effect);
    attackHurtAni.mc.setMirrored(mirrored);
}

void HeroInFieldEx::clearHurtAni() {
    attackHurtAni.mc.setClass({});
}

void HeroInFieldEx::changeModel() {
    if (!wearsStandIn)
        return;
    // A swap now would replace the clip that is playing the action, so it is left to `endAction`.
    // If the unit's own model is still empty, `wearsStandIn` stays true and a later call can try
    // again.
    if (activity != Activity::idle) {
        isSwapPending = true;
    } else if (const ClipClass own = modelClass(model)) {
        mc.setClass(own);
        markSide();
        wearsStandIn = false;
    }
}

void HeroInFieldEx::addHp(int hp) {
    // Summed in 64 bits, so that a large change can't overflow before the clamp: 80 of 100 HP plus
    // 50 makes 130, held to 100. A negative `hpmax` counts as 0, which keeps the clamp's bounds in
    // order.
    info.hp = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{info.hp} + hp, 0, std::max(info.hpmax, 0)));
    setHp(info.hp);
}

void HeroInFieldEx::changeSQ(int value) {
    info.sq = std::max(truncated(static_cast<double>(info.sq) + value), 0);
}

void HeroInFieldEx::removeStatusAni(int sid) {
    const auto clips = statusAnis.childNodes();
    if (const auto named = std::ranges::find(clips, SkillData::getStatusName(sid), &Node::nodeName);
        named != clips.end())
        (*named)->remove();
}

} // namespace velbor
