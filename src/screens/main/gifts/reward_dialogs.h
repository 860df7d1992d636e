#pragma once

#include "screens/main/gifts/gift_window.h"
#include "widgets/rank_digits.h"

namespace velbor {

/// Hands out the reward for the player's arena rank. Taking it is the only way out.
class ArenaRewardDialog final : public GiftWindow {
public:
    ArenaRewardDialog();

    void showInfo(int rank);

private:
    Label& caption = add<Label>(
        "caption", {.at = {410, 74}, .text = mainText("arenaRank"), .style = theme::heading, .align = Align::centre});
    RankDigits& _rank = add<RankDigits>("_rank", {.scale = 2});
    Label& _rewardText = add<Label>(
        "_rewardText", {.at = {320, 190}, .size = {230, 70}, .style = theme::value.sized(22).outlined(), .wrap = true});
};

/// Hands out the reward for the army group's city war. Taking it is the only way out.
class GroupRewardDialog final : public GiftWindow {
public:
    GroupRewardDialog();

    void showReward(int kill, int score);

private:
    Label& caption = add<Label>(
        "caption", {.at = {410, 74}, .text = mainText("groupKills"), .style = theme::heading, .align = Align::centre});
    Label& _kill = add<Label>("_kill", {.at = {290, 104},
                                           .size = {240, 60},
                                           .style = theme::title.sized(48).coloured(theme::yellow),
                                           .align = Align::centre});
    Label& _reward =
        add<Label>("_reward", {.at = {320, 172}, .size = {230, 96}, .style = theme::value.sized(22), .wrap = true});
};

} // namespace velbor
