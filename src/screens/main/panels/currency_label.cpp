/*
 * Counts frames from the start of a flash and derives the label's colour from that count.
 */
#include "screens/main/panels/currency_label.h"

namespace velbor {
namespace {

constexpr Rgb riseColour = 0x18FD00;
constexpr Rgb fallColour = 0xFF0000;
constexpr int flashFrames = 30;

} // namespace

CurrencyLabel::CurrencyLabel(const Options& options) : Label(options) {
    setStyle(theme::value);
}

void CurrencyLabel::flash(bool hasRisen) {
    flashColour = hasRisen ? riseColour : fallColour;
    frameCount = 0;
    flashing.start();
}

void CurrencyLabel::nextFrame() {
    if (++frameCount == flashFrames)
        flashing.stop();
    // Coloured on frames 1, 5, 6, 10, 11 and so on; at frame 30 the timer has stopped, which
    // leaves the label white.
    setColour(flashing.isRunning() && frameCount % 5 < 2 ? flashColour : theme::white);
}

} // namespace velbor
