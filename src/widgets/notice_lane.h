#pragma once

#include "core/timer.h"
#include "stage/picture.h"
#include "widgets/face_codes.h"

#include <deque>

namespace velbor {

/// The strip of text that crosses a notice lane from right to left.
class TextMoveUICom final : public Node {
public:
    /// Sent when the strip has left the lane, or was ended.
    static constexpr auto onMoveComplete = "onMoveComplete";

    void getGifData(const FaceList& faces) { scanner.faceArray = faces; }
    /// Shows the notice with its face codes as pictures.
    void StartMove(const Markup& notice, double laneWidth);
    /// Shows the notice as it stands.
    void startMoveSystemMSG(const Markup& notice, double laneWidth);

    bool isMoving() const { return moving; }
    void endMove();

private:
    void move(const Markup& notice, const Markup& shown, double laneWidth);

    StringFaceManage scanner;
    bool moving = false;
    /// Never shown: the notice's width in this label sets the length of the journey.
    Label& _text = add<Label>("_text", {.visible = false});
    Label& _richText = add<Label>("_richText", {.at = {0, 1}, .style = theme::overlay.sized(15).bold()});
};

/// A band in which notices scroll past one at a time, the server's announcements before all others. It is hidden
/// while it has none, and takes no taps.
class GifTextMoveUICom final : public Node {
public:
    static constexpr QSizeF laneSize{810, 26};
    /// Sent when the last notice has passed and the lane has hidden itself.
    static constexpr auto MyDataMoveFinish = "MyDataMoveFinish";

    enum class Mode { withFaces = 1, unchanged = 2 };

    GifTextMoveUICom();

    /// Until it has the faces, their codes show as text.
    void getGifDataList(const FaceList& faces) { strip.getGifData(faces); }
    /// Call it after queuing a notice. An announcement cuts any other notice short; the rest wait their turn.
    /// The mode holds for every notice until the lane is next started from rest.
    void StartMoveArray(Mode mode = Mode::withFaces);
    /// Whether the lane is idle: nothing scrolls and nothing waits.
    bool isPlayTextMoving() const { return !strip.isMoving() && !hasQueued(); }

    /// Queues a notice. A notice takes half a minute to pass, so a queue keeps only the newest `mostWaiting`: what
    /// other players write may come faster than any lane can show, and must not pile up.
    static void wait(std::deque<Markup>& queue, Markup notice);
    static constexpr std::size_t mostWaiting = 20;

    std::deque<Markup> serverDataArr;
    std::deque<Markup> dataArray;
    /// The short wait before the next notice is taken.
    Timer timeid{*this, 10ms, [this] { showNext(); }, Timer::once};

private:
    bool hasQueued() const { return !serverDataArr.empty() || !dataArray.empty(); }
    void showNext();
    void onNoticeEnded();

    Mode isMsgType = Mode::withFaces;
    bool isShowServerData = false;
    Picture& background = add<Picture>("background", {.size = laneSize, .source = "images/textMoveImg/0077.png"});
    Node& Con = add<Node>("Con", {.size = laneSize});
    TextMoveUICom& strip = Con.add<TextMoveUICom>("strip");
};

} // namespace velbor
