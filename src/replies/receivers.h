#pragma once

#include "replies/reply_table.h"
#include "shell/bundle.h"

// The receivers, one a feature. Each stores what a reply says before it looks for a screen: what is stored waits for
// the screen, while a call to a screen that is not loaded is lost.
namespace velbor {

inline constexpr Bundle netText{"moduleNet"};

void addNetLogging(const ReplyTable& table);
void addNetMainUI(const ReplyTable& table);
void addNetTips(const ReplyTable& table);
void addNetLandingBag(const ReplyTable& table);
void addNetHeroMSG(const ReplyTable& table);
/// Hero training.
void addNetHeroXunLian(const ReplyTable& table);
void addNetFighting(const ReplyTable& table);
void addNetHeroCopy(const ReplyTable& table);
void addNetWorkshop(const ReplyTable& table);
/// Quick buys and speed-ups.
void addNetCharge(const ReplyTable& table);
void addNetMapLoader(const ReplyTable& table);
void addNetFriend(const ReplyTable& table);
void addNetMail(const ReplyTable& table);
void addNetTeam(const ReplyTable& table);
void addNetGroup(const ReplyTable& table);
/// Caravan trade.
void addNetTransport(const ReplyTable& table);
void addNetTask(const ReplyTable& table);

} // namespace velbor
