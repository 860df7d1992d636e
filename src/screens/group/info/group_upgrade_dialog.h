#pragma once

#include "screens/group/common/group_layout.h"

namespace velbor {

/// Shows the leader what the next level gives and costs, and starts the upgrade.
class GroupUpgradeDialog final : public GroupPopUp {
public:
    GroupUpgradeDialog();

    /// Takes [level, member cap, construction, goods, construction needed, seconds, next member cap].
    void showUpgradeInfo(const Value& data);

    /// The construction that the last offer asked for.
    int curneedCon = 0;

private:
    void upgrade();

    /// Nothing until an offer has arrived.
    std::optional<int> usedConstruction;
    Picture& present = addWell(*this, {margin, top, 264, 184}, "UpgradePresent");
    Picture& next = addWell(*this, {352, top, 264, 184}, "ArmyGroupString45");
    Label& _level = addFact(present, "_level", {{12, 50}, 240, "level", "FactLevel"});
    Label& _cap = addFact(present, "_cap", {{12, 114}, 240, "members", "FactMemberCap"});
    Label& _nextLevel = addFact(next, "_nextLevel", {{12, 50}, 240, "level", "FactLevel"});
    Label& _nextCap = addFact(next, "_nextCap", {{12, 114}, 240, "members", "FactMemberCap"});
    Label& _construction = addFact(*this, "_construction", {{margin, 256}, 292, "build", "FactConstruction"});
    Label& _needCon = addFact(*this, "_needCon", {{324, 256}, 292, "build", "ArmyGroupString47"});
    Label& _useCon = addFact(*this, "_useCon", {{margin, 320}, 292, "goods", "ArmyGroupString43"});
    Label& _time = addFact(*this, "_time", {{324, 320}, 292, "time", "FactUpgradeTime"});
};

} // namespace velbor
