#pragma once

#include "data/group/army_group_data.h"
#include "shell/bundle.h"

// What the army group's screens share apart from drawing.
namespace velbor {

inline constexpr Bundle groupText{"ArmyGroup"};
inline constexpr int topGroupLevel = 10;

/// The group's screens are laid out in points and drawn 1.6 times as large: the pixels of a text of that size.
constexpr int groupTextSize(int points) {
    return static_cast<int>(points * 1.6 + 0.5);
}

inline BasicInfo& ownGroup() {
    return ArmyGroupData::get().basicInfo;
}

bool isGroupLeader();
bool isApplicationPending();

/// "12/30": the members and the room for them at that level.
QString membersText(int members, int level);
/// From 100000 on, in whole ten-thousands.
QString constructionText(int construction);
/// Hours, minutes and seconds, each with its unit.
QString upgradeTimeText(int seconds);
/// The countdown bar's width in whole pixels, of `full` when nothing is left; 0 without a total.
int upgradeBarWidth(int left, int total, int full);

/// Moves a running upgrade on, and finishes it when no time is left. With none running it does nothing, so that the
/// countdown and a late speed-up cannot both raise the level.
void setUpgradeTimeLeft(BasicInfo& group, int seconds);

/// The text key of what keeps a role of that level from founding a group of that name; null when nothing does.
const char* foundingRefusal(const QString& name, int roleLevel);

/// Shows the notice of that key.
void showGroupNotice(const char* key);

} // namespace velbor
