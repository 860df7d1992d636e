#pragma once

#include "screens/main/gifts/gift_window.h"

namespace velbor {

/// The gift for the first top-up: leads to the top-up page, and claims the gift once the server has seen a payment.
class FirstPaying final : public GiftWindow {
public:
    /// The values of `RoleData::firstPayFlag`.
    enum State { notToppedUp, waiting, taken };

    /// The address must outlast the dialog; it is "" until the account server has named it.
    explicit FirstPaying(const QString& topUpAddress);

    Button& _getWard = addButton(
        "_getWard", {}, [this] { getWard(); }, true);

private:
    void goToPay() const;
    void getWard();

    const QString& PlatformURL;
    Button& _payfor = addButton(
        "_payfor", {}, [this] { goToPay(); }, true);
};

} // namespace velbor
