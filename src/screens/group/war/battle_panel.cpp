/*
 * Draws the war tab and keeps it in step with the clock and the server's messages. Each clock
 * update works out the phase of the day, and from it the three bars, their status texts, the
 * buttons and the registration flag. Three buttons open a dialog and request its data; the
 * registration button either cancels or offers the cities to choose from. Two flags carry state
 * between calls: whether the player is registered, and whether the next bid list is also meant for
 * the bidding dialog.
 */
#include "screens/group/war/battle_panel.h"

#include "data/records.h"
#include "net/requests/group.h"

namespace velbor {
namespace {

/// Each phase's column of the timeline is so much wider than its bar, which stands in the middle of it.
constexpr double columnPerBar = 1.7;
constexpr double barHeight = 11;

// `x` is the left edge of the phase's column, not of its bar. `fill` and `track` name the pictures
// of the bar's two layers.
struct PhaseLook {
    const char* name;
    double x;
    double barWidth;
    const char* fill;
    const char* track;
};

// Indexed by the value of `WarPhase`, so the order must stay bidding, registration, battle. The
// results phase has no entry and must not be passed to `addGauge`.
constexpr PhaseLook phaseLooks[] = {
    {"_left", 22, 174, "3923", "3922"}, {"_center", 335, 201, "3925", "3924"}, {"_right", 694, 174, "3926", "3922"}};

} // namespace

BattlePanel::BattlePanel() {
    // The times are plain text here. A change to the schedule behind `WarTime::at` has to be
    // repeated in these lines.
    addRules("_des2", 0, "WarSchedule",
        groupText("ArmyGroupString15") + "00:00~12:59\n" + groupText("ArmyGroupString16") + "13:00~19:59\n" +
            groupText("ArmyGroupString17") + "20:00~20:30");
    addRules("_des0", 340, "WarRules", groupLines({"ArmyGroupString19", "ArmyGroupString20", "ArmyGroupString21"}));
    addRules("_des1", 680, "WarSpoils", groupText("ArmyGroupString18"));
}

// Builds the heading, bar and status line of one phase and returns the parts that change with the
// clock. It runs while the members are being initialised, so `timeline` has to be declared before
// `gauges`.
BattlePanel::Gauge BattlePanel::addGauge(WarPhase phase) {
    const int index = static_cast<int>(phase);
    const PhaseLook& look = phaseLooks[index];
    const auto addLine = [&](int number, double y) -> Label& {
        return timeline.add<Label>("_textarea" + str(number),
            {.at = {look.x, y}, .size = {look.barWidth * columnPerBar, 36}, .align = Align::centre});
    };
    addLine(index, 10).setMarkup(phaseHeading(phase));
    // Half of the extra width goes on each side of the bar: a bar of 174 has a column of 295.8 and
    // a margin of 60.9.
    const double margin = look.barWidth * (columnPerBar - 1) / 2;
    auto& bar = timeline.add<Bar>(look.name, {.at = {look.x + margin, 55},
                                                 .size = {look.barWidth, barHeight},
                                                 .skin = groupPicture(look.fill),
                                                 .track = groupPicture(look.track)});
    return {phase, bar, addLine(index + 3, 76)};
}

void BattlePanel::addRules(const QString& name, double x, const char* heading, const QString& rules) {
    addWell(*this, {x, 260, 332, 166}, heading)
        .add<Label>(name, {.at = {16, 50}, .size = {304, 108}, .text = rules, .wrap = true, .middle = true});
}

Button& BattlePanel::addAction(const QString& name, int slot, const char* label, Action onTap) {
    // Slots are 204 apart and buttons 180 wide, which leaves gaps of 24. Slot 3 starts at 722.
    return add<ButtonBigSizePublic>(name,
        {.at = {110 + slot * 204.0, 436}, .size = {180, 50}, .label = groupText(label), .onTap = std::move(onTap)});
}

void BattlePanel::setBasicInfo() {
    const BasicInfo& group = ownGroup();
    _armyGroupName.setText(group.name);
    _armyGroupLv.setText(str(group.level));
    _armyGroupRank.setText(str(group.rank));
    construct(group.build);
    // Only the label depends on the post: the button opens the same dialog for leader and member,
    // and `resetShow` decides there who may bid.
    _apply.setLabel(groupText(isGroupLeader() ? "ArmyGroupApply" : "ArmyGroupString22"));
    CToS::CToS_ApplyCityPanel();
    // Set here because `regeditCityMes` leaves this text alone during the bidding phase.
    if (WarTime::now().phase == WarPhase::bidding)
        _todayBattle.setText(groupText("ArmyGroupString23"));
}

void BattlePanel::updateServerTime(int hour, int min, int /*sec*/) {
    _time.setText(str(hour) + ":" + twoDigits(min));
    // Works from the time that was passed in, so the bars, texts and buttons of one update all
    // agree on the phase.
    const WarTime time = WarTime::at(hour, min);
    for (const Gauge& gauge : gauges) {
        gauge.bar.setValue(time.progressOf(gauge.phase));
        gauge.status.setText(time.statusOf(gauge.phase));
        gauge.status.setStyle(gauge.phase == time.phase ? theme::good.bold() : theme::caption);
    }
    enableButtons(time.phase);
    // A registration counts only during its own phase. In any other phase each update clears the
    // flag and puts the button's first label back.
    if (time.phase != WarPhase::registration)
        setRegistered(false);
}

// A button that a phase does not name stays as the phase before left it.
void BattlePanel::enableButtons(WarPhase phase) {
    const auto set = [](bool enabled, std::initializer_list<Button*> buttons) {
        for (Button* button : buttons)
            button->setEnabled(enabled);
    };
    switch (phase) {
    case WarPhase::bidding:
        set(true, {&_apply});
        return set(false, {&_checkRegedite, &_regedit});
    case WarPhase::registration:
        set(true, {&_checkRegedite, &_regedit});
        return set(false, {&_checkResult});
    case WarPhase::battle:
        return set(false, {&_checkResult});
    case WarPhase::results:
        set(true, {&_checkResult});
        return set(false, {&_apply, &_checkRegedite, &_regedit});
    }
}

void BattlePanel::fightCityMes(const Value& data) {
    setRegistered(data["stat"].toInt() != 0);
    QString held;
    for (const QString& name : warCityNames(intsOf(data["otown"])))
        held += name + " ";
    _battleCity.setText(held);
}

void BattlePanel::regeditCityMes(const Value& data) {
    // `std::exchange` reads and clears the flag in one step, so one opening passes on one list.
    // False is passed because this list is not the answer to a bid.
    if (std::exchange(applyShowFlag, false))
        applycity.regeditCityMes(recordsOf<CityBid>(data), false);
    if (WarTime::now().phase == WarPhase::bidding)
        return;
    // Reads the stored bids, not `data`, so the list has to be stored before this method is
    // called.
    const auto cities = ArmyGroupData::get().getFightCity();
    _todayBattle.setText(cities.empty() ? groupText("ArmyGroupString23") : warCityNames(cities).join(""));
}

void BattlePanel::getMasterApplyCity(const Value& data) {
    // True marks the list as the answer to the group's own bid, which lets the dialog take off the
    // payment.
    applycity.regeditCityMes(recordsOf<CityBid>(data), true);
}

void BattlePanel::getStateByone(const Value& data) {
    // Only 1 counts as success. Any other value brings a notice and leaves the flag and the label
    // as they were.
    if (data.toInt() != 1)
        return showGroupNotice("ArmyGroupString27");
    showGroupNotice("ArmyGroupString26");
    setRegistered(true);
}

// The flag is changed nowhere else, so the button's label and what `toggleRegistration` does on a
// tap stay in step.
void BattlePanel::setRegistered(bool registered) {
    isRegistered = registered;
    _regedit.setLabel(groupText(registered ? "ArmyGroupString24" : "ArmyGroupRegedit"));
}

void BattlePanel::openBids() {
    applycity.open(AllGameSound::OPEN);
    CToS::CToS_ApplyCityPanel();
    // The dialog keeps its own text of the construction, which may have changed since the last
    // opening.
    applycity.updateBuild(ownGroup().build);
    // Without this the answer to the request above would update only the header and not reach the
    // dialog.
    applyShowFlag = true;
    applycity.resetShow();
}

void BattlePanel::openEntrants() {
    checkregedit.open(AllGameSound::OPEN);
    CToS::CToS_CheckRegeditePanel(ownGroup().id);
}

void BattlePanel::toggleRegistration() {
    // Only sends the cancellation. The flag and the label stay until `setRegistered` is called.
    if (isRegistered)
        return CToS::CToS_cancelApplyFight(ownGroup().id);
    const auto cities = ArmyGroupData::get().getFightCity();
    if (cities.empty())
        return showGroupNotice("ArmyGroupString25");
    // The cities are handed over before the dialog opens, so it appears with today's choices.
    regeditui.offer(cities);
    regeditui.open(AllGameSound::OPEN);
}

void BattlePanel::openResults() {
    checkresult.open();
    CToS::CToS_RequestGroupFightResult(ownGroup().id);
}

} // namespace velbor
