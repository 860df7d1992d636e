#include "screens/main/gifts/reward_dialogs.h"

#include "net/requests/challenges.h"
#include "net/requests/group.h"

namespace velbor {
namespace {

constexpr QSizeF dialogSize{580, 356};
constexpr QPointF takeAt{335, 284};

struct RankBand {
    int lastRank;
    int base;
    int lessPerRank;
};
constexpr RankBand rankBands[] = {
    {3, 100000, 10000}, {10, 61000, 1500}, {50, 59950, 450}, {100, 52300, 300}, {521, 27050, 50}};
constexpr int leastMerit = 1000;

} // namespace

int arenaMeritOf(int rank) {
    for (const RankBand& band : rankBands)
        if (rank <= band.lastRank)
            return band.base - band.lessPerRank * std::max(rank, 0);
    return leastMerit;
}

ArenaRewardDialog::ArenaRewardDialog() : GiftWindow({dialogSize, "jjjl", "images/gifts/arena", false}) {
    const auto take = [this] {
        CToS::CToS_RequestArenaReward();
        close();
    };
    addButton("arenareward1", takeAt, take, true);
}

void ArenaRewardDialog::showInfo(int rank) {
    const int merit = arenaMeritOf(rank);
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
