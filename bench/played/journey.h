#pragma once

#include <QSize>

#include <array>
#include <map>
#include <optional>
#include <string>

namespace velbor::bench::played {

/// What a player sees, one after the other on one journey.
enum class Moment {
    base,
    fight,
    result,
    baseAfterFight,
    everyScreen,
    tenFights,
    chatBurst,
    thrownOut,
    signedInOnce,
    signedInAgain
};

/// Each moment's name in the table, and of its shot.
constexpr std::array<std::pair<const char*, const char*>, 10> momentNames{{
    {"the base, players wandering", "base"},
    {"a fight", "fight"},
    {"its result window, unchanged", "result"},
    {"the base after the fight", "base-after-fight"},
    {"the base after every screen", "every-screen"},
    {"the base after ten fights", "ten-fights"},
    {"the base after 10,000 chat lines", "chat-burst"},
    {"the thrown-out box over the stage", "thrown-out"},
    {"signed in once more", "signed-in-once"},
    {"signed in again", "signed-in-again"},
}};

inline std::string whatIs(Moment moment) {
    return momentNames[static_cast<std::size_t>(moment)].first;
}

/// What the client cost while a moment was measured.
struct Figures {
    /// Of one core, in per cent, over the measuring time.
    double cpu = 0;
    /// Resident, in MB.
    double memory = 0;
};

/// What one journey found: the figures of the moments reached, and where it stopped if it did.
struct Played {
    std::map<Moment, Figures> figures{};
    std::optional<Moment> stoppedAt{};
    std::string why{};
    /// The longest of its sign-ins, from the login screen's button to the main screen, in seconds.
    double longestSignIn = 0;
};

/// Signs in as the veteran in a window of that size and plays every moment in turn. Each moment is measured only once
/// its screen is seen to stand on top, and again after; its shot is saved.
Played play(QSize window);

} // namespace velbor::bench::played
