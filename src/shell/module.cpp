#include "shell/module.h"

#include "core/clock.h"
#include "platform/device.h"
#include "shell/sound.h"

namespace velbor {

void Dialog::open() {
    playEffect(AllGameSound::OPEN);
    show();
}

void Dialog::close() {
    if (isShown()) {
        playEffect(AllGameSound::CLOSE);
        // What the screen baked is let go as it hides; the pages that held it go back once it is gone from sight.
        Clock::get().soon(*this, &returnFreedMemory);
    }
    hide();
}

} // namespace velbor
