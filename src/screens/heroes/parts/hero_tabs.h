#pragma once

#include "widgets/tab_lettering.h"

namespace velbor {

/// Marks one of a hero screen's two tabs: it stands a little taller than the other, and its label is lit.
inline void markHeroTab(TabBar& tabs, int chosen) {
    showSelectedTab(tabs, chosen);
    for (const int index : {0, 1}) {
        Button& tab = tabs.tab(index);
        const double sunk = index == chosen ? 0 : 2;
        tab.setSize({tab.width(), 46 - sunk});
        tab.setY(sunk);
    }
}

} // namespace velbor
