#pragma once

#include "stage/controls/tabs.h"

namespace velbor {

/// The lettering of the tab that shows, and of whatever else a screen picks out.
inline constexpr Rgb selectedGold = 0xFFE074;

/// Selects a tab, and letters it in `colour` and the others in grey.
inline void showSelectedTab(TabBar& bar, int selected, Rgb colour = selectedGold) {
    constexpr Rgb grey = 0x7F7F7F;
    bar.setSelectedIndex(selected);
    for (int index = 0; index < std::ssize(bar.childNodes()); ++index)
        bar.tab(index).label().setColour(index == selected ? colour : grey);
}

/// Lets the tab that shows stand taller than the others; all of them end on the line `bottom` of the bar.
inline void raiseSelectedTab(TabBar& bar, int selected, double height, double raisedHeight, double bottom) {
    for (int index = 0; index < std::ssize(bar.childNodes()); ++index) {
        Button& tab = bar.tab(index);
        tab.setSize({tab.width(), index == selected ? raisedHeight : height});
        tab.setY(bottom - tab.height());
    }
}

} // namespace velbor
