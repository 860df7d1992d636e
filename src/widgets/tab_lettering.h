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

/// Raises the tab that shows above the others, which keep `height`; all stand on one line.
inline void raiseSelectedTab(TabBar& bar, int selected, double height, double rise) {
    for (int index = 0; index < std::ssize(bar.childNodes()); ++index) {
        Button& tab = bar.tab(index);
        const double up = index == selected ? rise : 0;
        tab.setSize({tab.width(), height + up});
        tab.setY(-up);
    }
}

} // namespace velbor
