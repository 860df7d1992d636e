#pragma once

#include "net/requests/content.h"

// Main, side and daily tasks, the daily activity and achievements.

namespace velbor::CToS {

/// Asks for the details of a main task.
inline void CToS_GetTaskDetail(int taskId) {
    sendMessage(CProtocol::MSG_GET_BIG_MTASK_DETAIL, Value::object({{"tid", taskId}}));
}

/// Asks for the details of a side task.
inline void CToS_RequestSubTaskDetail(int taskId) {
    sendMessage(CProtocol::MSG_GET_SUB_TASK_DETAIL, Value::object({{"tid", taskId}}));
}

/// Drops a side task.
inline void CToS_QuitSubTask(int taskId, int subId) {
    sendMessage(CProtocol::MSG_DROP_SUB_TASK, Value::object({{"tid", taskId}, {"sid", subId}}));
}

/// Asks for the daily tasks.
inline void CToS_RequestDailyTask() {
    sendMessage(CProtocol::MSG_DAY_TASK_INFO);
}

/// Accepts a daily task.
inline void CToS_AcceptDailyTask(int type, int taskId) {
    sendMessage(CProtocol::MSG_ACCEPT_A_DAY_TASK, Value::object({{"type", type}, {"tid", taskId}}));
}

/// Takes the reward of a finished daily task.
inline void CToS_AcceptDailyTaskAward(int type, int taskId) {
    sendMessage(CProtocol::MSG_ACCEPT_DAY_TASK_REWARD, Value::object({{"type", type}, {"tid", taskId}}));
}

/// Refreshes the daily tasks of one type.
inline void CToS_FlushDailyTask(int type) {
    sendMessage(CProtocol::MSG_FLUSH_DAY_TYPE_TASK, Value::object({{"type", type}}));
}

/// Drops the accepted daily task of one type.
inline void CToS_DropDailyTask(int type) {
    sendMessage(CProtocol::MSG_DROP_DAY_TASK, Value::object({{"type", type}}));
}

/// Asks for the book that adds a daily-task attempt.
inline void CToS_RequestDTaskBook() {
    sendMessage(CProtocol::MSG_GET_DAY_TASK_ITEM);
}

/// Uses the book that adds a daily-task attempt.
inline void CToS_UseDTaskBook() {
    sendMessage(CProtocol::MSG_USE_DAY_TASK_ITEM);
}

/// Uses a refresh book on the daily tasks.
inline void CToS_RefreshDTask(int type) {
    sendMessage(CProtocol::MSG_USE_DAY_TASK_FLUSH_ITEM, Value::object({{"type", type}}));
}

/// Takes a chest, from 1, of the daily activity.
inline void CToS_GetFlushTaskReward(int chest) {
    sendMessage(CProtocol::MSG_GET_DAY_EVENT_REWARD, Value::object({{"idx", chest}}));
}

/// Asks for the achievement reward state.
inline void CToS_GetAchieveRewardInfo() {
    sendMessage(CProtocol::MSG_GET_ACHIEVE_REWARD);
}

/// Takes the achievement reward.
inline void CToS_GetAchieveReward() {
    sendMessage(CProtocol::MSG_TAKE_ACHIEVE_REWARD);
}

/// Sends nothing: the list of daily tasks holds their details already.
inline void CToS_RequestDailyDetail() {}

/// Tells the server that the guide has ended. Nothing sends it: the guide keeps its steps on the client alone.
inline void XSYDCompleteToServer() {
    sendMessage(CProtocol::MSG_FINISH_GUIDE);
}

} // namespace velbor::CToS
