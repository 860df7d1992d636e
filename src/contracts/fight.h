#pragma once

#include <QString>

namespace velbor {

class Value;

/// The playback of a fight.
class IFightPlayback {
public:
    virtual ~IFightPlayback() = default;
    /// A figure's file has arrived: the units that wait for it take it up.
    virtual void OnePlayerAniLoader(const QString& id) = 0;
};

/// Repeated quick fights.
class IAutoFight {
public:
    virtual ~IAutoFight() = default;
    /// The result of one of them.
    virtual void getQuickFight(const Value& content) = 0;
    /// The role's stamina (TL, tili) has changed.
    virtual void updateTl(int stamina) = 0;
};

/// The interactive fight, "FightPVE". No such screen is shipped.
class IFightPVE {
public:
    virtual ~IFightPVE() = default;
    virtual void startFightTime() = 0;
    /// A member has left the army group's fight team.
    virtual void handleLeaveTeam(int uid) = 0;
};

} // namespace velbor
