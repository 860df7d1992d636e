#include "core/trace.h"

#include <QApplication>

/// Gives every fuzzer fonts to lay text out with, and keeps the trace quiet.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Never destroyed: libFuzzer ends the process with exit().
    [[maybe_unused]] static const auto* const application = new QApplication{*argc, *argv};
    static const velbor::Owner owner;
    velbor::traced().add(owner, [](const QString&) {});
    return 0;
}

/// With the application still standing at exit, Fontconfig's caches look lost: it links them by offsets, not pointers.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}
