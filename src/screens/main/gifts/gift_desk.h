#pragma once

#include "core/timer.h"
#include "screens/main/gifts/online_gift_entry.h"
#include "stage/node.h"

namespace velbor {

class ArenaRewardDialog;
class Button;
class FirstPaying;
class GroupRewardDialog;
class NewerIsVip;
class NewerNotVip;
class SequenceDialog;
class VIPDialog;
class VipDailyReward;
class VipPrivilege;

/// The main screen's gifts and rewards: shows their buttons, opens their dialogs, hears the server's answers and runs
/// the countdowns. It draws nothing itself.
class GiftDesk final : public Node {
public:
    GiftDesk(ActivityPanel& panel, Button& giftCodeButton, const QString& topUpAddress);

    /// Shows what waits at login, and starts the countdowns if the online gift is counting down.
    void start();
    /// `RoleData::firstPayFlag` was pushed.
    void firstPayChanged();
    void showActivityGift() {}
    void openOnlineGift() const { onlineGift.openOnlineGift(); }

    // No button of this edition leads to these.
    void showVip();
    void showZuntNewer();
    void getDailyGift();
    void showVipPrivilege();
    void showDailyGift() { showVipPrivilege(); }

private:
    /// Opens a dialog, which is built at its first opening and then kept.
    template <class T, class... Args>
    T& open(T*& dialog, const QString& name, Args&&... args);
    void connectButtons();
    void listenToServer();
    /// The gift-code dialog.
    void openSequence();
    void firstPay();
    void getFightRewardInfo(const Value& content);
    /// Taken or refused, the reward is not offered again in this login.
    void takeGroupRewardResult();
    void getArenaReward(const Value& result);
    void getFirstPayReward(const Value& result);
    void onTimer();
    void countVipTime();

    ActivityPanel& panel;
    Button& giftCodeButton;
    const QString& topUpAddress;
    OnlineGiftEntry onlineGift{panel};
    Timer _onlinetime{*this, 1s, [this] { onTimer(); }};
    /// What the player achieved in the army group's city war.
    struct {
        int kills = 0;
        int score = 0;
    } gReward;

    ArenaRewardDialog* arenaRewardDialog = nullptr;
    GroupRewardDialog* groupRewardDialog = nullptr;
    FirstPaying* firstPayDialog = nullptr;
    SequenceDialog* SeqDialog = nullptr;
    VIPDialog* VipDialog = nullptr;
    NewerNotVip* nnv = nullptr;
    NewerIsVip* niv = nullptr;
    VipPrivilege* vp = nullptr;
    VipDailyReward* vdr = nullptr;
};

} // namespace velbor
