#include "app/game_loading_bar.h"

#include "shell/bundle.h"
#include "stage/stage.h"

namespace velbor {
namespace {

constexpr Bundle text{"common"};
// In the bar's own, scaled, grid.
constexpr QPointF captionOfSmallBar{580, 380};
constexpr QPointF captionOfLargeBar{555, 428};

} // namespace

GameLoadingBar::GameLoadingBar() : Node({.size = {Stage::width / across, Stage::height / down}}) {
    setStretch(across, down);
    onStage.setStretch(1 / across, 1 / down);
    load1.stop();
    enterInitStage();
}

void GameLoadingBar::CurrentLoadingData(double progress, const QString& name) {
    const int percent = std::clamp(truncated(progress * 100), 0, 100);
    load->gotoAndStop(percent);
    _numValue.setText(name + text("gameloadbar2") + str(percent) + "%");
}

void GameLoadingBar::reset() {
    _numValue.setText(text("gameloadbar1"));
}

void GameLoadingBar::showLoadingBg(bool flag) {
    if (isInitStage)
        return;
    (flag ? load0 : load1).gotoAndStop(1);
    load = flag ? &load1 : &load0;
    load0.setVisible(!flag);
    load1.setVisible(flag);
    _numValue.setPos(flag ? captionOfLargeBar : captionOfSmallBar);
}

void GameLoadingBar::enterInitStage() {
    isInitStage = false;
    showLoadingBg(true);
    // Until the stage ends both bars stand, the first behind the second; the second is the one that moves.
    load0.setVisible(true);
    isInitStage = true;
}

} // namespace velbor
