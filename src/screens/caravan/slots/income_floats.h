#pragma once

#include "core/timer.h"
#include "stage/node.h"

#include <deque>

namespace velbor {

/// What a settlement looks like: gold spills over the slot, and its entries rise one after another.
class SettlementLayer final : public Node {
public:
    SettlementLayer();

    void spillGold(int slotIndex);
    /// Queues an entry [label, amount].
    void addIncome(const Value& entry);

private:
    void startFloat();

    std::deque<Value> pending;
    /// Floats that have not yet let the next one start.
    int holding = 0;
};

/// A service's reward, which rises from a point, fades and removes itself.
class ShowAddMoney final : public Node {
public:
    ShowAddMoney(int amount, QPointF tapped);

private:
    void step();

    int ticks = 0;
    Timer timer{*this, 30ms, [this] { step(); }};
};

} // namespace velbor
