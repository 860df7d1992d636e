#pragma once

#include "screens/main/panels/menu_button.h"

namespace velbor {

/// The buttons along the top edge. Its two switches, for the sound and for the other players, work by themselves.
class TopBar final : public Node {
public:
    TopBar();

    MenuButton& _onlineBase = addButton("_onlineBase", 777, "onlineList");
    MenuButton& giftCodeBtn = addButton("giftCodeBtn", 927, "giftCode");
    MenuButton& friendsBtn = addButton("friendsBtn", 1002, "friends");
    MenuButton& worldMapBtn;

private:
    /// `subject` names both its picture and its caption.
    MenuButton& addButton(const QString& name, double x, const QString& subject);
    /// Mutes or unmutes music and effects together.
    void BGMute(bool mute);
    void showSound(bool isMuted);
    /// Hides the other players on the base, and offers to show them again.
    void hiderPlayers();
    /// Shows them again: the map's switch works both ways.
    void hiderPlayersEx() { hiderPlayers(); }

    MenuButton& bgOn = addButton("bgOn", 852, "soundOn");
    MenuButton& bgMute = addButton("bgMute", 852, "soundOff");
    MenuButton& hideBut = addButton("hideBut", 1077, "hidePlayers");
    MenuButton& showBut = addButton("showBut", 1077, "showPlayers");
};

} // namespace velbor
