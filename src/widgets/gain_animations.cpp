/*
 * Animates lists of gained items one after another, and words single gained amounts. `setContent`
 * queues a list and starts the animation only if none runs; `rise` moves it each frame and calls
 * `showNext` when its time is up. The queue lives in per-login data, not in the node.
 */
#include "widgets/gain_animations.h"

#include "shell/bundle.h"

#include <array>
#include <deque>

namespace velbor {
namespace {

constexpr Bundle text{"common"};

constexpr QPointF listStart{650, 550};
constexpr int risingFrames = 30;
constexpr int fadingFrames = 10;
constexpr double risePerFrame = 2;

constexpr std::array<Rgb, GetDataAni::variants> gainColours{0xEE5603, 0xB91AE6, 0xE50706, 0xEFD520};

struct WaitingLists : PerLogin<WaitingLists> {
    std::deque<QString> texts;
};

} // namespace

GetItemsAni::GetItemsAni() : Node({.at = listStart, .size = {164, 128}, .visible = false}) {}

void GetItemsAni::setContent(const Value& list) {
    QString lines;
    for (const Value& entry : list.items())
        lines += entry[0].toString() + " X" + entry[1].toString() + "\n";
    WaitingLists::get().texts.push_back(lines);
    if (!rising.isRunning())
        showNext();
}

void GetItemsAni::showNext() {
    auto& texts = WaitingLists::get().texts;
    setVisible(!texts.empty());
    // Stopping the timer here is what lets the next `setContent` start afresh.
    if (texts.empty()) {
        content.setText({});
        rising.stop();
        return;
    }
    content.setText(texts.front());
    texts.pop_front();
    frames = 0;
    setY(listStart.y());
    setOpacity(1);
    rising.start();
}

void GetItemsAni::rise() {
    moveBy(0, -risePerFrame);
    // Opacity stays 1 through frame 21, then falls from 0.9 at frame 22 to 0.1 at frame 30. Frame
    // 31 brings the next list.
    if (++frames > risingFrames)
        showNext();
    else
        setOpacity(std::min(1.0, (risingFrames + 1.0 - frames) / fadingFrames));
}

GetDataAni::GetDataAni(int variant) : Node({.size = {164, 300}}), unit(text("getdataani" + str(variant) + "_1")) {
    // `at` throws for a variant outside 1 to 4.
    content.setColour(gainColours.at(variant - 1));
}

void GetDataAni::setContent(int n) {
    content.setText("+" + str(n) + unit + "\n");
}

} // namespace velbor
