#pragma once

namespace velbor {

class Value;

/// The online gift's dialog.
class IOnlineGift {
public:
    virtual ~IOnlineGift() = default;
    /// Redraws the amount of the next gift.
    virtual void showMessage() = 0;
};

/// The seven-day login gift.
class ILandingBag {
public:
    virtual ~ILandingBag() = default;
    /// Content 1: the day's bag was granted.
    virtual void getLandingSuccess(const Value& content) = 0;
};

} // namespace velbor
