#pragma once

#include "screens/main/panels/menu_button.h"
#include "screens/main/panels/scale_up_or_right_ui.h"

namespace velbor {

/// The panel of gifts and activities that hangs from the top edge. Folded, only its handle shows.
class ActivityPanel final : public Node {
public:
    static constexpr double foldedY = -217;
    /// Open, its first row of buttons ends above this. A window that one of them opens and closes again stands below
    /// it, so that the second tap reaches the button.
    static constexpr double openFoot = 92;

    ActivityPanel();

    /// Opens it when it stands folded, and otherwise folds it.
    void slide() { _scaleBtn.setDirectTop(foldedY); }

private:
    /// Its skin also names its caption. It starts hidden.
    MenuButton& addButton(const QString& name, const QString& skin, QPoint cell);

    Picture& background =
        add<Picture>("background", {.at = {0, -12}, .size = {384, 229}, .source = "images/publicImage/3201.png"});

public:
    // The gifts and rewards.
    MenuButton& _firstPay = addButton("_firstPay", "sclb", {0, 0});
    /// The online gift: its button and its countdown.
    Node& _canvas = add<Node>("_canvas");
    MenuButton& _tubiao11 = addButton("_tubiao11", "olgft", {1, 0});
    Label& _timeshow = _canvas.add<Label>("_timeshow", {.at = {76, 90},
                                                           .size = {84, 22},
                                                           .text = "00:59:59",
                                                           .style = theme::overlay,
                                                           .align = Align::centre,
                                                           .visible = false});
    MenuButton& _getArenaReward = addButton("_getArenaReward", "jjjl", {3, 1});
    MenuButton& _getGroupReward = addButton("_getGroupReward", "gcjl", {4, 1});

    // What the role's level unlocks.
    MenuButton& _openDailyFlushTask = addButton("_openDailyFlushTask", "mrsw", {2, 0});
    MenuButton& _landingBagBtn = addButton("_landingBagBtn", "denglulibao", {3, 0});
    MenuButton& _openDailyTask = addButton("_openDailyTask", "rcrw", {4, 0});
    MenuButton& _openArena = addButton("_openArena", "jjc", {0, 1});
    MenuButton& _openRank = addButton("_openRank", "phb", {1, 1});
    MenuButton& _HeroCopy = addButton("_HeroCopy", "qxzl", {2, 1});

    ScaleUpOrRightUI& _scaleBtn = add<ScaleUpOrRightUI>("_scaleBtn", {.at = {155, 257}, .onTap = [this] { slide(); }});
};

} // namespace velbor
