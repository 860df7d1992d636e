/*
 * Keeps the current rank and decides when the card should offer a promotion or point to the
 * tavern. Merit and level are checked against the record of the next rank. A promotion reply
 * updates the shared data, the map, this object's own rank and the card, so that the next check
 * starts from the new rank.
 */
#include "screens/main/role/rank_progress.h"

#include "contracts/guide.h"
#include "contracts/map.h"
#include "contracts/role_progress.h"
#include "data/records.h"
#include "data/role/role_data.h"
#include "data/xin_shou_yin_dao_data.h"
#include "shell/alert_show.h"
#include "shell/tell.h"
#include "widgets/game_comp_event.h"

namespace velbor {

using namespace ModuleDictionary;

namespace {

/// Each lets one more hero into the formation; at the first, the guide leads to the tavern.
constexpr std::array recruitingRanks{3, 5, 8, 11};

} // namespace

RankProgress::RankProgress(promptFunction& card, IGuide& guide)
    : card(card), guide(guide), junxian(RoleData::get().currentJunXian) {
    card.on(GameCompEvent::TSKUANG, [](const Event&) { hidejunxian(); });
}

void RankProgress::hidejunxian() {
    XinShouYinDaoData::get().isyd = false;
}

void RankProgress::shengjiJungong() {
    const auto& role = RoleData::get();
    // With no record for the following rank there is nothing to offer, and the card keeps its
    // present state.
    const RoleRankDes* rrd = role.getRankInfo(clampedSum(junxian, 1));
    if (!rrd)
        return;
    const bool isDue = role.currentZhanGong >= rrd->needZG && role.currentLevel >= rrd->needLvl;
    // The visibility is set here because `getPromotion` fills the card for a promotion without
    // showing it.
    card.setVisible(isDue);
    if (!isDue)
        return;
    card.getPromotion(promptFunction::promotion);
    if (!isModuleShowing(ROLEINFO))
        XinShouYinDaoData::get().isyd = true;
}

void RankProgress::updateJunxian(int rank) {
    junxian = rank;
    card.updateJx(rank);
    tell(SETARMY, &IRoleRank::updateJunxian, rank);
    // Rank 5 brings up the tavern card and rank 6 does not. Rank 3 also starts the guide's talk
    // when it comes through `LevelUpPlayerJunXian`.
    if (std::ranges::count(recruitingRanks, rank) > 0)
        card.getPromotion(promptFunction::tavernByRank);
}

void RankProgress::LevelUpPlayerJunXian(const Value& content) {
    const int rank = content["jx"].toInt();
    AlertShow::info(mainText("mainuimd10"));
    RoleData::get().currentJunXian = rank;
    tell(MAPLOADER, &IRoleRank::updateJunxian, rank);
    updateJunxian(rank);
    if (rank == recruitingRanks.front()) {
        tell(MAPLOADER, &IMapNpcs::closeNpcTalkWindow);
        guide.createNpcTalkWnd();
    }
}

} // namespace velbor
