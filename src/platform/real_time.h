#pragma once

#include <QElapsedTimer>
#include <QTimer>

namespace velbor {

/// While it exists, the Clock follows real time. Between the moments at which something is due, the program sleeps.
class RealTime {
public:
    RealTime();
    ~RealTime();

private:
    void sleepUntilDue();

    QElapsedTimer elapsed;
    QTimer alarm;
};

} // namespace velbor
