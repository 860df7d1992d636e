/*
 * Turns rank numbers and table rows into pictures, stars, rewards and requirements. RankSummary
 * draws tier, stars and rewards, JunxianMessage adds the merit and level needs, and OneJunxian
 * builds a list row from its index alone. Ranks count from 1, and each five share a tier picture.
 */
#include "screens/heroes/role/rank_widgets.h"

#include "data/role/role_data.h"

namespace velbor {
namespace {

constexpr int ranksInTier = 5;
constexpr Rgb unmetColour = 0xC50101;

/// For a rank from 1 to the highest.
QString tierPicture(int rank) {
    // Ranks 1 to 5 divide to 0 and give 0310.png; rank 6 gives 0311.png.
    return "images/HeroMessage/031" + str((rank - 1) / ranksInTier) + ".png";
}

void showNeed(Label& label, int need, bool isMet) {
    label.setText(str(need) + (isMet ? QString{} : roleText("RoleInfoString10")));
    label.setStyle(theme::value.bold().coloured(isMet ? theme::white : unmetColour));
    // The deep red reads on the dark panel only with a light edge.
    label.setEffects(isMet ? Effects{} : Effects{.glow = {.colour = theme::paper, .radius = 2.5, .strength = 6}});
}

} // namespace

void RankSummary::showTier(int rank) {
    // Without the lower bound, rank 0 would get the first tier's picture, as -1 / 5 truncates to
    // 0.
    if (rank >= 1 && rank <= RoleTables::highestRank)
        tier.setSource(tierPicture(rank));
}

void RankSummary::showRank(const RoleRankDes* row) {
    if (row)
        showTier(row->rank);
    const int earned = row ? std::clamp(row->star, 0, stars.count()) : 0;
    for (int index = 0; index < stars.count(); ++index)
        stars[index].setVisible(index < earned);
    // Centres the visible stars: three take 99 of the 220, so the row starts at 60.5.
    stars.setX((boardWidth - earned * starPitch) / 2);
    _reward.showEach(
        row ? row->reward : QStringList{}, [](Label& line, const QString& reward) { line.setText(reward); });
}

JunxianMessage::JunxianMessage() {
    needs.add<Label>(
        "meritCaption", {.at = {14, 8}, .size = {80, 28}, .text = roleText("meritNeeded"), .style = theme::caption});
    needs.add<Label>(
        "levelCaption", {.at = {14, 38}, .size = {80, 28}, .text = roleText("levelNeeded"), .style = theme::caption});
}

void JunxianMessage::showRankInfo(int rank, bool hasMerit, bool hasLevel, bool isPlain) {
    const RoleRankDes* row = RoleData::get().getRankInfo(rank);
    summary.showRank(row);
    if (!row) {
        _jungong.setText({});
        _dengji.setText({});
        return;
    }
    showNeed(_jungong, row->needZG, hasMerit || isPlain);
    showNeed(_dengji, row->needLvl, hasLevel || isPlain);
}

OneJunxian::OneJunxian(int index) {
    const int rank = index + 1;
    setSize(size);
    setTaps(Taps::none);
    _guanxian.setSource(tierPicture(rank));
    // Within a tier the remainder runs 1, 2, 3, 4, 0, so rank 1 reads RoleInfoString6, rank 4
    // reads RoleInfoString9 and rank 5 reads RoleInfoString5.
    setXingji(roleText("RoleInfoString" + str(5 + rank % ranksInTier)));
}

void OneJunxian::setGlowing(bool glows) {
    plate.setSource(glows ? "row_selected" : "row");
    plate.setEffects(glows ? Effects{.glow = {.colour = theme::white, .radius = 6, .strength = 2}} : Effects{});
}

} // namespace velbor
