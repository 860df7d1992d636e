#include "screens/main/gifts/reward_dialogs.h"

#include "data/challenges/arena_reward.h"
#include "net/requests/challenges.h"
#include "net/requests/group.h"

namespace velbor {
namespace {

/// How far the frame's border reaches in.
constexpr double edge = 18;

/// Size 15, drawn at 1.5 times.
constexpr int takeLabelSize = 22;

/// Beneath the figures, in the middle of their well.
QPointF takeAt(const Node& well) {
    return {well.x() + well.width() / 2 - 75, well.y() + well.height() + 6};
}

/// The reward dialog's own bands. Ranks 4 to 10 start 10000 lower than in the arena's tips, so rank 10 is offered
/// less merit than rank 11.
constexpr ArenaBand rewardBands[] = {
    {3, 100000, 10000}, {10, 61000, 1500}, {50, 59950, 450}, {100, 52300, 300}, {521, 27050, 50}};

} // namespace

// At their sizes a title plate would leave the figures no room; the poster's slogan names the reward.
ArenaRewardDialog::ArenaRewardDialog()
    : GiftWindow(
          {.size = drawnSize, .picture = "images/gifts/arena", .pictureAt = {edge, edge}, .hasCloseButton = false}) {
    const auto take = [this] {
        CToS::CToS_RequestArenaReward();
        close();
    };
    addButton("arenareward1", takeAt(well), take, true, takeLabelSize);
}

void ArenaRewardDialog::showInfo(int rank) {
    const qint64 merit = arenaMeritOf(rank, rewardBands);
    _rank.showRank(rank);
    // Between the caption and the reward.
    _rank.centreOn({well.width() / 2, 48.5});
    _rewardText.setText(mainText("arenareward2") + str(merit) + "\n" + mainText("arenareward3") + str(3 * merit));
}

GroupRewardDialog::GroupRewardDialog()
    : GiftWindow(
          {.size = drawnSize, .picture = "images/gifts/cityWar", .pictureAt = {edge, edge}, .hasCloseButton = false}) {
    const auto take = [this] {
        CToS::CToS_TaskGroupFightReward();
        close();
    };
    addButton("groupreward1", takeAt(well), take, true, takeLabelSize);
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
