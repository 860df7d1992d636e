/*
 * Shows the day's activity points as a number, as stars and as five chests to claim. Each opening
 * unfolds the list and then calls updateShow, which reads the total once and passes it to the
 * stars and chests. Claiming only sends a request; a chest changes its look when updateShow next
 * runs.
 */
#include "screens/tasks/daily_flush_task.h"

#include "data/tasks/flush_task_data.h"
#include "net/requests/tasks.h"
#include "screens/tasks/task_guide.h"
#include "widgets/tips/copy_data.h"
#include "widgets/tips/tips.h"

namespace velbor {
namespace {

constexpr int firstChestItem = 17030;
// One threshold for each chest, indexed by number - 1.
constexpr int pointsNeeded[] = {10, 30, 50, 70, 100};
constexpr int pointsPerStar = 10;

} // namespace

ActivityChest::ActivityChest(int index) : Node({.size = {334, 68}}), number(index + 1) {
    // Item ids run on from the first chest: index 2 shows 17032, and its tip is material 6, as
    // number is 3.
    _image.ShowObject(firstChestItem + index, 0, 1);
    attachTextTip(_image, CopyData::getMaterial(3 + number));
}

void ActivityChest::showState(int totalPoints) {
    const bool isClaimed = FlushTaskData::get().isChestClaimed(number);
    const bool isReached = totalPoints >= pointsNeeded[number - 1];
    // Exactly one of the three is visible, and a claimed chest stays claimed whatever the total.
    _finish.setVisible(isClaimed);
    _getReward.setVisible(!isClaimed && isReached);
    _nofinish.setVisible(!isClaimed && !isReached);
}

void ActivityChest::getReward() const {
    CToS::CToS_GetFlushTaskReward(number);
    if (number == 1)
        pointGuideAt(GuideStep::dailyActivity, {782, -16});
}

DailyFlushTask::DailyFlushTask() {
    for (int index = 0; index < starCount; ++index) {
        emptyStars[index].setSource("images/icons/starEmpty");
        _status[index].setSource("images/icons/star");
    }
}

void DailyFlushTask::init() {
    open();
    pointGuideAt(GuideStep::dailyActivity, {695, 241});
}

void DailyFlushTask::open() {
    Dialog::open();
    _scrollss.Initstate();
    updateShow();
}

void DailyFlushTask::close() {
    Dialog::close();
    endGuideStep(GuideStep::dailyActivity);
}

void DailyFlushTask::updateShow() {
    const int total = FlushTaskData::get().getTotalActivity();
    // Whole stars only: 37 points light 3, and the line below the stars names the fourth.
    const int stars = total / pointsPerStar;
    _scrollss.refresh();
    _totalActivity.setText(str(total));
    for (int index = 0; index < starCount; ++index)
        _status[index].setVisible(index < stars);
    _tex.setText(text("DailyFlushTask_AS0") + str(stars + 1) + text("DailyFlushTask_AS1"));
    for (ActivityChest& chest : chests.all())
        chest.showState(total);
}

} // namespace velbor
