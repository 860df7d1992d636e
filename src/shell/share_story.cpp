/*
 * Passes a story, together with the picture address from the settings, to the host page as one
 * call; without an available page nothing happens.
 */
#include "shell/share_story.h"

#include "platform/device.h"
#include "shell/settings.h"

namespace velbor {

void shareStory(const SharedStory& story) {
    if (HostPage& page = *Device::get().hostPage; page.isAvailable())
        page.call("sendStory", Value::object({{"title", story.title}, {"msg", story.msg}, {"summary", story.summary},
                                   {"img", Settings::get().storyPicture}, {"button", story.button}}));
}

} // namespace velbor
