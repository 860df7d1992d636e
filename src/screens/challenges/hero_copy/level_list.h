#pragma once

#include "screens/challenges/hero_copy/copy_tile.h"
#include "stage/row.h"

namespace velbor {

/// One level of a copy hero.
class OneLevelInfo final : public CopyTile {
public:
    static constexpr int levelsOfAHero = 6;

    OneLevelInfo();

    /// The clip has a frame for each hero; `level` counts from 0.
    void initShow(const ClipClass& create, int level);
    /// Shows the picture and the name that this level has for a hero.
    void updateLevel(int hero);
    /// Shows it as cleared, open or locked.
    void showProgress(int levelInProgress);

private:
    int index = 0;
    int heroId = 1;
    Picture& passedMark = add<Picture>("passed", {.at = {120, 78}, .source = "images/heroCopy/0229.png"});
    Picture& lockCover = add<Picture>("lock", {.size = size(), .source = "images/heroCopy/02216.png"});
    Label& number = add<Label>("number", {.at = {20, 14}, .style = theme::title});
};

/// The six levels. A tap on the open one asks for its fight.
class LevelList final : public Node {
public:
    LevelList();

    /// Sets the hero whose fights are asked for.
    void getHeroID(int id) { heroID = id; }
    void updateAllLevelShow(int hero);
    void showProgress(int levelInProgress);

private:
    void onLevelTapped(int level);

    int heroID = 0;
    int selectLevel = 1;
    Row<OneLevelInfo>& levels = add<Row<OneLevelInfo>>(
        "level", {.count = OneLevelInfo::levelsOfAHero, .pitch = 235, .rowPitch = 236, .columns = 3});
};

} // namespace velbor
