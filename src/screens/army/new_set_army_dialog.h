#pragma once

#include "contracts/figures.h"
#include "contracts/role_progress.h"
#include "screens/army/formation/set_army_panel.h"
#include "screens/army/guide/army_guide.h"
#include "screens/army/mines/set_bomb_panel.h"
#include "shell/module.h"
#include "stage/controls/tabs.h"

namespace velbor {

/// The set-army screen, on which the player prepares for fights: one tab for the formation, one for the mines.
///
/// Its tabs, its close button and its first cells stand where the newbie guide's arrow and hand point.
class NewSetArmyDialog final : public Dialog, public IRoleRank, public IFigureUser {
public:
    NewSetArmyDialog();

    void open() override;
    void close() override;
    void updateJunxian(int junxian) override;
    void OnePlayerAniLoaded(const QString& id) override;

    /// Takes the guide's hand away.
    void clearXSPrompt() { guide.clearXSPrompt(); }
    /// Ends both of the screen's guides at once.
    void clearXSPrompt2() { guide.clearXSPrompt2(); }

private:
    enum Tab { formation, mines };

    void selIndex(int index);
    void quitPrepare();

    Window& window = add<Window>("window", {.size = {876, 644}, .onClose = [this] { quitPrepare(); }});
    Picture& _moveUI = add<Picture>("_moveUI", {.at = {440, 14}, .source = "images/army/title"});
    Label& title = _moveUI.add<Label>("title",
        {.at = {5, 2}, .size = {290, 48}, .text = armyText("title"), .style = theme::title, .align = Align::centre});
    TabBar& sel = add<TabBar>("sel", {.at = {100, 24},
                                         .size = {150, 50},
                                         .labels = {armyText("setarmysmd1"), armyText("setarmysmd2")},
                                         .onSelect = [this](int index) { selIndex(index); }});
    ViewStack& stack = add<ViewStack>("stack");
    SetArmyPanel& armyPanel = stack.add<SetArmyPanel>("armyPanel");
    SetBombPanel& bombPanel = stack.add<SetBombPanel>("bombPanel");
    ArmyGuide& guide = add<ArmyGuide>("guide");
};

} // namespace velbor
