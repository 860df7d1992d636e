#pragma once

#include "core/markup.h"
#include "core/value.h"

namespace velbor {

/// The server's record of an item, from message 52.
struct ItemTipsData {
    /// The value of a number that the server has not given.
    static constexpr int unset = -1;

    /// Replaces the fields that the content carries, and keeps the others.
    void initData(const Value& data);
    Markup getInfoString() const;

    int id = 0;
    QString name;
    QString des;
    /// 1 to 5; see `TipsUtils::ItemType`.
    int type = unset;
    /// Where a role or a hero wears it.
    int upos = unset;
    int hpos = unset;
    int lv = unset;
    /// The troop kinds that may use it; 0 stands for all.
    std::vector<int> job;

    // The values, each with what is added to it.
    int att = unset, attadd = unset;
    int def = unset, defadd = unset;
    /// Critical hits (baoji).
    int bj = unset, bjadd = unset;
    int ins = unset, inadd = unset;
    int out = unset, outadd = unset;
    int speed = unset, speedadd = unset;
    /// Physique (tipo) and agility (minjie).
    int tp = unset, tpadd = unset;
    int mj = unset, mjadd = unset;
    int will = unset, willadd = unset;
    int pow = unset, powadd = unset;
    /// The life and the morale (shiqi) that it restores.
    int hp = unset;
    int sq = unset;

    int price = unset;
    /// A mine's blast power.
    int lmpow = unset;
    /// Endurance (naijiu) in percent. Like the next two it is kept, but not shown.
    int nj = unset;
    int canuse = unset;
    int xdl = unset;
};

} // namespace velbor
