/*
 * Replaces a running ticker with a remembered clock frame and one-off callbacks, all owned by
 * `wakeUps` so that ending the nap drops them together.
 */
#include "stage/nap.h"

#include "core/clock.h"
#include "stage/covering.h"

namespace velbor {

void Nap::begin(
    Timer& ticker, std::optional<int> framesToWake, std::function<void()> wake, std::function<void()> shown) {
    ticker.stop();
    Clock& clock = Clock::get();
    since = clock.frameCount();
    if (framesToWake)
        clock.after(wakeUps, Clock::timeOfFrame(*since + *framesToWake) - clock.now(), std::move(wake));
    Covering::get().revealed.addOnce(wakeUps, std::move(shown));
}

std::int64_t Nap::catchUp(std::int64_t most) {
    if (!since)
        return 0;
    // What exceeds `most` stays owed: of 10 frames slept, a limit of 4 leaves 6 for the next call.
    const std::int64_t frames = std::min(Clock::get().frameCount() - *since, most);
    if (frames <= 0)
        return 0;
    *since += frames;
    return frames;
}

void Nap::end(Timer& ticker) {
    since.reset();
    wakeUps.dropCallbacks();
    ticker.start();
}

} // namespace velbor
