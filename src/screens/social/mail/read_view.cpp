/*
 * Sets up the reading view: a ground of full height, the locked form and the sender's caption.
 */
#include "screens/social/mail/read_view.h"

namespace velbor {

ReadMailContainer::ReadMailContainer() {
    ground.setSize(viewSize);
    content.setPos(formAt);
    content.setReadStyle();
    addCaption("readmailcontainer5", content._sender.pos());
}

} // namespace velbor
