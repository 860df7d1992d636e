/*
 * Shows the seven login gifts and lets today's be claimed. Each opening sets all rows again from
 * the role data and remembers today's row if its gift waits. A tap only sends the request; the row
 * changes to claimed when the server's answer confirms it.
 */
#include "screens/main/gifts/landing_bag.h"

#include "data/role/role_data.h"
#include "net/requests/role.h"
#include "shell/alert_show.h"

namespace velbor {
namespace {

const RewardItems dayData[] = {
    {{17050, 1}, {14050, 5}, {16000, 1}},
    {{17051, 1}, {14050, 5}, {16000, 2}, {17001, 1}},
    {{17051, 2}, {14050, 10}, {16000, 3}, {17001, 2}, {17021, 1}},
    {{17051, 3}, {14050, 10}, {16000, 4}, {17001, 3}, {17020, 3}, {14101, 1}},
    {{17051, 4}, {14050, 15}, {16000, 5}, {17001, 4}, {17021, 2}, {14101, 2}},
    {{17051, 5}, {14050, 15}, {16000, 6}, {17001, 5}, {17020, 5}, {14101, 3}},
    {{17051, 6}, {14050, 20}, {16000, 7}, {17001, 6}, {17021, 3}, {14101, 4}},
};

// The values of RoleData::loginReward.
constexpr int rewardWaits = 1;
constexpr int rewardTaken = 2;

} // namespace

OneDayLandingBag::OneDayLandingBag(int index) : Node({.size = {672, 66}}) {
    day.setText(text("day" + str(index + 1)));
    showRewards(_ware, dayData[index], true);
}

// A claimable row has an enabled button, another day's a disabled one, and a claimed row shows the
// picture in the button's place.
void OneDayLandingBag::setStatus(Status status) {
    plate.setSource(status == otherDay ? "panel" : "row_selected");
    day.setColour(status == otherDay ? theme::khaki : theme::yellow);
    _lingQuBtn.setEnabled(status == claimable);
    _lingQuBtn.setVisible(status != claimed);
    lingquimg.setVisible(status == claimed);
}

LandingBag::LandingBag() {
    for (OneDayLandingBag& row : _onedayCon.all())
        row._lingQuBtn.onTap([this] { clickLingQu(); });
}

void LandingBag::open() {
    // The rows are set before the dialog shows, so it does not appear with the statuses of its
    // last opening.
    addDataToList();
    Dialog::open();
}

void LandingBag::addDataToList() {
    const auto& role = RoleData::get();
    for (int index = 0; index < _onedayCon.count(); ++index) {
        OneDayLandingBag& row = _onedayCon[index];
        // Login days count from 1 and rows from 0: on day 3 the row at index 2 is today's. Past
        // day 7 no row matches.
        if (index + 1 != role.loginDays) {
            row.setStatus(OneDayLandingBag::otherDay);
        } else if (role.loginReward == rewardWaits) {
            row.setStatus(OneDayLandingBag::claimable);
            currLingQuCon = &row;
            isArmed = true;
        } else {
            row.setStatus(OneDayLandingBag::claimed);
        }
    }
}

void LandingBag::clickLingQu() {
    // Disarmed before sending, so a quick second tap sends no second request.
    if (std::exchange(isArmed, false))
        CToS::CToS_GetLandingBagData();
}

void LandingBag::getLandingSuccess(const Value& content) {
    if (content != 1 || !currLingQuCon)
        return;
    // Forgetting the row makes a repeated answer stop at the check above.
    std::exchange(currLingQuCon, nullptr)->setStatus(OneDayLandingBag::claimed);
    RoleData::get().loginReward = rewardTaken;
    AlertShow::info(text("LandingBag_as0"));
}

} // namespace velbor
