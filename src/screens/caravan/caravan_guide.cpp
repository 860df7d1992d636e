/*
 * Moves the main screen's arrow through a first caravan run as the views report each step. Two
 * shared values drive it: xsPromptStep tells whether this guide is running, and jiaoyiStep holds
 * the progress from notBegun through traded to collected. The progress is written on only while
 * the guide runs, and goes back to notBegun when the guide completes.
 */
#include "screens/caravan/caravan_guide.h"

#include "contracts/guide.h"
#include "data/caravan/transport_data.h"
#include "data/xin_shou_yin_dao_data.h"
#include "shell/tell.h"

namespace velbor::CaravanGuide {
namespace {

using ModuleDictionary::MAINUI;

enum Progress { notBegun = 0, traded = 1, collected = 2 };

int& progress() {
    return SetUserNote::get().jiaoyiStep;
}

void showArrow(bool shown) {
    if (auto* guide = getDataByName<IGuide>(MAINUI))
        guide->showMCVisible(shown);
}

void pointAt(double x, double y, bool shown = true) {
    // A main screen that isn't loaded gives null, and then the arrow is simply not moved.
    if (auto* guide = getDataByName<IGuide>(MAINUI); guide && isRunning()) {
        guide->setXSMCSize(x, y);
        guide->showMCVisible(shown);
    }
}

// Once a trade is made the arrow still moves but stays hidden, so going through the same controls
// again doesn't prompt for a second trade.
void pointUnlessTraded(double x, double y) {
    pointAt(x, y, progress() != traded);
}

void stop() {
    showArrow(false);
    XinShouYinDaoData::get().xsPromptStep = GuideStep::none;
}

} // namespace

bool isRunning() {
    return XinShouYinDaoData::get().xsPromptStep == GuideStep::caravan;
}

void screenCreated() {
    pointUnlessTraded(461, 68);
    if (isRunning())
        tell(MAINUI, &IGuide::setChildrenIndexFun);
}

void slotListToggled() {
    pointUnlessTraded(565, 141);
}

void startCityPicked() {
    pointUnlessTraded(755, 138);
}

void destinationsShown() {
    pointUnlessTraded(735, 263);
}

void destinationPicked() {
    pointUnlessTraded(345, 525);
}

void tradeConfirmed() {
    pointAt(633, 76);
    if (isRunning())
        progress() = traded;
}

void slotListReopened() {
    if (progress() != traded)
        return;
    // The arrow comes back to the first row's collect button, or to its speed-up lamp.
    if (SetUserNote::get().jiaoyiLingQu == 1)
        pointAt(669, 75);
    else
        pointAt(633, 76);
}

void speedUpOffered() {
    showArrow(false);
}

void incomeCollected() {
    pointAt(875, 550);
    if (isRunning())
        progress() = collected;
}

void endIfComplete() {
    if (progress() != collected)
        return;
    // Only completion resets the progress; end stops the guide and leaves the progress as it
    // stands.
    progress() = notBegun;
    stop();
}

void end() {
    if (isRunning())
        stop();
}

} // namespace velbor::CaravanGuide
