#include "stage/controls/bar.h"

namespace velbor {

Bar::Bar(const Options& options)
    : track(add<Picture>("track", {.size = options.size, .source = options.track})),
      fill(window.add<Picture>("fill", {.size = options.size, .source = options.skin})),
      caption(add<Label>("label", {.size = options.size, .style = options.style, .align = Align::centre})) {
    place(options);
    // The fill is uncovered, not stretched, so that it is baked only once.
    window.setClipsChildren(true);
    setValue(0);
}

void Bar::setValue(double current, double maximum) {
    share = maximum > 0 && current > 0 ? std::min(current / maximum, 1.0) : 0;
    window.setSize({width() * share, height()});
    window.setVisible(share > 0);
}

void Bar::setFilledWidth(double pixels) {
    const double shown = std::clamp(pixels, 0.0, width());
    setValue(shown, width());
    window.setSize({shown, height()});
}

} // namespace velbor
