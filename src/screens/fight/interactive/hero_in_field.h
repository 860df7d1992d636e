#pragma once

#include "data/fight/interactive_records.h"
#include "screens/fight/field/game_player_sprite.h"
#include "screens/fight/field/head_ani_container.h"
#include "stage/drag_and_drop.h"

namespace velbor {

/// A unit of an interactive fight: it can be selected and, if it is a hero, dragged to another cell. It reports to its
/// host with bubbling `FightingEvent`s.
class HeroInField final : public GamePlayerSprite {
public:
    /// The record stays with the fight's data, where replies add statuses and heals to it; it must outlast the unit.
    explicit HeroInField(FightHeroInfo& record);
    void destroy() override;

    int id() const { return dataInfo.id; }
    int unitType() const { return dataInfo.type; }
    /// Its place, counted from 0.
    int cellX() const { return dataInfo.pos.x() - 1; }
    int cellY() const { return dataInfo.pos.y() - 1; }

    void updatePosition();
    /// The destination counts from 1. With `direct` it jumps there and reports nothing.
    void moveToDes(int cellx, int celly, bool direct = false, bool keepsFacing = false);

    /// A negative damage heals. A skill shows its own numbers.
    void getDamage(int damage, bool dead = false, bool skill = false);
    void addHp(int hp);
    /// Changes its morale (shiqi).
    void changeSQ(int value);

    /// Plays a skill's clip beside the unit in its layer; `aniType` is a `SkillAniType`.
    void showSkill(const ClipClass& create, int aniType, bool attack = true, bool mirrored = false);
    void clearSkill();
    void showHurtAni(const ClipClass& create) { attackHurtAni.mc.setClass(create); }
    void clearHurtAni() { showHurtAni({}); }

    void addStatusAni(int sid);
    void removeStatusAni(int sid);
    /// Drops the statuses that have ended, and lets poison and pending heals take effect.
    void updateStatusShow();
    bool hasAniWhenUpdateStatus() const;

    void setSelected(bool selected);
    /// Marks a comrade's unit if it belongs to that player.
    void showHeroIcon(int pid);
    /// Selects the newbie guide's (XSYD) hero as if it stood on that place, counted from 1.
    void XSYDAttArea(QPoint point);

private:
    void initShow();
    void addMarker();
    void listenToClips();
    void listenToPointer();
    void select();
    std::optional<Drag> startDrag();
    void endDrag();
    void endSkill();
    void endDeath();
    Node* statusClip(int sid) const;
    void report(const char* what, const Value& param = {});

    FightHeroInfo& dataInfo;
    Node* selfIcon = nullptr;
    Node& statusAnis = add<Node>("statusAnis");
    GameSprite& attackHurtAni = add<GameSprite>("attackHurtAni");
    HeadAniContainer& headAni = add<HeadAniContainer>("headAni");
    Weak<GameSprite> skillClone;
    int skillAniType = 0;
    bool isDying = false;
    bool isDragArmed = false;
    bool isDragging = false;
};

} // namespace velbor
