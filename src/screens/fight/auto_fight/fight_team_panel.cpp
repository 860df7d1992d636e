/*
 * Fills the panel from FightingData: one line for each enemy in a scrolling list, and the reward
 * items in a fixed row of slots. What an earlier team left is cleared first, so showTeam can be
 * called again for another team.
 */
#include "screens/fight/auto_fight/fight_team_panel.h"

#include "data/fight/fighting_data.h"
#include "data/game_const_data.h"
#include "data/heroes/army_data.h"
#include "widgets/tips/tips.h"

namespace velbor {
namespace {

class EnemyLine : public Node {
public:
    explicit EnemyLine(const TeamEnemy& enemy) {
        setSize({340, 34});
        add<HeadIcon>("head", {.size = {34, 34}}).showHead(ArmyData::get().getArmyPic(enemy.id));
        add<Label>("name", {.at = {44, 0},
                               .size = {296, 34},
                               .text = enemy.name + "( lv" + str(enemy.lvl) + " )" + "  *1 ",
                               .style = theme::body.coloured(GameConstData::heroColour(enemy.pj))});
    }
};

} // namespace

void FightTeamPanel::setUpSlot(wupin& slot, int /*index*/) {
    slot.setSize({72, 72});
    attachItemTip(slot);
}

void FightTeamPanel::showTeam(int teamId) {
    enemyList.content.removeChildren();
    for (const TeamEnemy& enemy : FightingData::get().getTeamInfo(teamId))
        enemyList.append<EnemyLine>("enemy", 2, enemy);

    const auto pay = FightingData::get().getTeamReward(teamId);
    for (int index = 0; index < rewards.count(); ++index) {
        // Cleared even when no reward follows: after a team with four rewards, one with two leaves
        // the last two slots empty. Rewards beyond the number of slots are not shown.
        rewards[index].destroy();
        if (index < std::ssize(pay))
            rewards[index].ShowObject(pay[index].itemId, index, pay[index].count, true);
    }
}

} // namespace velbor
