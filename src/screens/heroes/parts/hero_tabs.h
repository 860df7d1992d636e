#pragma once

#include "stage/controls/tabs.h"

namespace velbor {

/// Marks one of a hero screen's two tabs: it stands a little taller than the other, and its label is lit.
inline void markHeroTab(TabBar& tabs, int chosen) {
    tabs.setSelectedIndex(chosen);
    for (const int index : {0, 1}) {
        Button& tab = tabs.tab(index);
        const double sunk = index == chosen ? 0 : 2;
        tab.label().setColour(index == chosen ? 0xFFE074 : 0x7F7F7F);
        tab.setSize({tab.width(), 46 - sunk});
        tab.setY(sunk);
    }
}

} // namespace velbor
