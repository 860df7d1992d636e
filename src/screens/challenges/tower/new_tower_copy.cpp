/*
 * Drives the climb from the buttons and a timer of one second. Each tick advances `climb`, and
 * showClimb() then redraws both views from it, so no widget holds state of its own.
 */
#include "screens/challenges/tower/new_tower_copy.h"

#include "net/requests/challenges.h"
#include "net/requests/fight.h"
#include "shell/alert_show.h"
#include "shell/sound.h"
#include "widgets/dialogs/common_dialog_manager.h"

namespace velbor {
namespace {

constexpr int attemptItem = 11030;

/// By slot: the path climbs from the left through slots 1, 2, 3 and 0.
constexpr QPointF landingPlaces[TowerClimb::slotCount] = {{664, 348}, {154, 498}, {324, 448}, {494, 398}};

QString attemptsText(int used) {
    return used == 0 ? "两次免费/一次道具" : used == 1 ? "一次免费/一次道具" : "0次免费/一次道具";
}

} // namespace

NewTowerCopy::NewTowerCopy() {
    for (int slot = 0; slot < landings.count(); ++slot)
        landings[slot].setPos(landingPlaces[slot]);
    formationBtn.onTap(CToS::CToS_RequestHeroFightInfo);
    showClimb();
}

void NewTowerCopy::quickBuy() {
    playEffect(AllGameSound::OPEN);
    CommonDialogManager::get().startQuickBuy(QuickBuyType::COPY_BOOK, attemptItem);
}

void NewTowerCopy::onStart() {
    // A refused start leaves the climb unchanged, so there is nothing to redraw.
    if (!climb.start())
        return AlertShow::info("没有挑战次数");
    // tick() stops the timer when a climb ends, so each new attempt has to set it going again.
    seconds.restart();
    showClimb();
}

void NewTowerCopy::onAbort() {
    // The request is looked at only when the next floor would begin. The timer therefore runs on,
    // and tick() stops it once the floor is finished.
    climb.requestStop();
    CToS::CToS_AbortTowerFight();
}

void NewTowerCopy::tick() {
    climb.passSecond();
    if (!climb.isRunning())
        seconds.stop();
    showClimb();
}

void NewTowerCopy::showClimb() {
    startView.setVisible(!climb.isRunning());
    attempts.setText(attemptsText(climb.attemptsUsed()));

    runView.setVisible(climb.isRunning());
    strip.showClimbed(climb.floorsClimbed());
    for (int slot = 0; slot < landings.count(); ++slot) {
        // An empty slot gives floor 0, which hides the landing, so its done mark does not matter.
        const int floor = climb.floorInSlot(slot);
        landings[slot].showFloor(floor, climb.isDone(floor));
    }
    countdown.setText(str(climb.countdown()));
    // The plate and the abort button take turns: the plate counts from 5 to 1, and the button
    // shows while the count is 0.
    countdownPlate.setVisible(climb.countdown() > 0);
    abortBtn.setVisible(climb.countdown() == 0);
}

} // namespace velbor
