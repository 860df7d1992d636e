#pragma once

#include "core/value.h"
#include "widgets/currency.h"
#include "widgets/dialogs/dialog_kinds.h"

#include <array>

namespace velbor {

/// The server's prices for shortening one countdown.
struct SpeedupOffer {
    static constexpr int options = 5;

    static SpeedupOffer from(const Value& content);

    /// Buys an option, from 1. The kind says which of the ids name the countdown.
    void send(SpeedUpType kind, int option, Currency currency) const;

    /// Each is payable in gold or in coupons.
    std::array<int, options> prices{};
    int secondsLeft = 0;

    int heroId = 0;
    int heroSkillId = 0;
    int workSkillId = 0;
    int workshopPage = 0;
    int bufferId = 0;
    int groupId = 0;
};

} // namespace velbor
