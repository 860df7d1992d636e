#pragma once

namespace velbor {

class Value;

/// What the workshop data tells the workshop screen. The screen is also an IWorkshopResults and an ISpeedUp.
class IWorkShop {
public:
    virtual ~IWorkShop() = default;
    /// A work skill was learned or upgraded.
    virtual void updateAllNeed(int itemId = -1) = 0;
    /// The items that may be dismantled have changed.
    virtual void showBreakItems() = 0;
    /// A production buffer was added or removed.
    virtual void updateBufferTime() = 0;
    /// The formula of that item has arrived.
    virtual void getRLFormual(int itemId) = 0;
    /// A quick buy has raised the counts held.
    virtual void handleQuickBuy() = 0;
};

/// The results that go straight to the workshop screen.
class IWorkshopResults {
public:
    virtual ~IWorkshopResults() = default;
    /// Mines were assembled (RL, ronglian).
    virtual void RLSuccess() = 0;
    /// Mines were refined (JL, jinglian): [source id, target id, count].
    virtual void JLSuccess(const Value& content) = 0;
    /// The items that can be refined, each as [id, count].
    virtual void handleJLItemList(const Value& content) = 0;
    virtual void addCapacityResult(int kind) = 0;
    virtual void flushProficient(int kind) = 0;
    /// How the main screen's workshop button closes it.
    virtual void close3() = 0;
};

} // namespace velbor
