#pragma once

#include "net/requests/content.h"

// Hero copies, the tower and the arena.

namespace velbor::CToS {

/// Asks for the hero copies.
inline void CToS_GetHeroCopyInfo() {
    sendMessage(CProtocol::MSG_GET_HERO_FB_ENEMY);
}

/// Asks for a copy hero's army.
inline void CToS_GetHeroArmyInfo(int heroId) {
    sendMessage(CProtocol::MSG_GET_A_HERO_FB, Value::object({{"id", heroId}}));
}

/// Fights a level of a hero copy.
inline void CToS_EnterCopyFightScene(int heroId, int level) {
    sendMessage(CProtocol::MSG_START_HERO_FB_FIGHT, Value::object({{"id", heroId}, {"idx", level}}));
}

/// Abandons the running copy fight.
inline void CToS_QuitCopyFight() {
    sendMessage(CProtocol::MSG_STOP_HERO_FB);
}

/// Uses a book for another attempt, with the type and id of the server's offer.
inline void CToS_UseCopyBook(int type, int id) {
    sendMessage(CProtocol::MSG_USE_FB_ITEM, Value::object({{"type", type}, {"id", id}}));
}

/// Abandons the tower run.
inline void CToS_AbortTowerFight() {
    sendMessage(CProtocol::MSG_STOP_TOWER_FIGHT);
}

/// Asks for the arena screen's data.
inline void CToS_RequestArenaInfo() {
    sendMessage(CProtocol::MSG_GET_COMPETE_INFO);
}

/// Asks for the arena ranking list.
inline void CToS_RequestHeroList() {
    sendMessage(CProtocol::MSG_GET_COMPETE_RANK);
}

/// Challenges another player in the arena.
inline void CToS_RequestFightOther(int opponentId) {
    sendMessage(CProtocol::MSG_FIGHT_PVE_EX_START, Value::object({{"did", opponentId}}));
}

/// Replays a recorded arena fight.
inline void CToS_ViewFightRecord(int fightId) {
    sendMessage(CProtocol::MSG_GET_FIGHT_RECORD, Value::object({{"fid", fightId}}));
}

/// Buys another arena challenge.
inline void CToS_RequestBuyArenaTimes() {
    sendMessage(CProtocol::MSG_BUY_COMPETE_FIGHT);
}

/// Ends the arena cooldown.
inline void CToS_SpeedupArenaCD() {
    sendMessage(CProtocol::MSG_SPEED_COMPETE_CD_TIME);
}

/// Takes the arena rank reward.
inline void CToS_RequestArenaReward() {
    sendMessage(CProtocol::MSG_TAKE_COMPETE_REWARD);
}

/// Asks for the tower's floors. Nothing sends it: the server tells them by itself.
inline void CToS_getTowerCopyInfo() {
    sendMessage(CProtocol::MSG_GET_TOWER_FB_INF);
}

// Nothing calls these: each sends its message alone.

/// Starts a hero copy's fight.
inline void CToS_StartCopyFight() {
    sendMessage(CProtocol::MSG_OPEN_HERO_FB_FIGHT);
}

/// Opens the set-up of a tower floor.
inline void CToS_EnterTowerPrepare() {
    sendMessage(CProtocol::MSG_OPEN_TOWER_FIGHT_LAYOUT);
}

/// Starts the fight of a tower floor from its set-up.
inline void CToS_StartTowerBattle() {
    sendMessage(CProtocol::MSG_START_TOWER_FIGHT_LAYOUT);
}

/// Enters a tower floor.
inline void CToS_EnterTowerLevel() {
    sendMessage(CProtocol::MSG_ENTER_TOWER_FIGHT);
}

} // namespace velbor::CToS
