#include "shell/module.h"

#include "shell/sound.h"
#include "stage/drawn.h"

namespace velbor {

void Dialog::open() {
    playEffect(AllGameSound::OPEN);
    show();
}

void Dialog::close() {
    const bool wasShown = isShown();
    if (wasShown)
        playEffect(AllGameSound::CLOSE);
    hide();
    // What the screen baked is let go as it hides, its large pictures once they are packed: asked after the hide, the
    // hand-back waits for those packings and comes once.
    if (wasShown)
        Drawn::handBackOncePacked();
}

} // namespace velbor
