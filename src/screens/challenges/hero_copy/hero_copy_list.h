#pragma once

#include "screens/challenges/hero_copy/level_list.h"
#include "widgets/window.h"

namespace velbor {

/// The page with one hero's levels, which covers the hero copy screen.
class HeroCopyList final : public Node {
public:
    static constexpr QSizeF pageSize{980, 650};

    /// Shows the page with a hero's levels; which of them are open does not change.
    void showHero(int hero);
    /// Opens that level, marks those before it as cleared and locks the rest.
    void getData(int level) { grid.showProgress(level); }

private:
    void onAbandon();
    void onClose();

    Window& window = add<Window>("window", {.size = pageSize, .onClose = [this] { onClose(); }});
    Picture& background = window.add<Picture>("map", {.at = {24, 58}, .source = "images/heroCopy/02208.png"});
    // The guide's arrow points at the left edge of the first level.
    LevelList& grid = window.add<LevelList>("grid", {.at = {150, 80}});
    Button& abandonBtn = window.add<Button>("abandonBtn",
        {.at = {310, 570}, .size = {160, 48}, .label = copyText("HeroCopyDialogString1"), .onTap = [this] {
             onAbandon();
         }});
    Button& leaveBtn = window.add<Button>(
        "leaveBtn", {.at = {510, 570}, .size = {160, 48}, .label = copyText("HeroCopyDialogString2"), .onTap = [this] {
                         onClose();
                     }});
};

} // namespace velbor
