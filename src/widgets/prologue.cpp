/*
 * Plays a story over the whole stage and goes when its button is tapped. The constructor leaves it
 * transparent with a deaf button, so nothing is seen until initPlay starts the fade and the lines
 * together. The button listens once the fade is done, without waiting for the last line.
 */
#include "widgets/prologue.h"

#include "shell/bundle.h"
#include "stage/stage.h"
#include "stage/tween.h"

namespace velbor {
namespace {

constexpr Bundle text{"RoleSelection"};
constexpr Millis fadeTime = 800ms;
constexpr Millis timeToReadALine = 1400ms;

} // namespace

VelborXuYan::VelborXuYan(const Options& options)
    : Node({.at = options.at, .size = Stage::bounds.size(), .scale = options.scale}),
      _btn(onStage.add<Button>("_btn", {.at = {505, 560},
                                           .label = text("PrologueStart"),
                                           .skin = "startBtn",
                                           .style = theme::button.sized(28),
                                           .onTap = [this] { fadeOut(); }})) {
    // At (100, 50) and scale 2, onStage sits at (-50, -25) with scale 0.5, so its point x lands on
    // 100 + 2 * (-50 + 0.5x) = x.
    onStage.setPos(-options.at / options.scale);
    onStage.setScale(1 / options.scale);
    bgimg.add<Clip>("VelborXuYanMC", builtinClip("VelborXuYanMC"));
    setTaps(Taps::solid);
    _btn.setTaps(Taps::none);
    setOpacity(0);
}

void VelborXuYan::initPlay() {
    fadeIn();
    tellStory();
}

void VelborXuYan::fadeIn() {
    tween(*this, {.duration = fadeTime, .alpha = 1, .onComplete = [this] { _btn.setTaps(Taps::listening); }});
}

void VelborXuYan::tellStory() {
    for (int index = 0; const QString& words : text("PrologueStory").split(u'\n')) {
        auto& line = bgimg.add<Label>("line" + str(index), {.at = {Stage::width / 2.0, 56.0 + 46 * index},
                                                               .text = words,
                                                               .style = theme::title.sized(28),
                                                               .align = Align::centre});
        line.setOpacity(0);
        tween(line, {.duration = fadeTime, .delay = index++ * timeToReadALine, .alpha = 1});
    }
}

void VelborXuYan::fadeOut() {
    // Silenced before the fade, so a second tap cannot start another and send DELETED twice.
    _btn.setTaps(Taps::none);
    tween(*this, {.duration = fadeTime, .alpha = 0, .onComplete = [this] {
                      dispatch({.type = DELETED});
                      remove();
                  }});
}

} // namespace velbor
