/*
 * Decides for each town whether a stored answer will do or the server must be asked again, and
 * matches replies to the towns they were asked for.
 */
#include "screens/caravan/map/sport_tips_data.h"

#include "data/caravan/transport_data.h"
#include "net/requests/caravan.h"

namespace velbor {

Value sportTipsData::getNetTipsData(int cityId) {
    SportTipsTimer& timer = saveTimeConList.try_emplace(cityId, SportTipsTimer::getInstance()).first->second;
    // A new timer counts as over, so the first call starts the countdown and returns nothing,
    // which makes the card ask.
    if (timer.isTimeOver())
        timer.startTimeCount();
    else if (cityTipsDataList.contains(cityId))
        return cityTipsDataList[cityId];
    return {};
}

void sportTipsData::ask(int cityId) {
    asked.add(cityId);
    Ps_CToS::c2s_getCityTips(transportData::get().currfriendid, "", cityId, 0);
}

std::optional<int> sportTipsData::receive(const Value& answer) {
    const auto cityId = asked.answer();
    if (cityId)
        cityTipsDataList[*cityId] = answer;
    return cityId;
}

} // namespace velbor
