/*
 * Checks web addresses before the device's browser gets them, and tunes glibc's allocator and Qt's
 * shared thread pool. Without glibc the memory functions do nothing.
 */
#include "platform/device.h"

#include <QThreadPool>
#include <QUrl>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace velbor {

bool Browser::isWebAddress(const QString& address) {
    const QUrl url{address};
    // An address without a scheme has no host either, so it fails here.
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == "http" || url.scheme() == "https");
}

bool Browser::open(const QString& address) {
    if (!isWebAddress(address))
        return false;
    show(address);
    return true;
}

void keepFewMemoryArenas() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 2);
#endif
}

void handLargeBlocksBackAtOnce() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

void endIdleHelperThreadsSoon() {
    QThreadPool::globalInstance()->setExpiryTimeout(idleHelperThreadLife);
}

void returnFreedMemory() {
#if defined(__GLIBC__)
    // Zero leaves no spare room at the heap's top.
    malloc_trim(0);
#endif
}

} // namespace velbor
