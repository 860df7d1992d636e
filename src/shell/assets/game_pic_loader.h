#pragma once

#include "core/lifetime.h"
#include "core/signal.h"
#include "stage/clip_file.h"

#include <array>

namespace velbor {

/// Fetches the item pictures and then the heads at every login. A file that fails holds the login up with an alert.
class GamePicLoader : public PerRun<GamePicLoader> {
public:
    /// Starts at the first file, abandoning a run that is under way, and announces it on the module manager.
    void loadPicRes();

    /// A class of the item file; nothing until that has arrived.
    ClipClass getPicClass(const QString& name) const { return findClass(itemFile, name); }
    /// A class of the head file.
    ClipClass getHeadClass(const QString& name) const { return findClass(headFile, name); }

    /// From 0 to 1, once for each file.
    Signal<double> _onLoadProgress;
    Signal<> _onLoadComplete;

private:
    enum : std::size_t { itemFile, headFile, fileCount };
    /// Owns the request in flight or the alert, so that a run ends with the login that started it.
    struct Run : Owner, PerLogin<Run> {};

    void request(std::size_t index);
    void offerRetry(std::size_t index);
    ClipClass findClass(std::size_t index, const QString& name) const;

    std::array<ClipFile::Shared, fileCount> files;
};

} // namespace velbor
