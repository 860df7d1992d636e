/*
 * Runs a list of requests through one fetch at a time: `start` picks an entry, `fetch` loads it,
 * and `complete` marks it done and calls `start` again until nothing waits. Entries are never
 * removed, so their indexes stay valid in callbacks while the list grows. Results stay in their
 * entries, where the lookups find them by id.
 */
#include "shell/assets/asset_queue.h"

#include "core/text.h"
#include "core/trace.h"
#include "shell/app_config.h"
#include "stage/picture_source.h"

#include <algorithm>

namespace velbor {

bool AssetQueue::add(const Request& request) {
    if (holds(request.id))
        return false;
    entries.push_back({.request = request});
    // An id may come from the server, and it is part of the path.
    if (!isSafeName(request.id))
        entries.back().request.path.clear();
    // An entry whose path was cleared is still held, so its id cannot be added again and it counts
    // towards progress.
    return true;
}

void AssetQueue::start() {
    // Unfinished entries outrank finished ones whatever their priority: one waiting at 0 beats one
    // done at 9. Equal priorities go in the order they were added. If the winner is done, all are.
    const auto next = std::ranges::max_element(entries, {}, [](const Entry& entry) {
        return std::pair{!entry.isDone, entry.request.priority};
    });
    if (!isFetching && next != entries.end() && !next->isDone)
        fetch(next - entries.begin());
}

void AssetQueue::pause() {
    // The file in flight loses its callback and stays not done, so the next `start` can fetch it
    // again.
    dropCallbacks();
    isFetching = false;
}

ClipClass AssetQueue::findClass(const QString& id, const QString& name) const {
    const Entry* entry = find(id);
    return entry && entry->clips ? entry->clips->findClass(name) : ClipClass{};
}

QString AssetQueue::findPicture(const QString& id) const {
    const Entry* entry = find(id);
    return entry ? entry->picture : QString{};
}

const AssetQueue::Entry* AssetQueue::find(const QString& id) const {
    const auto found = std::ranges::find_if(entries, [&](const Entry& entry) { return entry.request.id == id; });
    return found == entries.end() ? nullptr : &*found;
}

void AssetQueue::fetch(std::size_t index) {
    isFetching = true;
    const Request& request = entries[index].request;
    const QString address = request.path + AppConfig::get().APP_VERSION;
    if (request.kind == Kind::clips)
        ClipFile::load(*this, address, [this, index](const ClipFile::Shared& file) {
            entries[index].clips = file;
            complete(index);
        });
    else
        PictureSource::load(*this, address, [this, index](const PictureSource::Shared& file) {
            entries[index].picture = file ? file->path() : QString{};
            complete(index);
        });
}

void AssetQueue::complete(std::size_t index) {
    entries[index].isDone = true;
    isFetching = false;
    // Before anyone hears of this file, so that a listener can still pause the queue.
    start();

    // A copy, since a listener may ask for more files.
    if (const Entry entry = entries[index]; entry.clips || !entry.picture.isEmpty())
        arrived.dispatch(entry.request);
    else
        trace("The asset \"" + entry.request.id + "\" could not be loaded");

    // Counted after `arrived`, whose listeners may have added files. The share can therefore fall:
    // 3 of 4 gives 0.75, but 3 of 6 gives 0.5.
    const auto done = std::ranges::count_if(entries, &Entry::isDone);
    progressed.dispatch(static_cast<double>(done) / static_cast<double>(entries.size()));
    if (done == std::ssize(entries))
        finished.dispatch();
}

} // namespace velbor
