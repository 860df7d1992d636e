#pragma once

#include "core/clock.h"

#include <deque>

namespace velbor {

/// The requests of one kind whose replies do not say what was asked. Each reply belongs to the oldest; one that has
/// waited ten seconds is forgotten, so that a lost reply does not shift all later ones.
template <class Request>
class OpenRequests {
public:
    void add(Request request) { waiting.push_back({std::move(request), Clock::get().now() + 10s}); }

    /// Takes out the request that a reply answers.
    std::optional<Request> answer() {
        if (!isWaiting())
            return std::nullopt;
        Request oldest = std::move(waiting.front().request);
        waiting.pop_front();
        return oldest;
    }

    bool isWaiting() {
        std::erase_if(waiting, [](const Entry& entry) { return entry.deadline <= Clock::get().now(); });
        return !waiting.empty();
    }

private:
    struct Entry {
        Request request;
        Millis deadline;
    };
    std::deque<Entry> waiting;
};

} // namespace velbor
