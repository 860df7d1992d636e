#pragma once

#include "screens/main/gifts/gift_window.h"

namespace velbor {

/// Shows how long the player stays a VIP and what that grants, and takes the day's reward.
class VIPDialog final : public GiftWindow {
public:
    VIPDialog();

    /// Takes the look for a VIP, or for anyone else.
    void resetShow();
    /// Writes the time left, while the dialog shows.
    void updateTime();

private:
    void getRewardInfo(const Value& result);

    Label& _vipLabel = add<Label>("_vipLabel", {.at = {276, 72}, .text = "当前身份： VIP", .style = theme::heading});
    Label& _timeLabel = add<Label>("_timeLabel", {.at = {276, 112}, .text = "剩余时间：", .style = theme::caption});
    Label& _timeLeft = add<Label>("_timeLeft", {.at = {368, 112}, .style = theme::highlight});
    Label& _notInfo = add<Label>("_notInfo", {.at = {276, 70},
                                                 .size = {330, 76},
                                                 .text = "您还不是vip玩家，不能领取奖励,在商城中购买vip卡使用成为vip！",
                                                 .style = theme::warning,
                                                 .wrap = true});
    Button& _reward =
        add<Button>("_reward", {.at = {620, 80}, .size = {120, 50}, .label = "领取", .skin = "bigBtnStyle"});
    Picture& well = add<Picture>("well", {.at = {264, 156}, .size = {482, 240}, .source = "panel"});
    Label& rewardInfo =
        add<Label>("rewardInfo", {.at = {284, 176}, .size = {446, 216}, .style = theme::body.sized(21), .wrap = true});
};

} // namespace velbor
