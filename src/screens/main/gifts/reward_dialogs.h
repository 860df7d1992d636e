#pragma once

#include "screens/main/gifts/gift_window.h"
#include "widgets/rank_digits.h"

namespace velbor {

/// Hands out the reward for the player's arena rank. Taking it is the only way out.
class ArenaRewardDialog final : public GiftWindow {
public:
    ArenaRewardDialog();

    void showInfo(int rank);

    /// 269 by 148, drawn at 1.5 times.
    static constexpr QSizeF drawnSize{403.5, 222};

private:
    Picture& well = add<Picture>("well", {.at = {178, 18}, .size = {207.5, 126}, .source = "panel"});
    Label& caption = well.add<Label>("caption",
        {.at = {well.width() / 2, 4}, .text = mainText("arenaRank"), .style = theme::heading, .align = Align::centre});
    /// Its figures' places of 15 are drawn at 1.5 times, as all of it is.
    RankDigits& _rank = well.add<RankDigits>("_rank", {.scale = 1.5});
    /// Size 15, drawn at 1.5 times.
    Label& _rewardText = well.add<Label>(
        "_rewardText", {.at = {12, 68}, .size = {184, 58}, .style = theme::value.sized(22).outlined(), .wrap = true});
};

/// Hands out the reward for the army group's city war. Taking it is the only way out.
class GroupRewardDialog final : public GiftWindow {
public:
    GroupRewardDialog();

    void showReward(int kill, int score);

    /// 325 by 169, drawn at 1.5 times.
    static constexpr QSizeF drawnSize{487.5, 253.5};

private:
    Picture& well = add<Picture>("well", {.at = {202, 18}, .size = {267.5, 168}, .source = "panel"});
    Label& caption = well.add<Label>("caption",
        {.at = {well.width() / 2, 4}, .text = mainText("groupKills"), .style = theme::heading, .align = Align::centre});
    Label& _kill = well.add<Label>("_kill", {.at = {12, 30},
                                                .size = {well.width() - 24, 44},
                                                .style = theme::title.sized(36).coloured(theme::yellow),
                                                .align = Align::centre});
    Label& _reward = well.add<Label>(
        "_reward", {.at = {20, 76}, .size = {well.width() - 32, 92}, .style = theme::value.sized(22), .wrap = true});
};

} // namespace velbor
