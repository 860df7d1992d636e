/*
 * Switches between the looks for a VIP and for anyone else by whether vipTime is above 0, and
 * writes that time out. A tap on the reward button only sends the request; the server's answer
 * changes the button.
 */
#include "screens/main/gifts/vip_dialog.h"

#include "data/role/role_data.h"
#include "net/requests/role.h"

namespace velbor {

// At its size a title plate would leave the privileges no room.
VIPDialog::VIPDialog()
    : GiftWindow({.size = drawnSize, .picture = "images/zhujiemian/vip01.jpg", .pictureAt = {18, 18}}) {
    rewardInfo.setText("VIP拥有以下特权：\n\n"
                       "1.拥有独享的商店购物九折优惠资格\n"
                       "2.每天领取2W铜币礼金，大步奔小康\n"
                       "3.每天领取6000武将经验，武将更强大\n"
                       "4.每天领取2瓶体力药剂（中），战斗无所约束\n"
                       "5.每天领取5000战功\n");
    _reward.onTap(CToS::CToS_GetVIPReward);
    onMessage(*this, CProtocol::MSG_TAKE_VIP_ITEM, [this](const Value& result) { getRewardInfo(result); });
}

void VIPDialog::resetShow() {
    const bool isVip = RoleData::get().vipTime > 0;
    _reward.setEnabled(isVip);
    _notInfo.setVisible(!isVip);
    for (Label* line : {&_vipLabel, &_timeLabel, &_timeLeft})
        line->setVisible(isVip);
}

void VIPDialog::updateTime() {
    constexpr int hour = 3600;
    constexpr int day = 24 * hour;
    if (!isShown())
        return;
    // A negative vipTime counts as 0, which keeps the remainders below from turning negative.
    const int left = std::max(RoleData::get().vipTime, 0);
    // For example, 90061 seconds give 1 day, then 3661 / 3600 = 1 hour, 61 / 60 = 1 minute and 1
    // second.
    _timeLeft.setText(str(left / day) + "天" + twoDigits(left % day / hour) + "小时" + twoDigits(left % hour / 60) +
                      "分" + twoDigits(left % 60) + "秒");
}

void VIPDialog::getRewardInfo(const Value& result) {
    // Only a result of 1 locks the button.
    const bool isTaken = result == 1;
    _reward.setEnabled(!isTaken);
    _reward.setLabel(isTaken ? "已领" : "领取");
}

} // namespace velbor
