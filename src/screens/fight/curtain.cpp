/*
 * Makes the siblings painted before the cover transparent while the curtain is closed, and looks
 * at their order again on each frame.
 */
#include "screens/fight/curtain.h"

namespace velbor {

void Curtain::close() {
    update();
    watching.start();
}

void Curtain::open() {
    // Stopped first, since another update would hide the screens again.
    watching.stop();
    for (const auto& screen : std::exchange(covered, {}))
        if (screen)
            screen->setOpacity(1);
}

void Curtain::update() {
    std::vector<Node*> beneath = cover.parentNode()->childNodes();
    beneath.erase(std::ranges::find(beneath, &cover), beneath.end());
    // A screen that is no longer beneath the cover gets its opacity back; one destroyed meanwhile
    // is skipped through its weak reference.
    for (const auto& screen : std::exchange(covered, {beneath.begin(), beneath.end()}))
        if (screen && std::ranges::count(beneath, screen.get()) == 0)
            screen->setOpacity(1);
    for (Node* screen : beneath)
        screen->setOpacity(0);
}

} // namespace velbor
