#pragma once

#include "screens/fight/field/field_geometry.h"
#include "screens/fight/fighting_event.h"
#include "stage/node.h"

namespace velbor {

/// One place of the field, which knows the unit that stands on it and the mine that lies there.
class FieldCell : public Node {
public:
    static constexpr int nobody = -1;
    static constexpr int nothing = -1;

    /// Its column and row, from 0.
    FieldCell(int cx, int cy);

    void drawDefault();
    /// Marks it as lying within a unit's range.
    void drawRange();

    const int cellx;
    const int celly;
    int ownerId = nobody;
    int heroType = 0;
    int itemId = nothing;
    FightFieldConst::Kind ownerType = FightFieldConst::NONE;
    bool showRange = false;

private:
    // What the player of an interactive fight may drop here, and what that asks of the server.
    bool accepts(const Value& drag) const;
    void announceRange(const Value& drag);
    void request(const Value& drag) const;
};

} // namespace velbor
