/*
 * Hands the launcher two factories, so that neither the channel nor the application is built
 * before the launcher calls for it.
 */
#include "app/launch.h"

#include "app/application.h"
#include "app/channel/desktop_channel.h"
#include "app/launcher/ostrel.h"
#include "stage/stage.h"

namespace velbor {

void launch() {
    Stage::get().content().add<Ostrel>(
        "launcher", Ostrel::Parts{.makeSdk = [](Node& layer) { return std::make_unique<DesktopChannel>(layer); },
                        .makeApplication = [] { return std::make_unique<Velbor>(); }});
}

} // namespace velbor
