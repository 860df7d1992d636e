/*
 * Spreads scrolling notices over three lanes. Each lane has its queue, dataArray, while
 * announcements wait in the top lane's serverDataArr. Before setUp, notices only gather in these
 * queues. Afterwards a lower lane that finishes with nothing of its own left takes the front
 * notice from the top lane's dataArray.
 */
#include "screens/main/messages/notice_lanes.h"

#include "screens/main/main_texts.h"
#include "widgets/notice_lane.h"

namespace velbor {

using Mode = GifTextMoveUICom::Mode;

NoticeLanes::NoticeLanes() : Node({.visible = false}) {
    for (int index = 0; index < std::ssize(_moveCon); ++index) {
        auto& lane = add<GifTextMoveUICom>("_moveCon" + str(index), {.at = {220, 72.0 + 27 * index}, .visible = false});
        lane.getGifDataList(ViewFaceUICom::GifList());
        _moveCon[index] = &lane;
    }
}

void NoticeLanes::setUp() {
    // A second call would register the finish handlers twice.
    if (std::exchange(setUpDone, true))
        return;
    show();
    // The top lane is left out, since addMoveText takes from that lane's own queue.
    for (GifTextMoveUICom* lane : _moveCon | std::views::drop(1))
        lane->on(GifTextMoveUICom::MyDataMoveFinish, [this, lane](const Event&) { addMoveText(*lane); });
    // What came in while the lanes were down: the announcements first, in the top lane.
    for (GifTextMoveUICom* lane : _moveCon)
        if (!lane->isPlayTextMoving())
            lane->StartMoveArray(lane->serverDataArr.empty() ? Mode::unchanged : Mode::withFaces);
}

void NoticeLanes::GetMoveUIMsg(const Value& content) {
    GifTextMoveUICom::wait(topLane().serverDataArr, Markup::trusted(content["msg"].toString()));
    if (setUpDone)
        topLane().StartMoveArray();
}

void NoticeLanes::showAtOnce(GifTextMoveUICom& lane, const Markup& notice) {
    // Queued before the start, so that the lane finds it; until setUp it simply waits there.
    GifTextMoveUICom::wait(lane.dataArray, notice);
    if (setUpDone)
        lane.StartMoveArray(Mode::unchanged);
}

void NoticeLanes::setMoveUIMsg(const Markup& notice) {
    if (const auto idle = std::ranges::find_if(_moveCon, &GifTextMoveUICom::isPlayTextMoving); idle != _moveCon.end())
        return showAtOnce(**idle, notice);
    // Behind waiting announcements a notice might never have its turn.
    const auto lanes = _moveCon | std::views::drop(topLane().serverDataArr.empty() ? 0 : 1);
    // Of equally short queues the upper lane's wins: lengths 2, 1 and 1 choose the second lane.
    const auto queueLength = [](const GifTextMoveUICom* lane) { return lane->dataArray.size(); };
    GifTextMoveUICom::wait(std::ranges::min(lanes, {}, queueLength)->dataArray, notice);
}

void NoticeLanes::testPaoMaDeng() {
    setMoveUIMsg(mainText("mainuimd9"));
}

void NoticeLanes::addMoveText(GifTextMoveUICom& lane) {
    auto& waiting = topLane().dataArray;
    // With A and B waiting on top and this lane empty, A moves here and B stays. Announcements are
    // not moved.
    if (!lane.dataArray.empty() || waiting.empty())
        return;
    const bool wasBetweenNotices = topLane().timeid.isRunning();
    topLane().timeid.stop();
    // The notice is passed by reference to the front element, so it may be popped only after this
    // call.
    showAtOnce(lane, waiting.front());
    waiting.pop_front();
    // The top lane goes on with what it still holds, rather than wait for the next notice to come.
    if (wasBetweenNotices)
        topLane().timeid.start();
}

} // namespace velbor
