/*
 * Pauses the calling thread, and holds a child process whose destructor asks it to end, gives it
 * three seconds and then kills it.
 */
#pragma once

#include <QProcess>

#include <chrono>
#include <thread>

namespace velbor::bench::played {

inline void sleepFor(std::chrono::milliseconds time) {
    std::this_thread::sleep_for(time);
}

/// A process that ends with its owner.
struct Running {
    Running() = default;
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
    ~Running() {
        if (process.state() != QProcess::NotRunning) {
            process.terminate();
            if (!process.waitForFinished(3000))
                process.kill();
            // Waits without a choice of time, so that the QProcess is not destroyed while its
            // process still runs.
            process.waitForFinished();
        }
    }

    QProcess process;
};

} // namespace velbor::bench::played
