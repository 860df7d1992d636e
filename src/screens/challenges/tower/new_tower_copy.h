/*
 * Joins the rules of the climb to a window with two faces, one for starting and one for a climb
 * under way. `climb` is the only state: the timer moves it on, and the views are drawn from it.
 * The members are complete before the constructor's body runs, which is why it can place the
 * landings and draw the first view.
 */
#pragma once

#include "core/timer.h"
#include "screens/challenges/tower/tower_climb.h"
#include "screens/challenges/tower/tower_parts.h"
#include "shell/module.h"
#include "widgets/window.h"

namespace velbor {

/// The treasure tower. A climb goes on while the dialog is closed.
class NewTowerCopy final : public Dialog, public IDialogAlways {
public:
    NewTowerCopy();

    /// Buys the item of a tower attempt. The purchase stands on its own: no use-item dialog spends it.
    void quickBuy();

private:
    void onStart();
    void onAbort();
    void tick();
    // Has to follow whatever changes `climb`. onAbort() does without it, as a stop request alters
    // nothing that shows until the floor ends.
    void showClimb();

    TowerClimb climb;
    // Set going by onStart(), and stopped by the first tick that finds the climb no longer
    // running.
    Timer seconds{*this, 1s, [this] { tick(); }};

    Window& window =
        add<Window>("window", {.size = {980, 620}, .title = "藏宝塔", .onClose = [this] { close(); }, .centred = true});
    Picture& scene = window.add<Picture>("scene", {.at = {24, 58}, .source = "images/towerCopy/background.png"});
    Button& formationBtn = window.add<Button>("formationBtn", {.at = {816, 550}, .size = {140, 48}, .label = "布阵"});

    // Shown exactly when `runView` is not. The start and abort buttons occupy the same place, so
    // the two views must not be visible together.
    Node& startView = window.add<Node>("startView");
    ButtonBigSizePublic& startBtn = startView.add<ButtonBigSizePublic>(
        "startBtn", {.at = {400, 547}, .size = {180, 54}, .label = "开始挑战", .onTap = [this] { onStart(); }});
    Picture& attemptsIcon =
        startView.add<Picture>("attemptsIcon", {.at = {32, 552}, .source = "images/towerCopy/3915.png"});
    Label& attempts =
        startView.add<Label>("attempts", {.at = {84, 552}, .size = {280, 44}, .style = theme::highlight.sized(20)});

    Node& runView = window.add<Node>("runView");
    TowerStrip& strip = runView.add<TowerStrip>("progress", {.at = {19, 66}, .scale = 1.4});
    // No pitch is given, because the path is not a straight row: the constructor places each
    // landing.
    Row<FloorSlot>& landings = runView.add<Row<FloorSlot>>("slot", {.count = TowerClimb::slotCount});
    Picture& countdownPlate =
        runView.add<Picture>("countdown", {.at = {70, 160}, .source = "images/towerCopy/3912.png"});
    // A child of the plate, so it disappears with it when the count reaches 0.
    Label& countdown = countdownPlate.add<Label>(
        "number", {.at = {20, 30}, .size = {70, 70}, .style = theme::title.sized(52), .align = Align::centre});
    ButtonBigSizePublic& abortBtn = runView.add<ButtonBigSizePublic>(
        "abortBtn", {.at = {400, 547}, .size = {180, 54}, .label = "终止战斗", .onTap = [this] { onAbort(); }});
};

} // namespace velbor
