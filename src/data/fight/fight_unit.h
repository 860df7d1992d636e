#pragma once

#include <QPoint>
#include <QString>

namespace velbor {

/// What the units of both forms of fight have in common.
struct FightUnitInfo {
    enum Type { TYPE_HERO = 1, TYPE_ENEMY = 2 };

    /// Enemy troops have the ids below 9000, heroes the rest.
    static constexpr Type typeOf(int id) { return id < 9000 ? TYPE_ENEMY : TYPE_HERO; }

    int id = 0;
    Type type = TYPE_ENEMY;
    QString name;
    /// Troop kind (bingzhong).
    int bz = 0;
    /// Grade (pinjie), from 1.
    int pj = 0;
    /// Column and row, both from 1.
    QPoint pos;
    int hp = 0;
    int hpmax = 0;
    /// Morale (shiqi).
    int sq = 0;
    int sqmax = 0;
};

} // namespace velbor
