#include "screens/fight/result/fight_score_ui_com.h"

#include "contracts/main_screen.h"
#include "data/fight/fighting_data.h"
#include "data/role/role_data.h"
#include "shell/tell.h"
#include "widgets/tips/copy_data.h"
#include "widgets/tips/tips.h"

namespace velbor {
namespace {

constexpr int meritId = 19903;
constexpr double fullScore = 50;
constexpr int largestTotal = 999;

/// The picture of an outcome; "" for one that is unknown.
QString titleOf(int result) {
    const QHash<int, QString> titles{
        {2, "images/score/3702.png"}, {3, "images/score/3703.png"}, {4, "images/score/3722.png"}};
    return titles.value(result);
}

/// What the slots show, in their order.
std::vector<TeamReward> rewardsOf(const FightingData& fight) {
    std::vector<TeamReward> rewards;
    for (const int itemId : fight.awardItems)
        rewards.push_back({itemId, 1});
    if (fight.awardTB > 0)
        rewards.push_back({TeamReward::copperId, fight.awardTB});
    if (fight.ArenaFight == 1) {
        const bool won = fight.fightResult == FightingData::RESULT_VICTORY;
        rewards.resize(std::max<std::size_t>(rewards.size(), 2));
        rewards[0] = {TeamReward::copperId, won ? 5000 : 2000};
        rewards[1] = {meritId, won ? 500 : 200};
    }
    return rewards;
}

/// A score above full runs on past the bar's frame, without a cap.
void stretch(Picture& bar, int score, double fullWidth) {
    bar.setSize({std::max(score / fullScore * fullWidth, 0.0), 10});
    bar.setVisible(score > 0);
}

} // namespace

FightScoreUICom::FightScoreUICom() {
    place(Options{.at = {165, -30}, .size = {558, 425}, .scale = 1.6, .visible = false});
    setModal(true);
    addScoreFrames();
    attachTextTip(_rePlay, [] { return CopyData::otherInfo(0); });
}

void FightScoreUICom::addScoreFrames() {
    for (const auto& [caption, y] : {std::pair{"attackScore", 96.0}, {"defenseScore", 118.0}}) {
        scoreFrames.add<Label>(
            caption, {.at = {48, y}, .size = {62, 16}, .text = text(caption), .style = theme::caption.sized(13)});
        scoreFrames.add<Picture>("frame", {.at = {115, y}, .source = "images/score/3704.png"});
        scoreFrames.add<Picture>("arrow", {.at = {306, y}, .source = "images/score/3711.png"});
    }
    // Over the bars, which a score far above full runs under it.
    add<Picture>("total", {.at = {346, 92}, .source = "images/score/3712.png"});
}

void FightScoreUICom::showInfo() {
    if (!std::exchange(isSetUp, true))
        timeID.start();
    showAwardItem();
    showScore(FightingData::get().attackScore, FightingData::get().defenseScore);
    showOutcome();
    heroEx();
}

void FightScoreUICom::showAwardItem() {
    const auto rewards = rewardsOf(FightingData::get());
    _reward.showEach(
        rewards, [](RewardSlot& slot, const TeamReward& reward) { slot.showItem(reward.itemId, reward.count); });
    noReward.setVisible(rewards.empty());
    FightingData::get().ArenaFight = 0;
}

void FightScoreUICom::showScore(int attack, int defence) {
    stretch(_atscore, attack, 174);
    stretch(_descore, defence, 175);
    const int total = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{attack} + defence, 0, largestTotal));
    const int digits[] = {total / 100, total / 10 % 10, total % 10};
    for (int index = 0; index < std::ssize(digits); ++index)
        if (Clip* digit = _fightscore.child("num" + str(index))) {
            digit->gotoAndStop(digits[index] + 1);
            digit->setVisible(index > 0 || digits[index] > 0);
        }
}

void FightScoreUICom::showOutcome() {
    auto& fight = FightingData::get();
    _title.setSource(titleOf(fight.fightResult));
    if (_title.source().isEmpty())
        return _hero1.hide();

    const bool won = fight.fightResult == FightingData::RESULT_VICTORY;
    _hero1.setRoleMessage(fight.roleImg, RoleData::get().name, won ? fight.heroExp : 0);
    // A defeat from the arena's log is not the player's to learn from.
    if (!won && std::exchange(fight.LinkFight, 0) == 0)
        tell(ModuleDictionary::MAINUI, &IMainEffects::showPromption);
}

void FightScoreUICom::heroEx() {
    const auto& fight = FightingData::get();
    unitLines.showEach(fight.attackHeros,
        [&](HeroEx& line, const AttackHero& hero) { line.setHeroMessage(hero.shape, hero.name, fight.heroExp); });
    _hint.setVisible(fight.attackHeros.empty());
}

void FightScoreUICom::rePlay() {
    hide();
    replayChosen.dispatch();
}

void FightScoreUICom::close() {
    timeID.stop();
    hide();
    FightingData::get().expectFight(FightingData::Origin::ordinary);
    closeChosen.dispatch();
}

void FightScoreUICom::changeWidth() {
    _sureBtn.setSize({119, _sureBtn.height()});
}

} // namespace velbor
