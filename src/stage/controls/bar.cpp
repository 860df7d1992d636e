#include "stage/controls/bar.h"

namespace velbor {

Bar::Bar(const Options& options)
    : overrun(options.overrun),
      track(add<Picture>("track", {.size = options.size, .source = options.track})),
      fill(window.add<Picture>("fill", {.size = options.size, .source = options.skin})),
      caption(add<Label>("label", {.size = options.size, .style = options.style, .align = Align::centre})) {
    place(options);
    // The fill is uncovered, not stretched, so that it is baked only once; only a share past full stretches it.
    window.setClipsChildren(true);
    setValue(0);
}

void Bar::setValue(double current, double maximum) {
    const double most = width() > 0 ? 1 + overrun / width() : 1;
    share = maximum > 0 && current > 0 ? std::min(current / maximum, most) : 0;
    window.setSize({width() * share, height()});
    if (overrun > 0)
        fill.setSize({width() * std::max(share, 1.0), height()});
    window.setVisible(share > 0);
}

void Bar::setFilledWidth(double pixels) {
    const double shown = std::clamp(pixels, 0.0, width());
    setValue(shown, width());
    window.setSize({shown, height()});
}

} // namespace velbor
