#pragma once

#include "screens/main/gifts/gift_window.h"

namespace velbor {

/// Shows how long the player stays a VIP and what that grants, and takes the day's reward.
class VIPDialog final : public GiftWindow {
public:
    VIPDialog();

    static constexpr QSizeF drawnSize{400, 280};

    /// Takes the look for a VIP, or for anyone else.
    void resetShow();
    /// Writes the time left, while the dialog shows.
    void updateTime();

private:
    void getRewardInfo(const Value& result);

    /// Its picture lies behind all of it and holds the well for the privileges.
    Label& _vipLabel = add<Label>(
        "_vipLabel", {.at = {34, 30}, .text = "当前身份： VIP", .style = theme::heading.sized(18).outlined()});
    Label& _timeLabel =
        add<Label>("_timeLabel", {.at = {34, 60}, .text = "剩余时间：", .style = theme::caption.sized(15).outlined()});
    Label& _timeLeft = add<Label>("_timeLeft", {.at = {110, 60}, .style = theme::highlight.sized(15).outlined()});
    Label& _notInfo = add<Label>("_notInfo", {.at = {34, 24},
                                                 .size = {206, 64},
                                                 .text = "您还不是vip玩家，不能领取奖励,在商城中购买vip卡使用成为vip！",
                                                 .style = theme::warning.sized(15).outlined(),
                                                 .wrap = true});
    Button& _reward =
        add<Button>("_reward", {.at = {272, 34}, .size = {70, 46}, .label = "领取", .skin = "bigBtnStyle"});
    Label& rewardInfo =
        add<Label>("rewardInfo", {.at = {36, 96}, .size = {330, 156}, .style = theme::body.sized(15), .wrap = true});
};

} // namespace velbor
