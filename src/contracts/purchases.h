#pragma once

namespace velbor {

class Value;

/// A screen with a countdown that can be shortened for money: the hero and training screens, the role card, the
/// workshop and the army group.
class ISpeedUp {
public:
    virtual ~ISpeedUp() = default;
    /// The content names the countdown and holds its seconds in "left".
    virtual void speedupResult(const Value& content) = 0;
};

/// A screen that shows how many materials the player holds: the hero screen and the strengthening screen.
class IQuickBuy {
public:
    virtual ~IQuickBuy() = default;
    /// A quick buy or a change of the bag has altered those counts.
    virtual void updateQuickBuy() = 0;
};

} // namespace velbor
