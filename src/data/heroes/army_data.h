#pragma once

#include "core/lifetime.h"
#include "core/spreadsheet.h"
#include "data/heroes/clip_exists.h"

#include <vector>

namespace velbor {

/// A row of cfg/ArmyInfo.xml: one troop kind.
struct ArmyInfo {
    int id = 0;
    QString name{};
    int picid = 0;
    /// The category, which related kinds share.
    QString cat{};
    /// The effect that plays when a unit of this kind is hit.
    QString hurtAni{};
    /// The clip class of its figure.
    QString modelClass{};
    QString moveSound{};
    QString attackSound{};
    /// The sheet has no columns for these two.
    QString attackSight{};
    QString moveSight{};
};

/// The troop kinds. A hero's advanced kind has the id after its basic one. An unknown id answers "" or 0.
class ArmyData : public PerLogin<ArmyData> {
public:
    // What the frame labels of a troop's clip end in.
    static constexpr auto STAND = "_stand";
    static constexpr auto WALK = "_move";
    static constexpr auto DEAD = "_dead";
    static constexpr auto ATTACK = "_attack";
    static constexpr auto HURT = "_hurt";

    // The clip classes that stand in for a missing model.
    static constexpr auto default_hero = "default_hero";
    static constexpr auto default_enemy = "default_enemy";

    static constexpr bool isEnemyTroop(int id) { return id > 19; }

    std::vector<ArmyInfo> AllArmyData;

    /// The table needs no set-up beyond its sheet.
    void init() {}
    void processArmyInfo(const Spreadsheet& sheet);

    int getArmyPic(int id) const { return infoOf(id).picid; }
    QString getArmySight(int id) const { return infoOf(id).attackSight; }
    QString getAttackSound(int id) const { return infoOf(id).attackSound; }
    QString getMoveSound(int id) const { return infoOf(id).moveSound; }
    QString getArmyName(int id) const { return infoOf(id).name; }
    QString getArmyDes(int id) const { return getArmyName(id); }
    QString getCatById(int id) const { return infoOf(id).cat; }
    QString getModelName(int id) const { return infoOf(id).modelClass; }
    QString getArmyHurtAni(int id) const { return infoOf(id).hurtAni; }

    /// The name of the clip class that draws the kind: the model of its lowest row, or else its side's stand-in.
    /// `exists` looks among the enemy clips for an enemy troop, and among the hero clips otherwise.
    QString getArmyClass(int id, const ClipExists& exists) const;

private:
    ArmyInfo infoOf(int id) const;
};

} // namespace velbor
