#pragma once

#include "net/requests/content.h"

// The backpack, the shops and strengthening. A pay type is 1 for gold, 2 for coupons.

namespace velbor::CToS {

/// Asks for a page of a backpack (BeiBao) tab; both count from 1.
inline void c2s_beibao_Data(int tab, int page) {
    sendMessage(CProtocol::MSG_NET_USER_ITEMS, Value::object({{"id", tab}, {"page", page}}));
}

/// Uses an item from the backpack.
inline void c2s_WareUse_wareId(int tab, int pos, int itemId) {
    sendMessage(CProtocol::MSG_NET_USE_ITEM, Value::object({{"idx", tab}, {"pos", pos}, {"iid", itemId}}));
}

/// Throws a stack away: {tab, position, item id, count}. The server wants the bare array, with no object around it.
inline void CToS_DropPackItem(const std::array<int, 4>& stack) {
    sendMessage(CProtocol::MSG_DROP_USR_ITEM, Value::arrayOf(stack));
}

/// Buys more backpack room.
inline void CToS_AddPackCapacity(int payType) {
    sendMessage(CProtocol::MSG_ADD_BAG_SIZE, Value::object({{"type", payType}}));
}

/// Asks for an item's tooltip data.
inline void c2s_GetWareMsg_wareId(int itemId) {
    sendMessage(CProtocol::MSG_NET_ITEM_INFO, Value::object({{"iid", itemId}}));
}

/// Asks for the endurance of equipment in the backpack.
inline void CToS_RequestPackItemEndure(int pos, int itemId) {
    sendMessage(CProtocol::MSG_BAG_ITEM_ENDURE, Value::object({{"pos", pos}, {"iid", itemId}}));
}

/// Asks for the endurance of equipment that a hero wears.
inline void CToS_RequestBodyItemEndure(int heroId, int slot, int itemId) {
    sendMessage(CProtocol::MSG_HERO_ITEM_ENDURE, Value::object({{"hid", heroId}, {"pos", slot}, {"iid", itemId}}));
}

/// Buys (Mai) from an NPC's shop, not from the mall, whatever the name says.
inline void c2s_inShangchengMai_Data(int itemId, int count) {
    sendMessage(CProtocol::MSG_NET_BUY, Value::object({{"id", itemId}, {"num", count}}));
}

/// Sells to an NPC's shop (ShangDian).
inline void c2s_ShangDian_sale(int itemId, int count, int pos) {
    sendMessage(CProtocol::MSG_NET_SSELL, Value::object({{"iid", itemId}, {"num", count}, {"pos", pos}}));
}

/// Asks for the goods of the mall (ShangCheng), whose id is 1.
inline void c2s_ShangCheng_Data(int id) {
    sendMessage(CProtocol::MSG_NET_SHOP, Value::object({{"id", id}}));
}

/// Buys goods in the mall.
inline void CToS_BuyItemInMall(int itemId, int count, int payType) {
    sendMessage(CProtocol::MSG_STORE_BUY_ITEM, Value::object({{"id", itemId}, {"num", count}, {"type", payType}}));
}

/// Buys mall goods for gold through the social platform's payment.
inline void CToS_ZuntPayInMall(int unitPrice, int itemId, int count) {
    sendMessage(CProtocolZunt::MSG_ZUNT_PAY_INF, Value::object({{"yy", unitPrice}, {"iid", itemId}, {"num", count}}));
}

/// Asks for a page of the role's heroes for the strengthening screen.
inline void CToS_Hero_Data(int page) {
    sendMessage(CProtocol::MSG_GET_PAGE_HEROS, Value::object({{"page", page}}));
}

/// Asks for the equipment lying in the backpack, for the strengthening screen.
inline void CToS_BackpackEquitment_Data() {
    sendMessage(CProtocol::MSG_GET_HERO_EQUIPS_EX);
}

/// Asks for the strengthening data of one piece of equipment.
inline void CToS_RequestEquipInfo(int itemId) {
    sendMessage(CProtocol::MSG_NET_HERO_ITEM, Value::object({{"id", itemId}}));
}

/// Strengthens equipment lying in the backpack.
inline void CToS_UpgradeEquip(int itemId, int packPos) {
    sendMessage(CProtocol::MSG_UPGRADE_HERO_ITEM, Value::object({{"id", itemId}, {"p", packPos}}));
}

/// Strengthens equipment worn by a hero.
inline void CToS_UpgradeHeroEquip(int heroId, int itemId, int slot) {
    sendMessage(CProtocol::MSG_UPGRADE_A_HERO_ITEM, Value::object({{"hid", heroId}, {"id", itemId}, {"p", slot}}));
}

/// Asks what buying missing items costs.
inline void CToS_QuickBuyItemsNeed(int itemId, int count) {
    sendMessage(CProtocol::MSG_GET_SELECT_ITEM_NEED, Value::object({{"id", itemId}, {"num", count}}));
}

/// Buys the offer's {item id, count} pairs. Here pay type 3, copper, is allowed too.
inline void CToS_QuickBuyItems(const std::vector<IntPair>& items, int payType) {
    sendMessage(CProtocol::MSG_BUY_ITEMS, Value::object({{"items", arrayOfPairs(items)}, {"type", payType}}));
}

/// Moves items by dragging. Nothing sends it: items move by the backpack's own requests.
inline void c2s_DragDrop_msg() {
    sendMessage(CProtocol::MSG_NET_FLEX_USER_ITEMS);
}

/// Asks for a shop. Nothing sends it: a shop opens at the server's word.
inline void c2s_ShangDian_id() {
    sendMessage(CProtocol::MSG_NET_STORE);
}

// Nothing calls these: each sends its message alone.

/// Mends a piece of a hero's equipment.
inline void CToS_FixEquip() {
    sendMessage(CProtocol::MSG_FIX_HERO_A_EQUIP);
}

/// Mends all of a hero's equipment.
inline void CToS_FixAllEquip() {
    sendMessage(CProtocol::MSG_FIX_HERO_ALL_EQUIPS);
}

/// Asks for a page of items to sell.
inline void CToS_RequestSellItemPage() {
    sendMessage(CProtocol::MSG_GET_SEL_ITEM);
}

} // namespace velbor::CToS
