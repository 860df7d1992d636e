#pragma once

#include "screens/challenges/arena/arena_hero_list.h"
#include "screens/challenges/arena/arena_panels.h"
#include "screens/challenges/arena/one_fight_hero.h"
#include "shell/module.h"
#include "stage/row.h"
#include "widgets/answer_wait.h"

namespace velbor {

/// The arena, where players fight for their places in a ranking. It fills the stage and is no dialog, so it stays
/// under its fights.
class Arena final : public Module, public IReinitModule, public IServerTime {
public:
    Arena();

    void init() override;
    void needReinit() override;
    void updateServerTime(int hour, int minute, int) override { rewards.showServerTime(hour, minute); }

private:
    void listenToServer();
    void showInfo(const ArenaInfo& info);
    void showContenders(const std::vector<ArenaContender>& contenders);
    /// Null takes the highlight off all.
    void highlight(const OneFightHero* chosen);
    void onRankList();
    void onReturn();

    Picture& background = add<Picture>("background", {.source = "images/arena/ground.png"});
    ArenaOwnPanel& own = add<ArenaOwnPanel>("own", {.at = {28, 78}});
    // The guide's arrow points at the left edge of the fourth card.
    Row<OneFightHero>& cards = add<Row<OneFightHero>>("card", {.at = {269, 78}, .count = 5, .pitch = 192});
    ArenaTimesBar& times = add<ArenaTimesBar>("times", {.at = {269, 338}, .visible = false});
    ArenaLog& log = add<ArenaLog>("log", {.at = {269, 406}, .visible = false});
    ArenaRewards& rewards = add<ArenaRewards>("rewards", own);
    Button& rankListBtn = add<Button>(
        "rankListBtn", {.at = {28, 14}, .size = {228, 48}, .label = arenaText("ArenaFindHeroRank"), .onTap = [this] {
                            onRankList();
                        }});
    ButtonBigSizePublic& returnBtn = add<ButtonBigSizePublic>(
        "returnBtn", {.at = {1061, 12}, .label = arenaText("return"), .onTap = [this] { onReturn(); }});
    ArenaHeroList& rankList = addPopUp<ArenaHeroList>("arenaRankList");
    /// Over the cards and the fights left. Only the arena's record tells them and the log: until its first one comes,
    /// the bar and the log are not shown.
    AnswerWait& wait = add<AnswerWait>("wait", {.at = {269, 78}, .size = {952, 320}});
};

} // namespace velbor
