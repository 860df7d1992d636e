/*
 * Runs the promotion panel: the list of ranks, the cards of the current and the next rank, and the
 * promote button. The owner calls up and then updateRankInfo, which redraws the panel from
 * RoleData. promote sends the request and clears the glow; the new rank appears once the owner
 * repeats those two calls.
 */
#include "screens/heroes/role/update_junxian.h"

#include "data/records.h"
#include "data/role/role_data.h"
#include "net/requests/role.h"

namespace velbor {

UpdateJunxian::UpdateJunxian() : jx(RoleData::get().currentJunXian) {
    _con.setClipsChildren(true);
    nowjunxian.setHeading(roleText("currentRank"));
    nextjunxian.setHeading(roleText("nextRank"));
    hide();
}

void UpdateJunxian::updateRankInfo() {
    const auto& role = RoleData::get();
    const int rank = std::clamp(role.currentJunXian, 0, RoleTables::highestRank);
    const bool isHighest = rank == RoleTables::highestRank;
    for (int index = 0; index < _xian.count(); ++index)
        _xian[index].setReached(index < rank);
    // The glow of an earlier rank stays until a promotion is asked for or the panel closes.
    if (!isHighest)
        _xian[rank].setGlowing(true);
    // Puts the current rank's row at the top with the next one under it: rank 5 moves the list up
    // by 4 * 45 = 180. The upper bound keeps the last eight rows filling the view.
    _xian.setY(-std::clamp(rank - 1, 0, _xian.count() - rowsInView) * OneJunxian::pitch);

    // Without a row for the next rank both checks are false, which disables the button.
    const RoleRankDes* rrd = role.getRankInfo(clampedSum(jx, 1));
    const bool hasMerit = rrd && role.currentZhanGong >= rrd->needZG;
    const bool hasLevel = rrd && role.currentLevel >= rrd->needLvl;
    nowjunxian.showRankInfo(rank, true, true, true);
    nextjunxian.showRankInfo(rank + 1, hasMerit, hasLevel, isHighest);
    _shengji.setEnabled(hasMerit && hasLevel);
    _shengji.setVisible(!isHighest);
}

void UpdateJunxian::close() {
    hide();
    clearGlow();
}

void UpdateJunxian::promote() {
    // The request carries the rank held now, not the one asked for.
    CToS::CToS_SendPlayJunXian(RoleData::get().currentJunXian);
    clearGlow();
}

void UpdateJunxian::clearGlow() {
    for (int row = 0; row < _xian.count(); ++row)
        _xian[row].setGlowing(false);
}

} // namespace velbor
