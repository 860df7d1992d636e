#pragma once

#include "net/requests/content.h"

// Chat, mail, friends, rankings and teams; pages count from 1. The request for new mail stands with the mail data.

namespace velbor::CToS {

/// Sends a chat line. Channel 3 is the army group's; 4 is private, and alone names a recipient.
inline void c2s_broadcast(int channel, const QString& line, const QString& recipient = "") {
    sendMessage(CProtocol::CHAT_SVR_BROADCAST, Value::object({{"cid", channel}, {"msg", line}, {"n", recipient}}));
}

/// Asks for the list of mails.
inline void CToS_RequestMails() {
    sendMessage(CProtocol::MSG_OPEN_MAIL_SYS);
}

/// Asks for a mail's text.
inline void CToS_RequestMailContent(int mailId) {
    sendMessage(CProtocol::MSG_OPEN_A_MAIL, Value::object({{"mid", mailId}}));
}

/// Sends a mail.
inline void CToS_SendMail(int senderId, const QString& recipient, const QString& title, const QString& text) {
    sendMessage(CProtocol::MSG_MAIL_TO_USR,
        Value::object({{"suid", senderId}, {"rname", recipient}, {"title", title}, {"msg", text}}));
}

/// Deletes mails.
inline void CToS_DeleteMails(const std::vector<int>& mailIds) {
    sendMessage(CProtocol::MSG_DELETE_MAILS, Value::object({{"mails", Value::arrayOf(mailIds)}}));
}

/// Asks another player to become a friend.
inline void CToS_AddFriend(const QString& name) {
    sendMessage(CProtocol::MSG_ADD_FRI_RQS, Value::object({{"name", name}}));
}

/// Accepts the pending friend request.
inline void CToS_AcceptFriendRequest(int playerId) {
    sendMessage(CProtocol::MSG_ACCEPT_ADD_FRI_RQS, Value::object({{"uid", playerId}}));
}

/// Removes a friend.
inline void CToS_DeleteFriend(int playerId) {
    sendMessage(CProtocol::MSG_DEL_FRIEND, Value::object({{"uid", playerId}}));
}

/// Asks for a page of the player ranking.
inline void CToS_GetPlayerRank(int page) {
    sendMessage(CProtocol::MSG_GET_USR_RANK, Value::object({{"page", page}}));
}

/// Asks for a page of the army-group ranking.
inline void CToS_GetGroupRank(int page) {
    sendMessage(CProtocol::MSG_GET_CORPS_RANK, Value::object({{"page", page}}));
}

/// Asks for the players on the current map who can be teamed with.
inline void CToS_GetSceneUsers(int mapId, int page) {
    sendMessage(CProtocol::MSG_GET_SCENE_USRS, Value::object({{"sid", mapId}, {"page", page}}));
}

/// Answers a team request: 1 accepts, 2 refuses.
inline void CToS_AnswerRequest(int answer, int requesterId) {
    sendMessage(CProtocol::MSG_USR_TEAM_ANS, Value::object({{"ans", answer}, {"suid", requesterId}}));
}

/// The older chat request. Nothing sends it: chat lines go out by `c2s_broadcast`.
inline void cli_to_svr_msg() {
    sendMessage(CProtocol::MSG_NET_CHAT);
}

// Nothing calls these: each sends its message alone.

/// Asks to join a team.
inline void CToS_RequestTeam() {
    sendMessage(CProtocol::MSG_USR_TEAM_RQS);
}

/// Leaves the team.
inline void CToS_LeaveTeam() {
    sendMessage(CProtocol::MSG_LEAVE_TEAM);
}

/// Puts a member out of the team.
inline void CToS_KickOut() {
    sendMessage(CProtocol::MSG_TEAM_BEAT_USR);
}

/// Hands the team to another member.
inline void CToS_ChangeCaptain() {
    sendMessage(CProtocol::MSG_GIVE_TEAMER);
}

/// Tells the team that this member is ready to fight.
inline void CToS_TeamReadyToFight() {
    sendMessage(CProtocol::MSG_PPVE_FIGHT_READY_OK);
}

/// Leaves the team's set-up before a fight.
inline void CToS_ExitPrepare() {
    sendMessage(CProtocol::MSG_EXIT_PPVE_READY);
}

} // namespace velbor::CToS
