#pragma once

#include "stage/node.h"

namespace velbor {

/// An item that was dropped in an interactive fight; a tap picks it up.
class ItemInField final : public Node {
public:
    ItemInField();

    /// The place counts from 0.
    void initShow(int itemId, int cx, int cy);
    void destroy() { remove(); }

    int id = 0;
    QPoint cellPoint;
};

} // namespace velbor
