#pragma once

#include "core/lifetime.h"
#include "core/value.h"

#include <vector>

namespace velbor {

/// A player on the current map.
struct SceneUser {
    static constexpr int STATUS_FIGHTING = 2;

    int id = 0;
    QString name;
    int shape = 0;
    int level = 0;
    int vip = 0;
    int rank = 0;
    /// The name of the player's army group (juntuan).
    QString jt;
    int status = 0;
    /// The size of the player's team; 0 without one.
    int teamMemNum = 0;

    /// Reads the fields above in their order.
    void init(const Value& row);
};

struct TeamMember {
    static constexpr int CAPTAIN = 1;
    static constexpr int MEMBER = 2;

    int id = 0;
    QString name;
    int shape = 0;
    int level = 0;
    int captain = MEMBER;

    /// Reads the fields above in their order.
    void init(const Value& row);
};

/// The player's own small team, and the page of players on the map who could join it.
class TeamData : public PerLogin<TeamData> {
public:
    /// Whether another player can be asked to team up, or why not.
    enum Availability { NORMAL = 0, ERROR_FULL_TEAM = 1, ERROR_FIGHT = 2, IN_TEAM = 3 };
    static constexpr int MAX_TEAM_MEMBER = 5;

    std::vector<SceneUser> CurrSceneUsers;
    int currPage = 0;
    int totalPage = 0;
    /// Empty while the player is in no team.
    std::vector<TeamMember> teamMembers;
    int selfCaptain = TeamMember::MEMBER;
    /// A team fight's preparation screen is open.
    bool OnFightPrepare = false;
    /// A box asks the player about the team request of `requestUserID`.
    bool hasPopOpen = false;
    int requestUserID = 0;

    /// Replaces the team, and asks for the page of players again, which shows who is in a team.
    void getTeamMembers(const Value& data);
    void changeCaptain(int uid);
    void flushSceneUsers(const Value& data, int page, int total);

    Availability allowTeam(int userid) const;
    bool InTeam(int userid) const;
    bool nowInTeam() const { return !teamMembers.empty(); }

private:
    void showTeam() const;
    void askForSceneList() const;
    std::vector<int> leaversOf(const std::vector<TeamMember>& formerMembers) const;
};

} // namespace velbor
