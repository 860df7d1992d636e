#pragma once

#include "core/signal.h"
#include "core/value.h"

namespace velbor {

class FunctionBar;
struct LevelUpDisplay;
class RankProgress;
class RolePanel;
class TaskMainUICom;

/// Applies the server's push of one of the role's attributes to the shared data, and tells the screens that show it.
struct AttributePush {
    /// Takes {type, and a member that depends on the type}. An unknown type changes nothing.
    void flushGold(const Value& content);

    RolePanel& rolePanel;
    FunctionBar& bar;
    TaskMainUICom& tracker;
    const LevelUpDisplay& levelUp;
    RankProgress& rank;
    /// `RoleData::firstPayFlag` was pushed.
    Signal<> firstPayChanged{};

private:
    void changeBag(const Value& content);
    void changeLevel(int level);
    void changeMerit(int merit);
    void changeSupply(const Value& power);
    void changeExperience(int experience);
    /// Takes [experience, its new maximum, level].
    void gainLevel(const Value& progress, bool waitsForFight);
    void changeStamina(int stamina);
};

} // namespace velbor
