#pragma once

#include "screens/main/gifts/gift_window.h"

namespace velbor {

// The gifts with which the social platform Zunt rewards its paying members. `showPrivileges` opens VipPrivilege.

/// What the four dialogs can do.
class ZuntDialog : public GiftWindow {
protected:
    using GiftWindow::GiftWindow;

    static void openVipPage();
    static void openYearlyVipPage();
    /// Asks for a gift and closes; the server decides whether it is still due.
    Action taking(int messageId);
    Action closingFor(Action next);
    void showNewcomerGift();
};

/// The newcomer gift, as an invitation to someone who is no VIP of the platform.
class NewerNotVip final : public ZuntDialog {
public:
    explicit NewerNotVip(Action showPrivileges);
};

/// The newcomer gift, for a VIP to take.
class NewerIsVip final : public ZuntDialog {
public:
    NewerIsVip();
};

/// The table of what each VIP level receives.
class VipPrivilege final : public ZuntDialog {
public:
    VipPrivilege();
};

/// The daily gift of the player's VIP level, with a yearly member's extra item.
class VipDailyReward final : public ZuntDialog {
public:
    explicit VipDailyReward(Action showPrivileges);
};

} // namespace velbor
