#pragma once

#include "core/value.h"

namespace velbor {

/// A hero who waits in the tavern.
struct HeroOffer {
    static constexpr int highestGrade = 7;

    int id = 0;
    /// The number of the head picture.
    int head = 0;
    /// The arm type (bingzhong) and the grade (pinjie).
    int BZ = 0;
    int PJ = 1;
    /// Attack, constitution, agility and intelligence.
    int Power = 0;
    int TZ = 0;
    int MJ = 0;
    int Int = 0;
    QString Name{};

    /// Too good to refresh away without asking.
    bool isWorthKeeping() const { return PJ > 3; }
    /// Gets a fanfare.
    bool isRare() const { return PJ > 4; }
};

/// What the tavern's opening and both refreshes bring.
struct OfferList {
    static constexpr int mostOffers = 6;

    struct Roster {
        int saveHeroCurrNum = 0;
        int saveHeroMaxNum = 0;
    };

    static OfferList from(const Value& content);

    std::vector<HeroOffer> offers;
    std::optional<Roster> roster;
    /// Of the first kind of refresh, in gold.
    std::optional<int> refreshPrice;
    /// Seconds until the offer changes by itself.
    int time = 0;
};

/// Hours, minutes and seconds with their units, from the first that is not 0.
QString tavernCountdown(int seconds);

} // namespace velbor
