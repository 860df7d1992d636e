#pragma once

#include "screens/challenges/hero_copy/copy_tile.h"
#include "stage/row.h"

namespace velbor {

/// The wanted poster of one copy hero.
class CopyHeroPic final : public CopyTile {
public:
    CopyHeroPic();

    /// A hero who is not `open` is a nameless shadow; `flag` stamps the poster as cleared.
    void setPicContent(bool open, bool flag, int hero);
    void unlock() { lock.hide(); }

    int heroId = 0;

private:
    Picture& clearedSign =
        add<Picture>("cleared", {.at = {84, 82}, .source = "images/heroCopy/02203.png", .visible = false});
    Picture& lock = add<Picture>("lock", {.at = {58, 96}, .source = "images/heroCopy/02202.png"});
};

/// The eight heroes. A tap on one bubbles up as `GameCompEvent::SELECT_COPY_HERO`, with the hero's number from 1.
class HeroList final : public Node {
public:
    static constexpr int heroCount = 8;

    HeroList();

    /// Redraws every poster from the highest hero reached, and selects one.
    void setDefaultSelect(int id);
    /// Takes the locks off the heroes reached.
    void throughLevel();

private:
    void select(int id);
    void onHeroTapped(int id);

    Row<CopyHeroPic>& heroes =
        add<Row<CopyHeroPic>>("hero", {.count = heroCount, .pitch = 197, .rowPitch = 236, .columns = 4});
};

} // namespace velbor
