#include "screens/main/gifts/reward_dialogs.h"

#include "data/challenges/arena_reward.h"
#include "net/requests/challenges.h"
#include "net/requests/group.h"

namespace velbor {
namespace {

constexpr QSizeF dialogSize{580, 356};
constexpr QPointF takeAt{335, 284};

/// The reward dialog's own bands. Ranks 4 to 10 start 10000 lower than in the arena's tips, so rank 10 is offered
/// less merit than rank 11.
constexpr ArenaBand rewardBands[] = {
    {3, 100000, 10000}, {10, 61000, 1500}, {50, 59950, 450}, {100, 52300, 300}, {521, 27050, 50}};

} // namespace

ArenaRewardDialog::ArenaRewardDialog() : GiftWindow({dialogSize, "jjjl", "images/gifts/arena", false}) {
    const auto take = [this] {
        CToS::CToS_RequestArenaReward();
        close();
    };
    addButton("arenareward1", takeAt, take, true);
}

void ArenaRewardDialog::showInfo(int rank) {
    const qint64 merit = arenaMeritOf(rank, rewardBands);
    _rank.showRank(rank);
    _rank.centreOn({410, 142});
    _rewardText.setText(mainText("arenareward2") + str(merit) + "\n" + mainText("arenareward3") + str(3 * merit));
}

GroupRewardDialog::GroupRewardDialog() : GiftWindow({dialogSize, "gcjl", "images/gifts/cityWar", false}) {
    const auto take = [this] {
        CToS::CToS_TaskGroupFightReward();
        close();
    };
    addButton("groupreward1", takeAt, take, true);
}

void GroupRewardDialog::showReward(int kill, int score) {
    const auto line = [score](const char* key, qint64 perPoint) -> QString {
        return mainText(key) + str(score * perPoint);
    };
    _kill.setText(str(kill));
    _reward.setText(
        QStringList{line("groupreward2", 1000), line("groupreward3", 5000), line("groupreward4", 10)}.join('\n'));
}

} // namespace velbor
