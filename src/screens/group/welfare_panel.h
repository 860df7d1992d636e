#pragma once

#include "screens/group/common/group_layout.h"

namespace velbor {

/// The second tab of the members' screen: what contribution (gx, gongxian) buys, and the bonus of the held cities.
class welfarePanel final : public Node {
public:
    welfarePanel();

    void showWelfareInfo(const Value& content);
    void getRewardResult(const Value& content);
    void fightCityMes(const Value& content);
    /// Merit is not shown here, since nothing on offer costs any.
    void refreshGroupZG(int /*merit*/) {}

private:
    Label& addGift(const QString& name, double x, const char* picture);
    void setContribution(int value);
    void setCollectable(bool collectable);
    void collect();

    int needed = 0;
    int contribution = 0;

    Picture& gifts = addWell(*this, {0, 0, 612, 340}, "WelfareTitle");
    Label& _tb = addGift("_tb", 16, "coins");
    Label& _items0 = addGift("_items0", 214, "stone");
    Label& _items1 = addGift("_items1", 412, "ticket");
    Label& _need = addFact(gifts, "_need", {{16, 266}, 184, "seal", "FactNeeded"});
    Label& _currHas = addFact(gifts, "_currHas", {{214, 266}, 184, "honour", "FactContribution"});
    Button& _getBonus = gifts.add<ButtonBigSizePublic>(
        "_getBonus", {.at = {412, 267}, .size = {184, 56}, .onTap = [this] { collect(); }});

    Picture& cities = addWell(*this, {620, 0, 392, 340}, "CitiesTitle");
    Label& _city = addFact(cities, "_city", {{16, 266}, 176, "city", "ArmyGroupString74"});
    Label& _precent = addFact(cities, "_precent", {{200, 266}, 176, "coins", "ArmyGroupString75"});
};

} // namespace velbor
