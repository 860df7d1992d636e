/*
 * Declares a panel with a list of enemies above a row of reward slots, both filled by one call to
 * showTeam.
 */
#pragma once

#include "shell/bundle.h"
#include "stage/controls/scroll_area.h"
#include "stage/row.h"
#include "widgets/wupin.h"

namespace velbor {

/// Shows the troops of an NPC's fight team, and what beating them pays.
class FightTeamPanel : public Node {
public:
    void showTeam(int teamId);

private:
    // Static, so that it can be handed to the row as a plain function for each slot.
    static void setUpSlot(wupin& slot, int index);

    Bundle text{"AutoFightDialog"};
    Label& enemiesHeading = add<Label>("enemiesHeading", {.text = text("enemies"), .style = theme::heading});
    Picture& well = add<Picture>("well", {.at = {0, 30}, .size = {380, 192}, .source = "panel"});
    ScrollArea& enemyList = add<ScrollArea>("enemyList", {.at = {10, 36}, .size = {364, 180}});
    Label& rewardsHeading =
        add<Label>("rewardsHeading", {.at = {0, 230}, .text = text("rewards"), .style = theme::heading});
    // Slots 72 wide at a pitch of 97 leave gaps of 25, and the fourth ends at 8 + 291 + 72 = 371,
    // within the well's width of 380.
    Row<wupin>& rewards = add<Row<wupin>>("reward", {.at = {8, 260}, .count = 4, .pitch = 97, .each = setUpSlot});
};

} // namespace velbor
