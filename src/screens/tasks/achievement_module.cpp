/*
 * Lists the story achievements up to the first unfinished one, adds up their prestige and offers
 * the reward of the highest tier reached. Opening asks the server for the reward's state and
 * builds the list from local role and task data without waiting. The answer to that request and
 * the answer to a claim arrive as the same message, and isClaiming tells them apart.
 */
#include "screens/tasks/achievement_module.h"

#include "data/role/role_data.h"
#include "data/tasks/task_data.h"
#include "net/requests/tasks.h"
#include "screens/tasks/task_guide.h"
#include "shell/alert_show.h"
#include "shell/sound.h"

namespace velbor {
namespace {

// Ascending thresholds, matched by position with achieveReward: both need the same number of
// entries.
constexpr int achieveLevel[] = {100, 1000, 3000, 10000};
const RewardItems achieveReward[] = {
    {{17051, 1}},
    {{17051, 2}, {17020, 1}},
    {{17051, 3}, {17020, 2}, {14050, 1}},
    {{17051, 4}, {17020, 3}, {14050, 2}},
};

} // namespace

void OneAchievement::setShow(
    const QString& name, int prestige, bool finished, const QString& location, const QString& des) {
    _name.setText(name);
    _prestige.setText(str(prestige));
    _location.setText(location);
    _des.setText(des);
    stamp.setVisible(finished);
    plate.setSource(finished ? "card" : "panel");
    show();
}

AchievementModule::AchievementModule() {
    onMessage(*this, CProtocol::MSG_GET_ACHIEVE_REWARD, [this](const Value& content) { showRewardState(content); });
    // These items stand until a tier is reached, when showTier replaces them.
    showRewards(slots, {{17051}, {17020}, {14050}});
    _lvlIndex0.setSelected(true);
    _lvlIndex0.onTap([] { playEffect(AllGameSound::SELECT); });
}

void AchievementModule::open() {
    CToS::CToS_GetAchieveRewardInfo();
    Dialog::open();
    buildList();
}

void AchievementModule::close() {
    Dialog::close();
    endGuideStep(GuideStep::achievements);
}

void AchievementModule::buildList() {
    const auto& role = RoleData::get();
    int finished = 0;
    qint64 total = 0;
    _scrollss.content.removeChildren();
    for (const RoleAchievement& deed : role.allAchieveData) {
        // A deed counts as finished once the current main task has reached its level, equality
        // included.
        const bool isFinished = deed.level <= TaskData::get().currBigTaskId;
        _scrollss.append<OneAchievement>("achievement" + str(finished), 2)
            .setShow(deed.name, deed.prestige, isFinished, deed.location, deed.des);
        // What comes after the next one stays a secret.
        if (!isFinished)
            break;
        ++finished;
        total += deed.prestige;
    }

    const int all = role.getAllPrestige();
    _per0.setText(str(finished) + "/" + str(role.allAchieveData.size()));
    _total.setText(str(total));
    // The sum is 64-bit, so multiplying by 100 first does not overflow an int. 250 of 1000 gives
    // 25%, fractions are cut off, and a zero sum shows 0% instead of dividing by it.
    _per1.setText(str(all > 0 ? 100 * total / all : 0) + "%");
    _item.setValue(static_cast<double>(total), all);
    showTier(total);
}

void AchievementModule::showTier(qint64 total) {
    // Counts the thresholds met. A total of 1000 meets 100 and 1000, so reached is 2 and the
    // reward is entry 1.
    const auto reached = std::ranges::count_if(achieveLevel, [total](int threshold) { return threshold <= total; });
    ach.setVisible(reached == 0);
    _reward.setVisible(reached > 0);
    if (reached > 0)
        showRewards(slots, achieveReward[reached - 1]);
}

void AchievementModule::claim() {
    CToS::CToS_GetAchieveReward();
    isClaiming = true;
}

void AchievementModule::showRewardState(const Value& alreadyGetReward) {
    const bool isTaken = alreadyGetReward == 1;
    // The flag is cleared by whichever answer comes first, so one claim is announced at most once.
    if (std::exchange(isClaiming, false) && isTaken)
        AlertShow::info(text("AchievementSucceed"));
    _reward.setLabel(text(isTaken ? "AchievementGet" : "Achievement5"));
    _reward.setEnabled(!isTaken);
}

} // namespace velbor
