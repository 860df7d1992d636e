/*
 * Routes events by their type string: listeners and senders meet at one signal per type, created
 * on first use by either side.
 */
#include "shell/kelvo_game_event.h"

#include "core/lifetime.h"
#include "core/signal.h"

#include <map>

namespace velbor {
namespace {

struct Relay : PerRun<Relay> {
    // A map keeps its signals in place when others are inserted.
    std::map<QString, Signal<KelvoGameEvent>> byType;
};

} // namespace

void KelvoGameEvent::dispatch() const {
    Relay::get().byType[type].dispatch(*this);
}

void KelvoGameEvent::listen(
    const Owner& owner, const QString& type, std::function<void(const KelvoGameEvent&)> listener) {
    Relay::get().byType[type].add(owner, std::move(listener));
}

} // namespace velbor
