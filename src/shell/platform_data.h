#pragma once

#include "core/lifetime.h"

#include <QString>

namespace velbor {

/// The launch values of the channel and of the social platform. They outlast a login; a logout drops them.
struct PlatformData : PerRun<PlatformData> {
    // The account server's ticket.
    QString uid;
    QString key;
    QString kelvoSid;
    QString kelvoT;

    // Sent with the requests for the top-up address and for a gift code.
    int sid = 1;
    int t = 12314;

    // What is being paid for, from the top-up until its callback.
    int currentItemID = 0;
    int currentItemPrice = 0;
    int currentItemCount = 0;

    // Only the social platform's edition has these.
    QString openid;
    QString openkey;
    QString pf;
    QString pfkey;
};

} // namespace velbor
