#pragma once

#include "contracts/main_screen.h"
#include "shell/module.h"

namespace velbor {

/// The main screen, as far as a login needs it.
class MainUI final : public Module, public IMainStartUp {
public:
    void init() override;
    void onCompleteModule() override;
};

} // namespace velbor
