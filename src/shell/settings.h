#pragma once

#include "core/lifetime.h"

#include <QString>

#include <vector>

namespace velbor {

/// What an operator sets in `cfg/settings.ini`.
struct Settings : PerRun<Settings> {
    struct ChannelAccount {
        QString label;
        QString sessionId;
    };

    Settings();

    /// "http://host:8090/"; a request appends its query.
    QString accountServer;
    /// The secret shared with the account server, which signs payment requests.
    QString salt;
    /// What the register form asks for.
    QString invitationCode;
    /// The address of the picture that goes with a story shared on the social platform.
    QString storyPicture;
    /// "http://host" of the social platform's payment site, and this game's number on that platform.
    QString paymentSite;
    int applicationNumber = 0;

    // The numbers that the channel assigned to this game.
    int developerNumber = 0;
    int gameNumber = 0;
    int serverNumber = 0;
    /// Stands for `serverNumber` until the channel's SDK has started.
    int defaultServerNumber = 0;

    /// The accounts that the desktop's channel offers at sign-in.
    std::vector<ChannelAccount> accounts;
};

} // namespace velbor
