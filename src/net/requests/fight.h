#pragma once

#include "net/requests/content.h"

// The formation, the field and the playback of fights. Cells count from 1; the server calls x the row.

namespace velbor::CToS {

/// Asks for the set-army data.
inline void CToS_RequestHeroFightInfo() {
    sendMessage(CProtocol::MSG_FIGHT_READY);
}

/// Sends the whole formation as {hero id, slot 1 to 15} pairs.
inline void CToS_HeroReadyFight(const std::vector<IntPair>& formation) {
    sendMessage(CProtocol::MSG_FIGHT_READY_OK, Value::object({{"hlst", arrayOfPairs(formation)}}));
}

/// Opens one of the formation slots 6 to 15, given as the bit `1 << (slot - 6)`.
inline void CToS_BuyHeroGrid(unsigned slotBit) {
    sendMessage(CProtocol::MSG_NET_BUY_HERO_GRID, Value::object({{"p", slotBit}}));
}

/// Asks for the mines that are set for fights.
inline void MSG_GET_FIGHT_BOMB() {
    sendMessage(CProtocol::MSG_GET_FIGHT_BOMB);
}

/// Sets the mines as {item id, slot 1 to 20} pairs; an empty list removes them all.
inline void CToS_SetFightBomb(const std::vector<IntPair>& mines) {
    sendMessage(CProtocol::MSG_SET_FIGHT_BOMB, Value::object({{"d", arrayOfPairs(mines)}}));
}

/// Moves a hero on the fight field.
inline void CToS_Fight_oldPosToNewPos(int heroId, int fromX, int fromY, int toX, int toY) {
    sendMessage(CProtocol::MSG_MOVE_HERO_EX,
        Value::object({{"id", heroId}, {"or", fromX}, {"oc", fromY}, {"nr", toX}, {"nc", toY}}));
}

/// Places a mine (DiLei) from the item bar (DaoJuLan) on the field (ChangJing).
inline void CToS_DiLeiFromDaoJuLanToChangJing(int mineId, int x, int y) {
    sendMessage(CProtocol::MSG_SET_PVE_LANDMINE, Value::object({{"mid", mineId}, {"row", x}, {"col", y}}));
}

/// Moves a placed mine.
inline void CToS_DiLeiInChangJingDrag(int mineId, int fromX, int fromY, int toX, int toY) {
    sendMessage(CProtocol::MSG_MOVE_PVE_LANDMINE,
        Value::object({{"mid", mineId}, {"or", fromX}, {"oc", fromY}, {"nr", toX}, {"nc", toY}}));
}

/// Uses a fight item; the hero is 0 for an item that is aimed at none.
inline void CToS_UseWare(int itemId, int heroId) {
    sendMessage(CProtocol::MSG_USE_FIGHT_ITEM, Value::object({{"iid", itemId}, {"hid", heroId}}));
}

/// Puts the mine controller on the cell {x, y}.
inline void CToS_PutControlerOnBomb(IntPair cell) {
    sendMessage(CProtocol::MSG_PUT_CONTROL_ON_LM, Value::object({{"p", Value::arrayOf(cell)}}));
}

/// Picks up the item that lies on the cell {x, y}.
inline void CToS_GetDropItem(IntPair cell, int itemId) {
    sendMessage(CProtocol::MSG_PICK_UP_FIGHT_ITEM, Value::object({{"p", Value::arrayOf(cell)}, {"iid", itemId}}));
}

/// Asks for a round, from 1, of the fight that is being played back.
inline void CToS_RequestRoundData(int fightId, int round) {
    sendMessage(CProtocol::MSG_FIGHT_EX_ROUND_DATA, Value::object({{"fid", fightId}, {"idx", round}}));
}

/// Asks whether any hero is sent out.
inline void CToS_HasFightHero() {
    sendMessage(CProtocol::MSG_HAS_OUT_HEROS);
}

/// Fights an enemy team without playback.
inline void CToS_QuickFight(int teamId, int count) {
    sendMessage(CProtocol::MSG_QUICK_FIGHT, Value::object({{"team", teamId}, {"num", count}}));
}

/// Asks to open a fight. Nothing sends it: fights begin at the server's word.
inline void c2s_open_fight() {
    sendMessage(CProtocol::MSG_OPEN_FIGHT);
}

/// Moves a hero on the field. Nothing sends it: a hero moves by `CToS_Fight_oldPosToNewPos`.
inline void c2s_move_hero() {
    sendMessage(CProtocol::MSG_MOVE_HERO);
}

// Nothing calls these: each sends its message alone.

/// Asks to fight an NPC.
inline void CToS_Fight_Msg() {
    sendMessage(CProtocol::MSG_OPEN_NPC_FIGHT);
}

/// Asks for a fight's round.
inline void CToS_Fight_Round() {
    sendMessage(CProtocol::MSG_FIGHT_CROUND);
}

/// Tells the server that a round has been played.
inline void CToS_Fight_Complete() {
    sendMessage(CProtocol::MSG_RESET_ROUND_TIME);
}

/// Starts a fight against the computer.
inline void CToS_StartFight() {
    sendMessage(CProtocol::MSG_PVE_START);
}

/// Leaves a fight against the computer.
inline void CToS_ExitFight() {
    sendMessage(CProtocol::MSG_PVE_EXIT);
}

/// Tells the server that the army is ready.
inline void CToS_ReadyToFight() {
    sendMessage(CProtocol::MSG_START_FIGHT);
}

/// Leaves the set-up before a fight.
inline void CToS_QuitFightPrepare() {
    sendMessage(CProtocol::MSG_EXIT_PVE_READY);
}

/// Asks for a fight to start.
inline void CToS_StartFightEx() {
    sendMessage(CProtocol::MSG_FIGHT_EX_START);
}

} // namespace velbor::CToS
