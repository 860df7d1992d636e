#include "shell/module.h"

#include "shell/sound.h"
#include "stage/drawn.h"

namespace velbor {

void Dialog::open() {
    playEffect(AllGameSound::OPEN);
    show();
}

void Dialog::close() {
    if (isShown()) {
        playEffect(AllGameSound::CLOSE);
        // What the screen baked is let go as it hides; the pages that held it go back once it is gone from sight.
        Drawn::handBackOncePacked();
    }
    hide();
}

} // namespace velbor
