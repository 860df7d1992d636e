/*
 * Fills the five progress tables from their sheets and answers questions about them. Each process
 * method replaces its whole table, so a pointer from an earlier rank lookup must not be kept
 * across a reload. The lookups scan the rows in sheet order, except for the hidden NPCs, which are
 * put in the order of their tasks.
 */
#include "data/role/role_tables.h"

#include "data/records.h"
#include "shell/bundle.h"

namespace velbor {
namespace {

using Row = Spreadsheet::Row;

constexpr int ranksPerTitle = 5;

RoleRankDes rankOf(const Row& row) {
    RoleRankDes rank{row.toInt(0), row.text(1), row.toInt(2), row.toInt(3), row.toInt(4)};
    // Every column from the sixth on is a reward, so rows may differ in length.
    for (int column = 5; column < row.size(); ++column)
        rank.reward.append(row.text(column));
    return rank;
}

/// "4,2,4,1" is spot 2 and spot 1 of map 4.
std::vector<MapPos> placesOf(const QStringList& numbers) {
    std::vector<MapPos> places;
    // Stops before a number without a partner: "4,2,7" gives only spot 2 of map 4.
    for (qsizetype i = 0; i + 1 < numbers.size(); i += 2)
        places.push_back({toInt(numbers[i]), toInt(numbers[i + 1])});
    return places;
}

} // namespace

void RoleTables::processAchieveInfo(const Spreadsheet& sheet) {
    allAchieveData = recordsOf(sheet, [](const Row& row) {
        return RoleAchievement{row.toInt(0), row.text(1), row.text(2), row.text(3), row.toInt(4)};
    });
}

void RoleTables::processRankInfo(const Spreadsheet& sheet) {
    allRankData = recordsOf(sheet, rankOf);
}

void RoleTables::processNpcTalkInfo(const Spreadsheet& sheet) {
    allNpcTalkData = recordsOf(sheet, [](const Row& row) {
        return NpcTalkDes{row.text(0), recordsOf(row.list(1), toInt)};
    });
}

void RoleTables::processSeekLoadInfo(const Spreadsheet& sheet) {
    allSeekLoadData = recordsOf(sheet, [](const Row& row) {
        // `value` gives an empty string for a missing part, where indexing would read past the end
        // of the list.
        const QStringList target = row.list(0);
        return SeekLoad{{toInt(target.value(0)), toInt(target.value(1))}, row.toInt(1)};
    });
}

void RoleTables::processHideNpcInfo(const Spreadsheet& sheet) {
    allHideNpcData = recordsOf(sheet, [](const Row& row) { return HideNpc{row.toInt(0), placesOf(row.list(1))}; });
}

// Adds with a clamp at each step, so that large numbers in the sheet cannot overflow the sum.
int RoleTables::getAllPrestige() const {
    int sum = 0;
    for (const auto& achievement : allAchieveData)
        sum = clampedSum(sum, achievement.prestige);
    return sum;
}

const RoleRankDes* RoleTables::getRankInfo(int rank) const {
    // Rank 45 is looked up as 40. Only the upper end is limited; a rank below the sheet's lowest
    // finds nothing.
    return findBy(allRankData, &RoleRankDes::rank, std::min(rank, highestRank));
}

QString RoleTables::getNpcTalkInfo(int npcId) const {
    for (const auto& line : allNpcTalkData)
        if (std::ranges::count(line.arr, npcId) > 0)
            return line.des;
    return {};
}

std::optional<MapPos> RoleTables::getSeekLoadInfo(int talkId) const {
    const SeekLoad* route = findBy(allSeekLoadData, &SeekLoad::id, talkId);
    return route ? std::optional{route->arr} : std::nullopt;
}

std::vector<MapPos> RoleTables::getHideNpcInfo(int taskId) const {
    auto rows = allHideNpcData;
    // Sorts a copy, which leaves the table in sheet order. The stable sort keeps rows of the same
    // task in that order too.
    std::ranges::stable_sort(rows, {}, &HideNpc::Taskid);
    std::vector<MapPos> places;
    for (const auto& row : rows)
        if (row.Taskid >= 0 && row.Taskid <= taskId)
            places.insert(places.end(), row.arr.begin(), row.arr.end());
    return places;
}

QStringList RoleTables::junxianList() {
    QStringList titles;
    // 40 ranks at 5 to a title give the keys DataRole0 to DataRole7.
    for (int i = 0; i < highestRank / ranksPerTitle; ++i)
        titles.append(Bundle{"data"}("DataRole" + str(i)));
    return titles;
}

QString RoleTables::getPlayJunXian(int rank) {
    // Ranks 1 to 5 give index 0, rank 6 gives 1 and rank 40 gives 7. Rank 41 gives 8, past the
    // end, hence "". Rank 0 also gets the first title, because -1 / 5 rounds to 0.
    return junxianList().value((qsizetype{rank} - 1) / ranksPerTitle);
}

} // namespace velbor
