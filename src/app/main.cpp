#include "app/launch.h"
#include "core/lifetime.h"
#include "platform/desktop.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/real_time.h"
#include "stage/stage_probe.h"
#include "stage/stage_view.h"

#include <QApplication>
#include <QIcon>

using namespace velbor;

namespace {

int play() {
    useDesktopDevice();
    const RealTime realTime;
    StageView window;
    window.setWindowTitle("Velbor");
    window.setWindowIcon(QIcon{Files::get().locate("images/login/icon.svg")});
    // A program that drives the window from outside, as the benchmark does, asks for a probe by naming its socket.
    const auto probe = qEnvironmentVariableIsSet("VELBOR_PROBE")
                           ? std::make_unique<StageProbe>(qEnvironmentVariable("VELBOR_PROBE"), window)
                           : nullptr;
    launch();
    window.show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    keepFewMemoryArenas();
    handLargeBlocksBackAtOnce();
    const QApplication application{argc, argv};
    endIdleHelperThreadsSoon();
    const int status = play();
    endRun();
    return status;
}
