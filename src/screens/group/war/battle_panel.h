#pragma once

#include "screens/group/war/apply_city.h"
#include "screens/group/war/war_dialogs.h"
#include "stage/controls/bar.h"

namespace velbor {

/// The third tab of the members' screen: the group's cities, the schedule of the daily war, and its four dialogs.
class BattlePanel final : public Node {
public:
    BattlePanel();

    /// Fills the header, and asks for the day's bids.
    void setBasicInfo();
    void closeDialogs() { closePopUps({&applycity, &regeditui, &checkregedit, &checkresult}); }
    void construct(int data) { _armyGroupHf.setText(str(data)); }
    void updateServerTime(int hour, int min, int sec);

    /// Takes {stat: whether the player is registered, otown: the held cities}.
    void fightCityMes(const Value& data);
    /// The day's bids have arrived, and been stored.
    void regeditCityMes(const Value& data);
    /// The bids after the group's own.
    void getMasterApplyCity(const Value& data);
    /// The result of the player's registration.
    void getStateByone(const Value& data);
    void setRegistered(bool registered);

    ApplyCity& applycity = addPopUp<ApplyCity>("applycity");
    RegeditUI& regeditui = addPopUp<RegeditUI>("regeditui");
    CheckRegedite& checkregedit = addPopUp<CheckRegedite>("checkregedit");
    CheckResultUI& checkresult = addPopUp<CheckResultUI>("checkresult");

private:
    struct Gauge {
        WarPhase phase;
        Bar& bar;
        Label& status;
    };

    Gauge addGauge(WarPhase phase);
    void addRules(const QString& name, double x, const char* heading, const QString& rules);
    Button& addAction(const QString& name, int slot, const char* label, Action onTap);
    void enableButtons(WarPhase phase);

    void openBids();
    void openEntrants();
    void toggleRegistration();
    void openResults();

    bool isRegistered = false;
    /// The next bid list also goes to the bidding dialog, which has just been opened.
    bool applyShowFlag = false;

    Picture& front = add<Picture>("front", {.source = groupPicture("front")});
    Label& _time = front.add<Label>("_time", {.at = {12, 6}, .size = {100, 36}, .style = theme::title});
    Label& _armyGroupName = addFact(*this, "_armyGroupName", {{228, 0}, 226, "flag", "FactName"});
    Label& _armyGroupLv = addFact(*this, "_armyGroupLv", {{462, 0}, 178, "level", "FactLevel"});
    Label& _armyGroupRank = addFact(*this, "_armyGroupRank", {{648, 0}, 178, "rank", "FactRank"});
    Label& _armyGroupHf = addFact(*this, "_armyGroupHf", {{834, 0}, 178, "build", "FactConstruction"});
    Label& _battleCity = addFact(*this, "_battleCity", {{228, 66}, 412, "city", "ArmyGroupString74"});
    Label& _todayBattle = addFact(*this, "_todayBattle", {{648, 66}, 364, "swords", "FactFightCities"});

    Picture& timeline = addWell(*this, {0, 132, groupPanelSize.width(), 120});
    std::array<Gauge, 3> gauges{
        addGauge(WarPhase::bidding), addGauge(WarPhase::registration), addGauge(WarPhase::battle)};

    Button& _apply = addAction("_apply", 0, "ArmyGroupApply", [this] { openBids(); });
    Button& _regedit = addAction("_regedit", 1, "ArmyGroupRegedit", [this] { toggleRegistration(); });
    Button& _checkRegedite = addAction("_checkRegedite", 2, "EntrantsTitle", [this] { openEntrants(); });
    Button& _checkResult = addAction("_checkResult", 3, "ResultsTitle", [this] { openResults(); });
};

} // namespace velbor
