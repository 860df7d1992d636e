/*
 * Fills the result window from the shared `FightingData`: first the rewards, then the scores, the
 * outcome and the units' experience. Showing it also changes that data: `ArenaFight` is cleared
 * once the rewards are worked out, and `LinkFight` once a known result other than a victory is
 * shown. Replay and close both hide the window before they dispatch their signal, and the owner
 * decides what follows.
 */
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

/// What the slots show, in their order.
std::vector<TeamReward> rewardsOf(const FightingData& fight) {
    std::vector<TeamReward> rewards;
    for (const int itemId : fight.awardItems)
        rewards.push_back({itemId, 1});
    if (fight.awardTB > 0)
        rewards.push_back({TeamReward::copperId, fight.awardTB});
    if (fight.ArenaFight == 1) {
        const bool won = fight.fightResult == FightingData::RESULT_VICTORY;
        // Arena rewards are fixed and overwrite the first two slots, so the list is first padded
        // to two entries. A third entry, if there is one, is kept.
        rewards.resize(std::max<std::size_t>(rewards.size(), 2));
        rewards[0] = {TeamReward::copperId, won ? 5000 : 2000};
        rewards[1] = {meritId, won ? 500 : 200};
    }
    return rewards;
}

/// A score of full or above fills the bar, which stops at the end of its frame.
void stretch(Picture& bar, int score, double fullWidth) {
    // A score of 25 is half of the full 50, so a bar with a full width of 174 becomes 87 wide.
    bar.setSize({std::clamp(score / fullScore, 0.0, 1.0) * fullWidth, 10});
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
    // The badge of the total, beside the bars.
    add<Picture>("total", {.at = {346, 92}, .source = "images/score/3712.png"});
}

void FightScoreUICom::showInfo() {
    // `isSetUp` stays true for good, so later showings do not start the timer again.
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
    // Cleared only after `rewardsOf` has read it; otherwise the next showing would hand out arena
    // rewards again.
    FightingData::get().ArenaFight = 0;
}

void FightScoreUICom::showScore(int attack, int defence) {
    stretch(_atscore, attack, 174);
    stretch(_descore, defence, 175);
    // Added in 64 bits, since two large scores could overflow an int, and then held to what three
    // digits can show.
    const int total = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{attack} + defence, 0, largestTotal));
    const int digits[] = {total / 100, total / 10 % 10, total % 10};
    for (int index = 0; index < std::ssize(digits); ++index)
        if (Clip* digit = _fightscore.child("num" + str(index))) {
            // The frames count from 1, so digit 0 is on frame 1. Only a zero in the hundreds is
            // hidden: 87 shows as 87, but 5 shows as 05.
            digit->gotoAndStop(digits[index] + 1);
            digit->setVisible(index > 0 || digits[index] > 0);
        }
}

void FightScoreUICom::showOutcome() {
    auto& fight = FightingData::get();
    // Results 2, 3 and 4 give 0, 1 and 2, the index into both the titles and `outcomes`. Any other
    // result falls outside that range and matches no title.
    const int shown = fight.fightResult - FightingData::RESULT_VICTORY;
    const bool isKnown = shown >= 0 && shown < _title.count();
    for (int index = 0; index < _title.count(); ++index)
        _title[index].setVisible(index == shown);
    squad.setSource(isKnown ? outcomes[shown].squad : "");
    squad.setVisible(isKnown);
    // An outcome that is none of the three shows nothing of the fight before.
    if (!isKnown)
        return _hero1.hide();

    // Result 4 is not a victory either, so the role's line shows 0 experience for it, as for
    // result 3.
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
    // The hint takes the place of the unit lines, so it may show only when there are none.
    _hint.setVisible(fight.attackHeros.empty());
}

void FightScoreUICom::rePlay() {
    hide();
    replayChosen.dispatch();
}

void FightScoreUICom::close() {
    timeID.stop();
    hide();
    // Done before the signal, so that whoever handles the closing already finds the origin set
    // back to ordinary.
    FightingData::get().expectFight(FightingData::Origin::ordinary);
    closeChosen.dispatch();
}

void FightScoreUICom::changeWidth() {
    // Runs once, a second after the first showing, and narrows the button from 120 to 119. Closing
    // the window sooner stops the timer; choosing the replay does not.
    _sureBtn.setSize({119, _sureBtn.height()});
}

} // namespace velbor
