/*
 * Ties the gift buttons, their dialogs and the server's answers together. At login the role and
 * arena data decide which buttons show, and then taps and messages are connected. A tap opens a
 * dialog that is kept for later openings, while an answer updates the stored state and shows or
 * hides the matching button. A one-second timer drives both the online gift and the VIP time.
 */
#include "screens/main/gifts/gift_desk.h"

#include "data/challenges/arena_data.h"
#include "data/role/role_data.h"
#include "net/requests/role.h"
#include "screens/main/click_rule.h"
#include "screens/main/gifts/first_paying.h"
#include "screens/main/gifts/reward_dialogs.h"
#include "screens/main/gifts/sequence_dialog.h"
#include "screens/main/gifts/vip_dialog.h"
#include "screens/main/gifts/zunt_dialogs.h"
#include "screens/main/panels/activity_panel.h"
#include "shell/alert_show.h"

namespace velbor {

// All three arguments are kept as references and must outlive the desk. An address filled in later
// is therefore still seen when the first top-up dialog is opened.
GiftDesk::GiftDesk(ActivityPanel& panel, Button& giftCodeButton, const QString& topUpAddress)
    : panel(panel), giftCodeButton(giftCodeButton), topUpAddress(topUpAddress) {}

void GiftDesk::start() {
    panel._getArenaReward.setVisible(ArenaData::get().rewardRank > 0);
    panel._firstPay.setVisible(RoleData::get().firstPayFlag != FirstPaying::taken);
    onlineGift.start();
    connectButtons();
    listenToServer();
    // It starts only with a gift counting down, and then serves the VIP time as well; a login that begins with none
    // counts neither down.
    if (RoleData::get().onlineTime > 0)
        _onlinetime.start();
}

// The member pointer comes by reference so that it can be filled in here. The arguments reach only
// the constructor and are ignored on later calls, so anything that changes must be set on the
// returned dialog.
template <class T, class... Args>
T& GiftDesk::open(T*& dialog, const QString& name, Args&&... args) {
    if (!dialog)
        dialog = &addPopUp<T>(name, std::forward<Args>(args)...);
    dialog->open();
    return *dialog;
}

void GiftDesk::connectButtons() {
    // The handlers read the rank and the group result at the tap, not at this wiring, so values
    // that arrive later are shown.
    panel._getArenaReward.onTap(unlessChangingMap(
        [this] { open(arenaRewardDialog, "arenaRewardDialog").showInfo(ArenaData::get().rewardRank); }));
    panel._getGroupReward.onTap(unlessChangingMap(
        [this] { open(groupRewardDialog, "groupRewardDialog").showReward(gReward.kills, gReward.score); }));
    panel._firstPay.onTap(unlessChangingMap([this] { firstPay(); }));
    giftCodeButton.onTap(unlessChangingMap([this] { openSequence(); }));
}

void GiftDesk::listenToServer() {
    using namespace CProtocol;
    onMessage(*this, MSG_TAKE_GAME_LIBAO, [](const Value&) {});
    onMessage(*this, MSG_TAKE_COMPETE_REWARD, [this](const Value& result) { getArenaReward(result); });
    onMessage(*this, MSG_GET_CORPS_FIGHT_REWARD, [this](const Value& content) { getFightRewardInfo(content); });
    onMessage(*this, MSG_TAKE_CORPS_FIGHT_REWARD, [this](const Value&) { takeGroupRewardResult(); });
    onMessage(*this, MSG_TAKE_FIRST_CZ_REWARD, [this](const Value& result) { getFirstPayReward(result); });
}

void GiftDesk::openSequence() {
    open(SeqDialog, "SeqDialog");
}

void GiftDesk::firstPay() {
    // Set afresh at each opening, because the kept dialog may still hold the state of an earlier
    // one.
    open(firstPayDialog, "firstPayDialog", topUpAddress)
        ._getWard.setEnabled(RoleData::get().firstPayFlag == FirstPaying::waiting);
}

// A dialog not yet built needs nothing here, since firstPay reads the flag when it opens. This
// only enables the button; disabling it is left to the next opening.
void GiftDesk::firstPayChanged() {
    if (firstPayDialog && RoleData::get().firstPayFlag == FirstPaying::waiting)
        firstPayDialog->_getWard.setEnabled(true);
}

void GiftDesk::showVip() {
    open(VipDialog, "VipDialog").resetShow();
    VipDialog->updateTime();
    if (RoleData::get().vipTime > 0)
        CToS::CToS_RequestVIPInfo();
}

void GiftDesk::showZuntNewer() {
    if (RoleData::get().isZuntVip == 0)
        open(nnv, "nnv", [this] { showVipPrivilege(); });
    else
        open(niv, "niv");
}

void GiftDesk::getDailyGift() {
    open(vdr, "vdr", [this] { showVipPrivilege(); });
}

void GiftDesk::showVipPrivilege() {
    open(vp, "vp");
}

void GiftDesk::getFightRewardInfo(const Value& content) {
    if (!content.isArray() || content.size() == 0)
        return;
    // Kept until the button is tapped, which is when the dialog asks for it. Content of [12, 300]
    // gives 12 kills and a score of 300.
    gReward = {content[0].toInt(), content[1].toInt()};
    panel._getGroupReward.show();
}

void GiftDesk::takeGroupRewardResult() {
    panel._getGroupReward.hide();
}

void GiftDesk::getArenaReward(const Value& result) {
    // Any answer but 1 leaves the rank and the button alone, so the reward can still be asked for.
    if (result != 1)
        return;
    ArenaData::get().rewardRank = ArenaData::noReward;
    panel._getArenaReward.hide();
}

void GiftDesk::getFirstPayReward(const Value& result) {
    if (result != 1)
        return;
    RoleData::get().firstPayFlag = FirstPaying::taken;
    panel._firstPay.hide();
    AlertShow::info(mainText("mainuimd4"));
}

void GiftDesk::onTimer() {
    onlineGift.tick();
    countVipTime();
}

void GiftDesk::countVipTime() {
    // A reference, so the countdown is written back to the role data. The check below keeps it
    // from running past zero.
    int& secondsLeft = RoleData::get().vipTime;
    if (secondsLeft <= 0)
        return;
    --secondsLeft;
    if (!VipDialog)
        return;
    VipDialog->updateTime();
    // Reached once per countdown: the tick from 1 to 0 resets the dialog, and the next one returns
    // at the first check.
    if (secondsLeft == 0)
        VipDialog->resetShow();
}

} // namespace velbor
