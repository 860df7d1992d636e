#pragma once

#include "net/requests/content.h"

// The people on a map. Travelling also changes the map data, so its sender stands with that data.

namespace velbor::CToS {

/// Asks for the ids of the players on a scene; the base is scene 2.
inline void CToS_RequestBasePlayer(int sceneId) {
    sendMessage(CProtocol::MSG_GET_SCENE_UIDS, Value::object({{"sid", sceneId}}));
}

/// Asks for the details of players on the base.
inline void CToS_RequestBsaePlayerInfo(const std::vector<int>& playerIds) {
    sendMessage(CProtocol::MSG_GET_SCENE_UID_INF, Value::object({{"uid", Value::arrayOf(playerIds)}}));
}

/// Reports a tap on one of an NPC's function buttons.
inline void CToS_NpcIDAndTypeToServer(int npcId, int buttonType) {
    sendMessage(CProtocol::MSG_HIT_NPC, Value::object({{"nid", npcId}, {"nt", buttonType}}));
}

/// Answers in an NPC's talk; links -1 and -2 end it.
inline void CToS_NpcBtnIdSendToServer(int linkId, int talkId) {
    sendMessage(CProtocol::MSG_NPC_ANSWER, Value::object({{"tid", linkId}, {"oid", talkId}}));
}

} // namespace velbor::CToS
