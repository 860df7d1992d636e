/*
 * Hands each debug line to the listeners of one shared signal, or to standard error while it has
 * none. Content faults are traced first and then announced on a second signal.
 */
#include "core/trace.h"

#include <cstdio>

namespace velbor {

void trace(const QString& line) {
    if (traced().hasListeners())
        traced().dispatch(line);
    else
        std::fprintf(stderr, "%s\n", qUtf8Printable(line));
}

void traceContentFault(const QString& line) {
    trace(line);
    contentFaulted().dispatch(line);
}

Signal<QString>& traced() {
    // Built at the first call, so it exists whenever anyone traces or listens.
    static Signal<QString> signal;
    return signal;
}

Signal<QString>& contentFaulted() {
    static Signal<QString> signal;
    return signal;
}

} // namespace velbor
