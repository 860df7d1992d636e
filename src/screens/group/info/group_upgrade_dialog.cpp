/*
 * Fills the upgrade dialog from a server offer and sends the upgrade request when the store covers
 * the cost. showUpgradeInfo() must run first, since upgrade() decides from the two numbers it
 * leaves behind.
 */
#include "screens/group/info/group_upgrade_dialog.h"

#include "net/requests/group.h"

namespace velbor {

GroupUpgradeDialog::GroupUpgradeDialog()
    : GroupPopUp({.size = {640, 468}, .title = "UpgradeTitle", .cancelSound = AllGameSound::SURE}) {
    add<Picture>("arrow", {.at = {292, 138}, .size = {56, 56}, .source = groupPicture("onward")});
    _nextLevel.setColour(theme::good.colour);
    _nextCap.setColour(theme::good.colour);
    addChoice("_upgrade", "ArmyGroupString11", [this] { upgrade(); });
}

void GroupUpgradeDialog::showUpgradeInfo(const Value& data) {
    const int level = data[0].toInt();
    const int construction = data[2].toInt();
    curneedCon = data[4].toInt();
    // Capped at the need: 500 in store against 800 gives 500, and upgrade() refuses; 900 against
    // 800 gives 800, and it goes ahead.
    usedConstruction = std::min(construction, curneedCon);

    _level.setText(str(level));
    _cap.setText(str(data[1].toInt()));
    _nextLevel.setText(str(qint64{level} + 1));
    _nextCap.setText(str(data[6].toInt()));
    _construction.setText(str(construction));
    _needCon.setText(str(curneedCon));
    _useCon.setText(str(*usedConstruction));
    _useCon.setColour(construction < curneedCon ? theme::warning.colour : theme::white);
    _time.setText(upgradeTimeText(data[5].toInt()));
}

void GroupUpgradeDialog::upgrade() {
    // An empty optional equals no int, so a tap before the first offer ends in the notice too.
    if (usedConstruction != curneedCon)
        return showGroupNotice("ArmyGroupString46");
    CToS::CToS_UpgradeGroup(ownGroup().id, {curneedCon, 0});
    close(AllGameSound::SURE);
}

} // namespace velbor
