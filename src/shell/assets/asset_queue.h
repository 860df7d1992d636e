#pragma once

#include "core/signal.h"
#include "stage/clip_file.h"

#include <vector>

namespace velbor {

/// Fetches asset files in the background, one after another and each of them once, and keeps them.
class AssetQueue : private Owner {
public:
    enum class Kind { clips, picture };

    struct Request {
        QString id{};
        /// Without the version suffix, and for a clip file without its extension.
        QString path{};
        Kind kind = Kind::clips;
        /// A larger one is fetched earlier.
        int priority = 0;
    };

    /// False, and nothing changes, when the queue holds that id already.
    bool add(const Request& request);
    bool holds(const QString& id) const { return find(id) != nullptr; }

    /// Fetches whatever is waiting; it also ends a pause.
    void start();
    void pause();

    /// A class of a clip file; nothing until that file has arrived.
    ClipClass findClass(const QString& id, const QString& name) const;
    /// The source for a `Picture`; "" until that file has arrived.
    QString findPicture(const QString& id) const;

    /// A file has arrived. One that fails is only traced, and counts as done.
    Signal<Request> arrived;
    /// The share of all files that is done, from 0 to 1.
    Signal<double> progressed;
    /// The last file that was waiting is done.
    Signal<> finished;

private:
    struct Entry {
        Request request{};
        bool isDone = false;
        ClipFile::Shared clips{};
        QString picture{};
    };

    const Entry* find(const QString& id) const;
    void fetch(std::size_t index);
    void complete(std::size_t index);

    std::vector<Entry> entries;
    bool isFetching = false;
};

} // namespace velbor
