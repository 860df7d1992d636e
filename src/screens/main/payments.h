#pragma once

#include "core/owner.h"

#include <QString>

namespace velbor {

/// The ways by which money enters the game: the channel's payment screen, the account server's top-up page, and the
/// social platform's buy dialog.
class Payments {
public:
    /// Its requests and reply handlers end with the owner, which must not outlast it.
    explicit Payments(const Owner& owner);

    /// Has the launcher show the channel's floating button.
    static void addEventToTamber();
    /// Has the launcher open the channel's payment screen, and notes what the payment is for.
    static void PayEvents(int itemId = 0, int count = 0, int price = 0);

    /// Asks the account server for `PlatformURL`, if there is a channel login.
    void requestTopUpAddress();

    /// The top-up page: an http or https address, or "" while none is known.
    QString PlatformURL;

private:
    const Owner& owner;
};

} // namespace velbor
