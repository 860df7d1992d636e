/*
 * Keeps a clock that advances by adding a minute per timer tick, and passes the new time to the
 * registered displays.
 */
#include "data/game_time_manager.h"

#include "data/records.h"

namespace velbor {
namespace {

/// The end of the year 9999, far inside what a date can hold.
constexpr double latestSecond = 253'402'300'799;

} // namespace

void GameTimeManager::initServerTimer(double seconds) {
    // Written as a negation so that NaN, which fails both comparisons, is rejected too.
    if (!(seconds >= 0 && seconds <= latestSecond))
        return;
    initTime = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(seconds * 1000));
    serverTimer.restart();
}

void GameTimeManager::registerComp(const Owner& owner, IServerTime& display) {
    // Dead entries go first; otherwise a new display at the address of a destroyed one would pass
    // for registered.
    std::erase_if(updateComps, [](const Registration& comp) { return !comp.alive; });
    if (findBy(updateComps, &Registration::display, &display))
        return;
    updateComps.push_back({owner.lifeline(), &display});
    serverTimer.start();
    tell(display);
}

QDateTime GameTimeManager::getCurrentTime() const {
    return initTime ? *initTime : Clock::get().timeOfDay();
}

void GameTimeManager::tick() {
    if (initTime)
        initTime = initTime->addSecs(60);
    // Walks a copy, so a display may register another during its call. The check of alive comes
    // right before each call because an earlier display may have ended a later one's owner.
    for (const auto comps = updateComps; const auto& comp : comps)
        if (comp.alive)
            tell(*comp.display);
}

void GameTimeManager::tell(IServerTime& display) const {
    const QTime time = getCurrentTime().time();
    display.updateServerTime(time.hour(), time.minute(), time.second());
}

} // namespace velbor
