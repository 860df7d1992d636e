#pragma once

#include "core/value.h"

#include <array>

// What the server says of anybody's heroes.
namespace velbor {

inline constexpr int heroesOnAPage = 13;
/// Hat, coat, belt, shoes and weapon, counted from 1.
inline constexpr int bodyPositions = 5;
/// Life, speed, attack, defence, hit and dodge.
inline constexpr int heroAttributeCount = 6;

struct ListedHero {
    int id = 0;
    QString name{};
    int state = 0;
    int grade = 0;
};

struct HeroListPage {
    int page = 1;
    int pages = 1;
    int owned = 0;
    int places = 0;
    /// At most `heroesOnAPage`.
    std::vector<ListedHero> heroes{};

    static HeroListPage from(const Value& content);
};

/// A piece of equipment, on a hero or in the bag.
struct ArmPiece {
    /// The body position, or the place in the bag.
    int position = 0;
    int id = 0;
    QString name{};
    int picture = 0;
};

struct HeroParticulars {
    QString name{};
    int head = 0;
    int level = 0;
    int troop = 0;
    int exp = 0;
    int expNeeded = 0;
    std::array<int, heroAttributeCount> attributes{};
    std::vector<ArmPiece> worn{};

    static HeroParticulars from(const Value& content);
    QString troopName() const;
    QString levelText() const;
};

} // namespace velbor
