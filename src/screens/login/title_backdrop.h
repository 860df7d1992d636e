#pragma once

#include "stage/picture.h"

namespace velbor {

/// The title picture with the game's logo, behind the launcher and the login screen.
class TitleBackdrop : public Picture {
public:
    TitleBackdrop() : Picture({.source = "images/login/title"}) {
        add<Picture>("logo", {.at = {305, 14}, .source = "images/login/logo"});
    }
};

} // namespace velbor
