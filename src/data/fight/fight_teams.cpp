/*
 * Loads the NPC teams from a spreadsheet and answers questions about a team's troops and rewards
 * by its id. `readTeam` makes one record of each row, and `handleEnemyInfo` looks up the troop
 * names at that moment, so names are not refreshed later. The queries return copies, which a
 * caller can change without touching the table.
 */
#include "data/fight/fight_teams.h"

#include "core/spreadsheet.h"
#include "core/text.h"
#include "data/heroes/army_data.h"
#include "data/records.h"

namespace velbor {
namespace {

/// The first cell names the team for whoever edits the sheet; the game reads neither it nor the cells after the second
/// item.
enum Column { note, team, enemies, copper, experience, firstItem, secondItem };

fightTeamInfo readTeam(const Spreadsheet::Row& row) {
    fightTeamInfo info;
    info.teamId = row.toInt(Column::team);
    info.handleEnemyInfo(row.text(Column::enemies));
    info.rewardTB = row.toInt(Column::copper);
    info.rewardExp = row.toInt(Column::experience);
    // A row may end before its item cells. One with five cells has its last index at the
    // experience, 4, and so gives no items.
    for (const int column : {Column::firstItem, Column::secondItem})
        if (column < row.size())
            info.rewardItem.push_back(row.toInt(column));
    return info;
}

} // namespace

void fightTeamInfo::handleEnemyInfo(const QString& text) {
    enemy.clear();
    const QStringList numbers = text.split(u',');
    // "51,2,3,52,1,4" has six parts and gives two enemies; five parts give none. Empty text splits
    // into one empty part, so it ends here too.
    if (numbers.size() % 3 != 0)
        return;
    for (qsizetype at = 0; at < numbers.size(); at += 3) {
        const int kind = toInt(numbers[at]);
        enemy.push_back({kind, ArmyData::get().getArmyName(kind), toInt(numbers[at + 1]), toInt(numbers[at + 2])});
    }
}

void FightTeams::processFightTeamInfo(const Spreadsheet& sheet) {
    allFightTeams = recordsOf(sheet, readTeam);
}

std::vector<TeamEnemy> FightTeams::getTeamInfo(int tid) const {
    const fightTeamInfo* info = findBy(allFightTeams, &fightTeamInfo::teamId, tid);
    return info ? info->enemy : std::vector<TeamEnemy>{};
}

std::vector<TeamReward> FightTeams::getTeamReward(int tid) const {
    const fightTeamInfo* info = findBy(allFightTeams, &fightTeamInfo::teamId, tid);
    if (!info)
        return {};
    // Copper and experience travel as items under reserved ids, and are listed even when the
    // amount is 0.
    std::vector<TeamReward> rewards{
        {TeamReward::copperId, info->rewardTB}, {TeamReward::experienceId, info->rewardExp}};
    for (const int itemId : info->rewardItem)
        rewards.push_back({itemId, 1});
    return rewards;
}

} // namespace velbor
