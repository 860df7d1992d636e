/*
 * Fills a hero's card from server messages in two stages: first who the hero is, which leaves the
 * card marked as needing details, then the details themselves, which clear the mark.
 */
#include "widgets/tips/show_hero.h"

#include "data/wire_name.h"

namespace velbor {

void ShowHeroInfo::init(const Value& data) {
    const Value inf = data["inf"];
    int index = 0;
    // The message has no keys here, so this order is the order of its values. It differs from the
    // order of the members: `armClass` comes before `tl`, and `hp` is last.
    for (int* field : {&shape, &attack, &defense, &hit, &miss, &crit, &speed, &physique, &phyadd, &agile, &agileadd,
             &intelligence, &inteladd, &power, &poweradd, &lvl, &armClass, &tl, &hp})
        *field = inf[index++].toInt();

    items.clear();
    for (const Value& worn : data["eq"].items())
        items.push_back({.pos = worn[0].toInt(), .name = worn[1].toString(), .pj = worn[2].toInt()});
    skills.clear();
    for (const Value& skill : data["sk"].items())
        skills.push_back({.sid = skill[0].toInt(), .slvl = skill[1].toInt()});
}

void ShowHero::init(const Value& data) {
    const Value owner = data["n"];
    const Value hero = data["hero"];
    // Passing `pj` back in keeps the grade, which this message lacks. `initex` sets `cid` to 1, so
    // the real channel must be stored after it.
    initex(owner[1].toInt(), hero[1].toInt(), wireName(owner[0]), hero[0].toString(), pj);
    cid = data["cid"].toInt();
}

void ShowHero::initex(int pid, int hid, const QString& pname, const QString& hname, int grade) {
    cid = 1;
    playerid = pid;
    heroid = hid;
    playername = pname;
    heroname = hname;
    pj = grade;
    needNewInfo = true;
}

void ShowHero::updateInfo(const Value& data) {
    needNewInfo = false;
    info.emplace().init(data);
    // In this message "hero" holds the id and then the grade, while in `init` it holds the name
    // and then the id.
    pj = data["hero"][1].toInt();
}

} // namespace velbor
