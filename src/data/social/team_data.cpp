/*
 * Tracks the player's team and one page of the players on the map, and answers whether one of
 * those can be invited. A new member list is compared with the former one, redrawn on the main
 * screen, and followed by a request for the current page of players, whose reply comes in through
 * flushSceneUsers. A change of captain only rewrites the posts in the list already held.
 */
#include "data/social/team_data.h"

#include "contracts/map.h"
#include "contracts/team.h"
#include "data/records.h"
#include "data/role/role_data.h"
#include "data/wire_name.h"
#include "net/requests/social.h"
#include "shell/tell.h"

#include <utility>

namespace velbor {

void SceneUser::init(const Value& row) {
    *this = {row[0].toInt(), wireName(row[1]), row[2].toInt(), row[3].toInt(), row[4].toInt(), row[5].toInt(),
        wireName(row[6]), row[7].toInt(), row[8].toInt()};
}

void TeamMember::init(const Value& row) {
    *this = {row[0].toInt(), wireName(row[1]), row[2].toInt(), row[3].toInt(), row[4].toInt()};
}

void TeamData::getTeamMembers(const Value& data) {
    // The former list is kept aside because leaversOf compares it with the new one, which has to
    // be in place by then.
    const auto formerMembers = std::exchange(teamMembers, recordsOf<TeamMember>(data));
    const TeamMember* self = findBy(teamMembers, &TeamMember::id, RoleData::get().id);
    // Without an own entry, as when the team has been dissolved and the list is empty, the player
    // counts as a plain member.
    selfCaptain = self ? self->captain : TeamMember::MEMBER;
    if (nowInTeam()) {
        if (OnFightPrepare)
            tell(ModuleDictionary::TEAMFIGHTPREPARE, &ITeamPrepare::deleteMember, leaversOf(formerMembers));
        showTeam();
        askForSceneList();
    } else {
        askForSceneList();
        showTeam();
        if (OnFightPrepare)
            tell(ModuleDictionary::TEAMFIGHTPREPARE, &ITeamPrepare::closeWindow);
    }
}

void TeamData::changeCaptain(int uid) {
    // Gives everyone a post, not just the new captain, so the former captain is demoted in the
    // same pass.
    const auto postOf = [uid](int id) { return id == uid ? TeamMember::CAPTAIN : TeamMember::MEMBER; };
    for (auto& member : teamMembers)
        member.captain = postOf(member.id);
    selfCaptain = postOf(RoleData::get().id);
    showTeam();
}

void TeamData::flushSceneUsers(const Value& data, int page, int total) {
    CurrSceneUsers = recordsOf<SceneUser>(data);
    currPage = page;
    totalPage = total;
    tell(ModuleDictionary::SCENETEAM, &ITeamDialog::flushTeamData, totalPage, currPage, CurrSceneUsers);
}

// Team size is tested before fighting: a fighting player in a team of 3 gives IN_TEAM, in a team
// of 5 ERROR_FULL_TEAM, and only one without a team gives ERROR_FIGHT. Someone who is not on the
// held page gives NORMAL.
TeamData::Availability TeamData::allowTeam(int userid) const {
    const SceneUser* user = findBy(CurrSceneUsers, &SceneUser::id, userid);
    if (!user)
        return NORMAL;
    if (user->teamMemNum >= MAX_TEAM_MEMBER)
        return ERROR_FULL_TEAM;
    if (user->teamMemNum > 0)
        return IN_TEAM;
    return user->status == SceneUser::STATUS_FIGHTING ? ERROR_FIGHT : NORMAL;
}

bool TeamData::InTeam(int userid) const {
    return findBy(teamMembers, &TeamMember::id, userid) != nullptr;
}

void TeamData::showTeam() const {
    tell(ModuleDictionary::MAINUI, &ITeam::flushTeamData, teamMembers);
}

void TeamData::askForSceneList() const {
    // The request needs the id of the current map, so nothing is sent while the map loader's data
    // is not available.
    if (auto* map = getDataByName<IMapLoader>(ModuleDictionary::MAPLOADER))
        CToS::CToS_GetSceneUsers(map->CurrMapID(), currPage);
}

// Former members 3, 5 and 8 against a present team of 3 and 8 give 5.
std::vector<int> TeamData::leaversOf(const std::vector<TeamMember>& formerMembers) const {
    std::vector<int> leavers;
    for (const auto& member : formerMembers)
        if (!InTeam(member.id))
            leavers.push_back(member.id);
    return leavers;
}

} // namespace velbor
