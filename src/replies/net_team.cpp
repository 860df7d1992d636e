/*
 * Takes in the team replies. Most go to `TeamData`, while an invitation or a request to join opens
 * a box whose buttons send the answer. `TeamData` also holds the state of that box: who asked, and
 * whether it is open.
 */
#include "replies/receivers.h"

#include "contracts/team.h"
#include "data/social/team_data.h"
#include "data/wire_name.h"
#include "net/requests/social.h"
#include "shell/alert_show.h"

namespace velbor {

using namespace CProtocol;

namespace {

// The numbers are sent to the server as they stand, so they must not be renumbered.
enum class Answer { accept = 1, refuse = 2 };

// Both buttons end here. The answer goes to the stored player, and clearing the flag lets the next
// request open a box.
void answerRequest(Answer answer) {
    auto& team = TeamData::get();
    CToS::CToS_AnswerRequest(static_cast<int>(answer), team.requestUserID);
    team.hasPopOpen = false;
}

/// {suid, name}: that player invites us or, when we have a team, asks to join it. One is answered at a time.
void handleTeamRequest(const Value& content) {
    auto& team = TeamData::get();
    // A request that comes while a box is open is dropped without an answer. Taking it would
    // overwrite `requestUserID`, and the open box would then answer the wrong player.
    if (team.hasPopOpen)
        return;
    team.requestUserID = content["suid"].toInt();
    team.hasPopOpen = true;

    // Read once, as the request arrives: it picks the wording, while the answer sent is the same
    // for both cases.
    const bool asksToJoin = team.nowInTeam();
    AlertShow::pop(wireName(content["name"]) + netText(asksToJoin ? "TeamJoinRequest" : "TeamInvitation"),
        {.sureLabel = netText(asksToJoin ? "TeamAgree" : "TeamAccept"),
            .onSure = [] { answerRequest(Answer::accept); },
            .cancelLabel = netText("TeamRefuse"),
            .onCancel = [] { answerRequest(Answer::refuse); }});
}

void getSceneUsers(const Value& content) {
    TeamData::get().flushSceneUsers(content["usrs"], content["page"].toInt(), content["pgs"].toInt());
}

void getNewCaptain(const Value& content) {
    TeamData::get().changeCaptain(content["uid"].toInt());
}

} // namespace

void addNetTeam(const ReplyTable& table) {
    table.withContent(MSG_GET_SCENE_USRS, "getSceneUsers", getSceneUsers);
    table.withContent(MSG_TEAM_RQS_INF, "handleTeamRequest", handleTeamRequest);
    table.withContent(MSG_FLUSH_TEAM_INF, "getTeamData", toData(&TeamData::getTeamMembers));
    table.withContent(MSG_GIVE_TEAMER, "getNewCaptain", getNewCaptain);
    table.always(MSG_EXIT_PPVE_READY, "exitTeamPrepare",
        toScreen(ModuleDictionary::TEAMFIGHTPREPARE, &ITeamPrepare::closeWindow));
}

} // namespace velbor
