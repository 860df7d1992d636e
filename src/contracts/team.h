#pragma once

#include <QString>

#include <vector>

namespace velbor {

struct SceneUser;
struct TeamMember;

/// Shows the player's own team: the main screen.
class ITeam {
public:
    virtual ~ITeam() = default;
    virtual void flushTeamData(const std::vector<TeamMember>& members) = 0;
};

/// The players of the scene with whom a team can be formed, "SceneTeam". No such screen is shipped.
class ITeamDialog {
public:
    virtual ~ITeamDialog() = default;
    virtual void flushTeamData(int totalPage, int page, const std::vector<SceneUser>& users) = 0;
    virtual void requestTeam() = 0;
};

/// The preparation of a team's fight, "TeamFightPrepare". No such screen is shipped.
class ITeamPrepare {
public:
    virtual ~ITeamPrepare() = default;
    virtual void MemberReady(int ok) = 0;
    virtual void closeWindow() = 0;
    virtual void deleteMember(const std::vector<int>& uids) = 0;
};

/// A team's fight, "Fighting". No such screen is shipped.
class IFighting {
public:
    virtual ~IFighting() = default;
    /// The action points (xingdongli) that are left.
    virtual void setCurrentLeftXingDongLi(int points) = 0;
    virtual void deleteTeamMemHeros(const std::vector<QString>& heroIds) = 0;
};

} // namespace velbor
