/*
 * Wires two pairs of buttons, for sound and for other players, where each pair shares one place
 * and shows one button at a time. Their taps go through unlessChangingMap.
 */
#include "screens/main/panels/top_bar.h"

#include "contracts/map.h"
#include "screens/main/click_rule.h"
#include "screens/main/main_texts.h"
#include "shell/sound.h"
#include "shell/tell.h"

namespace velbor {

TopBar::TopBar()
    : worldMapBtn(add<MenuButton>("worldMapBtn", {.at = {1153, 2}, .label = mainText("worldMap"), .skin = "dt"})) {
    bgOn.onTap(unlessChangingMap([this] { BGMute(true); }));
    bgMute.onTap(unlessChangingMap([this] { BGMute(false); }));
    // Takes over the present sound setting without changing it, so the right button shows from the
    // start.
    showSound(SoundManager::get().bgMute);

    hideBut.onTap(unlessChangingMap([this] { hiderPlayers(); }));
    showBut.onTap(unlessChangingMap([this] { hiderPlayersEx(); }));
    showBut.hide();
}

MenuButton& TopBar::addButton(const QString& name, double x, const QString& subject) {
    return add<MenuButton>(
        name, {.at = {x, 1}, .label = mainText(subject), .skin = "images/zhujiemian/" + subject + ".png"});
}

void TopBar::BGMute(bool mute) {
    SoundManager::get().BGSoundMute(mute);
    SoundManager::get().EffSoundMute(mute);
    AllGameSound::BGMute(mute);
    AllGameSound::EffMute(mute);
    showSound(mute);
}

void TopBar::showSound(bool isMuted) {
    bgOn.setVisible(!isMuted);
    bgMute.setVisible(isMuted);
}

void TopBar::hiderPlayers() {
    tell(ModuleDictionary::MAPLOADER, &IBasePlayers::hiderPlayers);
    // The order matters: showBut takes hideBut's old state, then hideBut takes the opposite of
    // showBut's new one. Each call thus swaps the pair, in step with the map's switch.
    showBut.setVisible(hideBut.isShown());
    hideBut.setVisible(!showBut.isShown());
}

} // namespace velbor
