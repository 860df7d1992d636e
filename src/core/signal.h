#pragma once

#include "core/owner.h"

#include <functional>
#include <memory>
#include <vector>

namespace velbor {

/// A one-to-many callback. Listeners are called in the order they were added. While it dispatches, a listener may
/// add or remove listeners and may even destroy the signal.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(const Args&...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    void add(const Owner& owner, Listener listener) { append(owner, std::move(listener), false); }

    /// Adds a listener that is removed before its first call.
    void addOnce(const Owner& owner, Listener listener) { append(owner, std::move(listener), true); }

    /// Removes every listener of this owner.
    void remove(const Owner& owner) {
        for (const auto& entry : entries)
            if (entry->owner == &owner)
                entry->alive = {};
    }

    bool hasListeners() const {
        for (const auto& entry : entries)
            if (entry->alive)
                return true;
        return false;
    }

    void dispatch(const Args&... args) const {
        for (const auto snapshot = entries; const auto& entry : snapshot) {
            if (!entry->alive)
                continue;
            if (entry->once)
                entry->alive = {};
            entry->listener(args...);
        }
    }

private:
    struct Entry {
        const Owner* owner;
        Lifeline alive;
        Listener listener;
        bool once;
    };

    void append(const Owner& owner, Listener listener, bool once) {
        if (!listener)
            return;
        std::erase_if(entries, [](const auto& entry) { return !entry->alive; });
        entries.push_back(std::make_shared<Entry>(Entry{&owner, owner.lifeline(), std::move(listener), once}));
    }

    std::vector<std::shared_ptr<Entry>> entries;
};

} // namespace velbor
