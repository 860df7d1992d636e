#include "widgets/notice_lane.h"

#include "stage/tween.h"
#include "widgets/shortened.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <cmath>

namespace velbor {
namespace {

constexpr double millisPerPixel = 25;
/// About two minutes of scrolling; a longer notice would hold up all that follow it.
constexpr qsizetype longestNotice = 240;

Markup withinLimit(const Markup& notice) {
    const QString words = notice.plainText();
    return words.size() > longestNotice ? Markup{shortened(words, longestNotice)} : notice;
}

/// Pixels of the screen to one of the node's own along its width, as the window shows it now; 1 while none does.
double screenPixelsPer(const QGraphicsItem& node) {
    const auto views = node.scene() ? node.scene()->views() : QList<QGraphicsView*>{};
    if (views.isEmpty())
        return 1;
    const QTransform toDevice = node.deviceTransform(views.first()->viewportTransform());
    return std::hypot(toDevice.m11(), toDevice.m12()) * views.first()->devicePixelRatioF();
}

} // namespace

void TextMoveUICom::StartMove(const Markup& notice, double laneWidth) {
    move(notice, scanner.GetCurrentString(notice), laneWidth);
}

void TextMoveUICom::startMoveSystemMSG(const Markup& notice, double laneWidth) {
    move(notice, notice, laneWidth);
}

void TextMoveUICom::move(const Markup& notice, const Markup& shown, double laneWidth) {
    moving = true;
    _text.setMarkup(notice);
    _richText.setMarkup(shown);
    if (_richText.text().isEmpty())
        return endMove();

    const double length = std::max(_text.textSize().width(), _richText.textSize().width());
    const bool hasFace = _richText.text().contains(QChar::ObjectReplacementCharacter);
    setPos(laneWidth, hasFace ? -4.5 : 2);
    stopTweens(*this);
    // It comes to the next pixel of the screen on only some frames (at 1250 by 650, two in three): on the others it
    // stays where it stands, and nothing is painted again for it. The pixel is the window's own, as the stage is
    // fitted into it, counted from where it starts, so that every step moves it by one; it never leaves the way from
    // the lane's edge to -length.
    animate(
        motion(), *this, Millis{truncated((laneWidth + length) * millisPerPixel)}, QEasingCurve::Linear,
        [this, from = laneWidth, to = -length](double share) {
            const double pixels = screenPixelsPer(*this);
            const double along = from + std::round((std::lerp(from, to, share) - from) * pixels) / pixels;
            const double x = share < 1 ? std::clamp(along, to, from) : to;
            if (x != this->x())
                setX(x);
        },
        [this] { endMove(); });
}

void TextMoveUICom::endMove() {
    stopTweens(*this);
    moving = false;
    _richText.setText({});
    dispatch({.type = onMoveComplete});
}

GifTextMoveUICom::GifTextMoveUICom() : Node({.size = laneSize, .visible = false}) {
    setTaps(Taps::none);
    Con.setClipsChildren(true);
    strip.on(TextMoveUICom::onMoveComplete, [this](const Event&) { onNoticeEnded(); });
}

void GifTextMoveUICom::wait(std::deque<Markup>& queue, Markup notice) {
    queue.push_back(std::move(notice));
    if (queue.size() > mostWaiting)
        queue.pop_front();
}

void GifTextMoveUICom::StartMoveArray(Mode mode) {
    if (strip.isMoving() && !isShowServerData && !serverDataArr.empty())
        strip.endMove();
    if (strip.isMoving())
        return;
    isMsgType = mode;
    show();
    timeid.start();
}

void GifTextMoveUICom::showNext() {
    // The owner may have handed the waiting notice to another lane.
    if (!hasQueued())
        return hide();
    isShowServerData = !serverDataArr.empty();
    auto& queue = isShowServerData ? serverDataArr : dataArray;
    const Markup notice = withinLimit(queue.front());
    queue.pop_front();
    if (isMsgType == Mode::withFaces)
        strip.StartMove(notice, Con.width());
    else
        strip.startMoveSystemMSG(notice, Con.width());
}

void GifTextMoveUICom::onNoticeEnded() {
    if (hasQueued())
        return timeid.start();
    hide();
    dispatch({.type = MyDataMoveFinish});
}

} // namespace velbor
