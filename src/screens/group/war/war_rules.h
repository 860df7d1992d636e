#pragma once

#include "core/markup.h"
#include "screens/group/common/group_rules.h"

#include <array>

// The daily city war as the client knows it: its cities, its schedule and what a bid must meet.
namespace velbor {

struct WarCity {
    int id = 0;
    /// The text key of its name.
    const char* key = nullptr;
};

inline constexpr std::array<WarCity, 9> warCities{
    {{4, "ArmyGroupGc"}, {5, "ArmyGroupJz"}, {6, "ArmyGroupSc"}, {8, "ArmyGroupXy"}, {9, "ArmyGroupHrd"},
        {10, "ArmyGroupNj"}, {12, "ArmyGroupHz"}, {13, "ArmyGroupXc"}, {14, "ArmyGroupBdc"}}};

/// "" for an id that is no city.
QString warCityName(int id);
QStringList warCityNames(const std::vector<int>& ids);

/// In the order of the day.
enum class WarPhase { bidding, registration, battle, results };

struct WarTime {
    WarPhase phase = WarPhase::bidding;
    /// What the running phase has left, and the share of it that has passed.
    int minutesLeft = 0;
    double progress = 0;

    static WarTime at(int hour, int minute);
    /// By the server's clock.
    static WarTime now();

    /// How full that phase's bar is.
    double progressOf(WarPhase other) const;
    /// That the phase is over or still to come, or else its countdown.
    QString statusOf(WarPhase other) const;
};

/// The heading over a phase's bar: its times, and between them its name in the heading's own colour and size.
Markup phaseHeading(WarPhase phase);

/// Whether the list names the group as the bidder for any city.
bool isBidding(const std::vector<CityBid>& bids, const QString& groupName);
/// The text key of what keeps the player from bidding that much; null when nothing does.
const char* bidRefusal(int amount, const std::vector<CityBid>& bids);

} // namespace velbor
