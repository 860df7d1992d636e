#pragma once

#include "core/value.h"

namespace velbor {

/// The details of a hero's card, from message 70.
struct ShowHeroInfo {
    struct Item {
        /// The equipment slot, 1 to 5.
        int pos = 0;
        QString name{};
        int pj = 0;
    };
    struct Skill {
        int sid = 0;
        int slvl = 0;
    };

    void init(const Value& data);

    int shape = 0;
    int attack = 0;
    int defense = 0;
    int hit = 0;
    int miss = 0;
    int crit = 0;
    int speed = 0;
    // The four base abilities, each with what is added to it.
    int physique = 0;
    int phyadd = 0;
    int agile = 0;
    int agileadd = 0;
    int intelligence = 0;
    int inteladd = 0;
    int power = 0;
    int poweradd = 0;
    int lvl = 0;
    int tl = 0;
    /// The troop kind.
    int armClass = 0;
    std::vector<Item> items;
    int hp = 0;
    std::vector<Skill> skills;
};

/// A hero, anyone's, whose card may be asked for.
struct ShowHero {
    /// From a chat line that names the hero.
    void init(const Value& data);
    void initex(int pid, int hid, const QString& pname, const QString& hname, int grade);
    /// Stores the reply to message 70.
    void updateInfo(const Value& data);

    /// The chat channel in which it was named.
    int cid = 0;
    int playerid = 0;
    int heroid = 0;
    QString playername;
    QString heroname;
    std::optional<ShowHeroInfo> info;
    /// The details must be asked for before the card may show.
    bool needNewInfo = true;
    /// The grade (pinjie), 1 to 7.
    int pj = 0;
};

} // namespace velbor
