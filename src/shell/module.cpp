#include "shell/module.h"

#include "shell/sound.h"

namespace velbor {

void Dialog::open() {
    playEffect(AllGameSound::OPEN);
    show();
}

void Dialog::close() {
    if (isShown())
        playEffect(AllGameSound::CLOSE);
    hide();
}

} // namespace velbor
