#include "platform/device.h"

#include <QUrl>

namespace velbor {

bool Browser::open(const QString& address) {
    const QUrl url{address};
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https"))
        return false;
    show(address);
    return true;
}

} // namespace velbor
