#pragma once

#include "net/requests/content.h"

// Caravan trade (PaoShang). The owner is the player whose trade house is shown; a seat is a parking slot in it.

namespace velbor::Ps_CToS {

/// Asks for a trade house's state.
inline void c2s_getPaoShangMSG(int ownerId) {
    sendMessage(Ps_CProtocol::MSG_NET_QUEUE_SHOW_ATTR, Value::object({{"target_uid", ownerId}}));
}

/// Switches the caravan screen to the trade house of a player.
inline void c2s_ChangeUser(int ownerId) {
    sendMessage(Ps_CProtocol::MSG_NET_QUEUE_CHANGE_USR, Value::object({{"target_uid", ownerId}}));
}

/// Asks for a page of history 1 (the role's) or 2 (the friends'). These pages count from 0.
inline void c2s_chickNote(int page, int history) {
    sendMessage(Ps_CProtocol::MSG_NET_QUEUE_USER_VISIT, Value::object({{"page", page}, {"cat_id", history}}));
}

/// Buys one more caravan run for the day.
inline void c2s_add_ps_num(int type) {
    sendMessage(Ps_CProtocol::MSG_NET_QUEUE_BUY_SUMT, Value::object({{"type_id", type}}));
}

/// Transfers (ZhuanZhang) copper: direction 0 is into the trade purse, 1 out of it.
inline void c2s_zhuanzhang(int direction, int amount) {
    sendMessage(Ps_CProtocol::MSG_NET_QUEUE_TRANS_MONEY, Value::object({{"cat_id", direction}, {"sumt", amount}}));
}

/// Buys a parking slot.
inline void c2s_buy_park(int ownerId, int category, int number) {
    sendMessage(Ps_CProtocol::MSG_NET_QUEUE_BUY_PARK,
        Value::object({{"target_uid", ownerId}, {"category", category}, {"number", number}}));
}

/// Asks for the vehicles that can be bought for a slot.
inline void c2s_get_carVehicles(int ownerId, const QString& seatId) {
    sendMessage(
        Ps_CProtocol::MSG_NET_QUEUE_SHOW_VEHICLES, Value::object({{"target_uid", ownerId}, {"seat_id", seatId}}));
}

/// Buys a vehicle for a slot: buy type 1 pays in gold, 0 from the trade purse.
inline void c2s_buy_car(int ownerId, const QString& seatId, int carId, int buyType) {
    sendMessage(Ps_CProtocol::MSG_NET_QUEUE_BUY_VEHICLES,
        Value::object({{"target_uid", ownerId}, {"seat_id", seatId}, {"car_id", carId}, {"buy_type", buyType}}));
}

/// Asks for a slot's vehicle information.
inline void c2s_car_message(int ownerId, const QString& seatId) {
    sendMessage(
        Ps_CProtocol::MSG_NET_QUEUE_SHOW_VEHICLES_INFOS, Value::object({{"target_uid", ownerId}, {"seat_id", seatId}}));
}

/// Scraps a slot's vehicle.
inline void c2s_del_tool(int ownerId, const QString& seatId) {
    sendMessage(
        Ps_CProtocol::MSG_NET_QUEUE_DICE_VEHICLES, Value::object({{"target_uid", ownerId}, {"seat_id", seatId}}));
}

/// Chooses the start city of a run.
inline void c2s_StartCT_msg(int ownerId, const QString& seatId, int cityId, int goodsId, int mapId) {
    sendMessage(
        Ps_CProtocol::MSG_NET_QUEUE_CITYINFOS, Value::object({{"target_uid", ownerId}, {"seat_id", seatId},
                                                   {"city_id", cityId}, {"good_id", goodsId}, {"map_id", mapId}}));
}

/// Asks for the free vehicles for the start city's goods.
inline void c2s_get_Free_car(int ownerId, int carType, int goodsId) {
    sendMessage(Ps_CProtocol::MSG_NET_QUEUE_FREE_TOOLS,
        Value::object({{"target_uid", ownerId}, {"car_type", carType}, {"good_id", goodsId}}));
}

/// Asks for the destinations of the start city.
inline void c2s_get_arrive_citylist(int ownerId, const QString& seatId, int cityId, int goodsId, int mapId) {
    sendMessage(Ps_CProtocol::MSG_NET_QUEUE_ARRIVE_CITYINFOS,
        Value::object({{"target_uid", ownerId}, {"seat_id", seatId}, {"city_id", cityId}, {"good_id", goodsId},
            {"map_id", mapId}}));
}

/// Asks for the details of one destination.
inline void c2s_get_arrive_city(int ownerId, const QString& seatId, int cityId, int startCityId, int goodsId) {
    sendMessage(Ps_CProtocol::MSG_NET_QUEUE_SIMPLE_CITYINFOS,
        Value::object({{"target_uid", ownerId}, {"seat_id", seatId}, {"city_id", cityId},
            {"leave_city_id", startCityId}, {"good_id", goodsId}}));
}

/// Sets up (JianLi) a run.
inline void c2s_jianli_Transaction(
    int ownerId, const QString& seatId, int goodsId, int count, int startCityId, int endCityId) {
    sendMessage(Ps_CProtocol::MSG_NET_QUEUE_CREATE,
        Value::object({{"target_uid", ownerId}, {"seat_id", seatId}, {"good_id", goodsId}, {"good_count", count},
            {"leave_city", startCityId}, {"arrive_city", endCityId}}));
}

/// Multiplies a run's profit.
inline void c2s_get_DoubleData(int ownerId, const QString& seatId, int multiplier) {
    sendMessage(Ps_CProtocol::MSG_NET_QUEUE_PROFIT_DUOBLE,
        Value::object({{"target_uid", ownerId}, {"seat_id", seatId}, {"sumt", multiplier}}));
}

/// Asks for the details of a running caravan.
inline void c2s_see_Transaction_details(int ownerId, int cityId, const QString& seatId, int goodsId, int mapId) {
    sendMessage(
        Ps_CProtocol::MSG_NET_SHOW_QUEUEINFOS, Value::object({{"target_uid", ownerId}, {"city_id", cityId},
                                                   {"seat_id", seatId}, {"good_id", goodsId}, {"map_id", mapId}}));
}

/// Asks for a city's tooltip.
inline void c2s_getCityTips(int ownerId, const QString& seatId, int cityId, int goodsId) {
    sendMessage(Ps_CProtocol::MSG_QUEUE_CITYTIPSINFOS,
        Value::object({{"target_uid", ownerId}, {"seat_id", seatId}, {"city_id", cityId}, {"good_id", goodsId}}));
}

/// Cancels a run (JiaoYi, a trade).
inline void c2s_del_jiaoyi(int ownerId, const QString& seatId) {
    sendMessage(Ps_CProtocol::MSG_NET_QUEUE_CANCEL, Value::object({{"target_uid", ownerId}, {"seat_id", seatId}}));
}

/// Settles (JieSuan) a run that has arrived, and collects its copper.
inline void c2s_JieSuan(int ownerId, const QString& seatId) {
    sendMessage(Ps_CProtocol::MSG_NET_QUEUE_COMPLETE, Value::object({{"target_uid", ownerId}, {"seat_id", seatId}}));
}

/// Speeds a caravan up (JiaSu).
inline void c2s_use_jiasu(int ownerId, const QString& seatId) {
    sendMessage(Ps_CProtocol::MSG_NET_QUEUE_ADD_SPEEN, Value::object({{"target_uid", ownerId}, {"seat_id", seatId}}));
}

/// Repairs (WeiXiu) a caravan that its repair lamp has stopped.
inline void c2s_use_weixiu(int ownerId, const QString& seatId) {
    sendMessage(Ps_CProtocol::MSG_NET_QUEUE_ADD_FIX, Value::object({{"target_uid", ownerId}, {"seat_id", seatId}}));
}

/// Refuels (JiaYou) a caravan.
inline void c2s_use_jiayou(int ownerId, const QString& seatId) {
    sendMessage(Ps_CProtocol::MSG_NET_QUEUE_ADD_OILES, Value::object({{"target_uid", ownerId}, {"seat_id", seatId}}));
}

/// Maintains (BaoYang) a caravan.
inline void c2s_use_baoyang(int ownerId, const QString& seatId) {
    sendMessage(Ps_CProtocol::MSG_NET_QUEUE_ADD_RELIA, Value::object({{"target_uid", ownerId}, {"seat_id", seatId}}));
}

/// Sends nothing: the server pushes the runs unasked.
inline void c2s_queue_Data() {}

} // namespace velbor::Ps_CToS
