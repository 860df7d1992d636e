#include "screens/main/messages/notice_lanes.h"

#include "screens/main/main_texts.h"
#include "widgets/notice_lane.h"

namespace velbor {
namespace {

void showAtOnce(GifTextMoveUICom& lane, const Markup& notice) {
    GifTextMoveUICom::wait(lane.dataArray, notice);
    lane.StartMoveArray(GifTextMoveUICom::Mode::unchanged);
}

} // namespace

NoticeLanes::NoticeLanes() {
    for (int index = 0; index < std::ssize(_moveCon); ++index) {
        auto& lane = add<GifTextMoveUICom>("_moveCon" + str(index), {.at = {220, 72.0 + 27 * index}, .visible = false});
        lane.getGifDataList(ViewFaceUICom::GifList());
        if (index > 0)
            lane.on(GifTextMoveUICom::MyDataMoveFinish, [this, &lane](const Event&) { takeOver(lane); });
        _moveCon[index] = &lane;
    }
}

void NoticeLanes::GetMoveUIMsg(const Value& content) {
    GifTextMoveUICom::wait(topLane().serverDataArr, Markup::trusted(content["msg"].toString()));
    topLane().StartMoveArray();
}

void NoticeLanes::setMoveUIMsg(const Markup& notice) {
    if (const auto idle = std::ranges::find_if(_moveCon, &GifTextMoveUICom::isPlayTextMoving); idle != _moveCon.end())
        return showAtOnce(**idle, notice);
    // Behind waiting announcements a notice might never have its turn.
    const auto lanes = _moveCon | std::views::drop(topLane().serverDataArr.empty() ? 0 : 1);
    const auto queueLength = [](const GifTextMoveUICom* lane) { return lane->dataArray.size(); };
    GifTextMoveUICom::wait(std::ranges::min(lanes, {}, queueLength)->dataArray, notice);
}

void NoticeLanes::testPaoMaDeng() {
    setMoveUIMsg(mainText("mainuimd9"));
}

void NoticeLanes::takeOver(GifTextMoveUICom& lane) {
    auto& waiting = topLane().dataArray;
    if (!lane.dataArray.empty() || waiting.empty())
        return;
    showAtOnce(lane, waiting.front());
    waiting.pop_front();
}

} // namespace velbor
