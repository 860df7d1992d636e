/*
 * Turns the time of day into a phase of the city war with its countdown and progress, and decides
 * whether a bid may be sent. `WarTime::at` does this from a fixed schedule, and the methods that
 * describe a phase compare it with the running one, which relies on `WarPhase` being in the order
 * of the day.
 */
#include "screens/group/war/war_rules.h"

#include "core/text.h"
#include "data/game_time_manager.h"
#include "data/records.h"

namespace velbor {
namespace {

constexpr int leastBid = 100;
// Its 64-bit type makes the product in `bidRefusal` 64 bits wide too.
constexpr qint64 bidPerGoods = 10;

/// In minutes of the day.
struct Span {
    WarPhase phase;
    int start;
    int end;
    /// What its countdown runs to: the last minute of the two long phases, the end of the battle.
    int deadline;
};

// The spans must be in order and without gaps, because `at` takes the first one whose `end` is
// still ahead and does not test `start`. The `end` minute is excluded, so 13:00 already belongs to
// registration.
constexpr Span schedule[] = {{WarPhase::bidding, 0, 13 * 60, 12 * 60 + 59},
    {WarPhase::registration, 13 * 60, 20 * 60, 19 * 60 + 59}, {WarPhase::battle, 20 * 60, 20 * 60 + 30, 20 * 60 + 30}};

struct Heading {
    const char* from;
    const char* key;
    const char* until;
};

constexpr Heading headings[] = {{"00:00     ", "ArmyGroupApply", "     12:59"},
    {"  13:00       ", "ArmyGroupString13", "       19:59"}, {"20:00     ", "ArmyGroupString14", "     20:30"}};

} // namespace

Markup phaseHeading(WarPhase phase) {
    constexpr std::uint32_t colour = 0xFFE074;
    // The size that the markup gives, of the screen's layout.
    constexpr int nameSize = groupTextSize(12);
    // There are headings for three phases only, so the results phase must not be passed in.
    const Heading& heading = headings[static_cast<int>(phase)];
    return heading.from + Markup{groupText(heading.key)}.coloured(colour).sized(nameSize) + heading.until;
}

QString warCityName(int id) {
    const WarCity* city = findBy(warCities, &WarCity::id, id);
    return city ? groupText(city->key) : QString{};
}

QStringList warCityNames(const std::vector<int>& ids) {
    QStringList names;
    // An unknown id adds an empty name, so the result keeps the length and order of `ids` and an
    // index fits both. `RegeditUI` relies on this.
    for (const int id : ids)
        names += warCityName(id);
    return names;
}

WarTime WarTime::at(int hour, int minute) {
    const int time = hour * 60 + minute;
    for (const Span& span : schedule) {
        if (time < span.end) {
            const int left = span.deadline - time;
            // At 06:00 `time` is 360 and the deadline 779, so 419 minutes are left and the
            // progress is 1 - 419/780, about 0.46.
            return {span.phase, left, 1 - 1.0 * left / (span.end - span.start)};
        }
    }
    // Reached from 20:30 until midnight, with the minutes left and the progress at 0.
    return {WarPhase::results};
}

WarTime WarTime::now() {
    const QTime time = GameTimeManager::get().getCurrentTime().time();
    return at(time.hour(), time.minute());
}

double WarTime::progressOf(WarPhase other) const {
    // A phase that is over has a full bar and one still to come an empty bar: during registration,
    // bidding gives 1 and battle 0.
    return other == phase ? progress : other < phase ? 1 : 0;
}

QString WarTime::statusOf(WarPhase other) const {
    if (other != phase)
        return groupText(other < phase ? "ArmyGroupString30" : "ArmyGroupString28");
    // The battle lasts 30 minutes, so its countdown omits the hours. In the other phases 419
    // minutes are shown as 6 hours and 59 minutes.
    const QString hours = phase == WarPhase::battle ? QString{} : str(minutesLeft / 60) + groupText("ArmyGroupHour");
    return hours + str(minutesLeft % 60) + groupText("ArmyGroupString29");
}

bool isBidding(const std::vector<CityBid>& bids, const QString& groupName) {
    return findBy(bids, &CityBid::bidder, groupName) != nullptr;
}

const char* bidRefusal(int amount, const std::vector<CityBid>& bids) {
    // The first check that fails gives the reason, so the order matters. With an `item` of 5 the
    // upper limit is 50, and a bid of 80 is refused as too high although it is also below the
    // least bid.
    if (!isGroupLeader())
        return "ArmyGroupString4";
    if (amount > bidPerGoods * ownGroup().item)
        return "ArmyGroupString1";
    if (amount < leastBid)
        return "ArmyGroupString2";
    return isBidding(bids, ownGroup().name) ? "ArmyGroupString3" : nullptr;
}

} // namespace velbor
