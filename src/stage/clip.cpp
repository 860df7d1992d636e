#include "stage/clip.h"

#include "core/clock.h"
#include "stage/timeline.h"

#include <QPainter>

namespace velbor {
namespace {

// Bounds that only a broken file reaches: clips that hold each other, frames that jump to each other.
constexpr int deepestNesting = 4;
constexpr int longestChainOfJumps = 4;

/// Calls `visit` with the pose of each drawing that shows on a frame, from the bottom up.
void forEachPart(const Timeline& timeline, int frame, const auto& visit) {
    for (const auto& layer : timeline.layers())
        if (const auto pose = layer.clip.isEmpty() ? layer.poseAt(frame) : std::nullopt; pose && !pose->part.isEmpty())
            visit(*pose);
}

} // namespace

void Clip::setClass(const ClipClass& clipClass) {
    become(clipClass, 0);
}

void Clip::become(const ClipClass& clipClass, int depth) {
    for (const auto& [index, child] : std::exchange(namedChildren, {}))
        if (child)
            child->remove();
    kind = clipClass;
    frameNow = 1;
    framePosed = 0;
    raisedFlags.clear();
    whenPlayed.reset();
    stop();
    if (!kind)
        return redraw({});

    const auto& layers = kind.timeline->layers();
    for (std::size_t index = 0; index < layers.size() && depth < deepestNesting; ++index)
        if (!layers[index].clip.isEmpty()) {
            Clip& child = add<Clip>(layers[index].name);
            child.become(kind.file->findClass(layers[index].clip), depth + 1);
            namedChildren.emplace(index, &child);
        }
    gotoAndPlay(1);
}

void Clip::stop() {
    rouse();
    ticker.stop();
}

void Clip::play() {
    if (nap.isOn())
        return;
    if (totalFrames() > 1)
        ticker.start();
}

void Clip::gotoAndPlay(int frame) {
    rouse();
    play();
    enter(frame);
}

void Clip::gotoAndStop(int frame) {
    stop();
    enter(frame);
}

bool Clip::gotoAndPlay(const QString& label) {
    if (!hasLabel(label))
        return false;
    gotoAndPlay(kind.timeline->frameOf(label));
    return true;
}

bool Clip::gotoAndStop(const QString& label) {
    if (!hasLabel(label))
        return false;
    gotoAndStop(kind.timeline->frameOf(label));
    return true;
}

void Clip::playOnce(Action done) {
    rouse();
    enter(1);
    whenPlayed = std::move(done);
    ticker.start();
}

int Clip::totalFrames() const {
    return kind ? kind.timeline->frameCount() : 0;
}

QString Clip::currentLabel() const {
    catchUp();
    return kind ? kind.timeline->labelAt(frameNow) : QString{};
}

QStringList Clip::labels() const {
    return kind ? kind.timeline->labels() : QStringList{};
}

void Clip::setClipFlag(const QString& flag, bool value) {
    if (value)
        raisedFlags.insert(flag);
    else
        raisedFlags.erase(flag);
}

Clip* Clip::child(const QString& name) const {
    for (const auto& [index, child] : namedChildren)
        if (child && child->nodeName() == name)
            return child.get();
    return nullptr;
}

void Clip::advanceFrame() {
    // One that wakes for its actions goes on from the next frame.
    if (const auto frame = Clock::get().frameCount(); std::exchange(advancedOn, frame) == frame)
        return;
    const bool reachesEnd = frameNow + 1 >= totalFrames();
    // A clip that no one can see keeps its time and its actions, and is drawn again only when it shows or stops.
    const Lifeline alive = lifeline();
    enter(frameNow < totalFrames() ? frameNow + 1 : 1, !isUnseen());
    if (whenPlayed && (reachesEnd || !isPlaying()) && alive) {
        stop();
        if (const Action done = *std::exchange(whenPlayed, std::nullopt))
            done();
    }
    if (alive && !isPlaying())
        pose();
    else if (alive && !whenPlayed && isHidden())
        sleep();
}

void Clip::sleep() {
    const int total = totalFrames();
    framesToActions = 0;
    for (int ahead = 1; ahead <= total && framesToActions == 0; ++ahead)
        if (!kind.timeline->actionsAt((frameNow - 1 + ahead) % total + 1).empty())
            framesToActions = ahead;
    nap.begin(
        ticker, framesToActions > 0 ? std::optional{framesToActions} : std::nullopt,
        [this] {
            rouse();
            advanceFrame();
        },
        [this] {
            rouse();
            pose();
        });
}

void Clip::catchUp() const {
    const std::int64_t frames =
        nap.catchUp(framesToActions > 0 ? framesToActions - 1 : std::numeric_limits<std::int64_t>::max());
    if (frames <= 0)
        return;
    frameNow = static_cast<int>((frameNow - 1 + frames) % totalFrames()) + 1;
    if (framesToActions > 0)
        framesToActions -= static_cast<int>(frames);
}

void Clip::rouse() {
    if (!nap.isOn())
        return;
    catchUp();
    nap.end(ticker);
}

void Clip::enter(int frame, bool posing) {
    if (!kind)
        return;
    frameNow = std::clamp(frame, 1, totalFrames());
    // A listener may give this clip another class; the actions must outlive that.
    const ClipClass entered = kind;
    if (++jumpDepth <= longestChainOfJumps)
        for (const FrameAction& action : entered.timeline->actionsAt(frameNow))
            if (lifeline() && kind.timeline == entered.timeline)
                perform(action);
    --jumpDepth;
    if (posing)
        pose();
}

void Clip::perform(const FrameAction& action) {
    if ((!action.ifFlag.isEmpty() && !clipFlag(action.ifFlag)) || clipFlag(action.unlessFlag))
        return;
    switch (action.kind) {
    case FrameAction::Kind::play:
        return gotoAndPlay(action.argument);
    case FrameAction::Kind::stop:
        return stop();
    case FrameAction::Kind::setFlag:
        return setClipFlag(action.name, action.argument);
    case FrameAction::Kind::sendToSelf:
    case FrameAction::Kind::sendToParent:
        if (Node* listener = action.kind == FrameAction::Kind::sendToSelf ? this : parentNode())
            listener->dispatch({.type = action.name});
    }
}

void Clip::pose() {
    if (!kind || std::exchange(framePosed, kind.timeline->posedFrame(frameNow)) == kind.timeline->posedFrame(frameNow))
        return;
    QRectF bounds;
    std::size_t key = kind.file->identity();
    forEachPart(*kind.timeline, framePosed, [&](const LayerPose& part) {
        bounds |= part.transform().mapRect(kind.file->partBounds(part.part));
        key = qHashMulti(key, part.part, part.x, part.y, part.rotation, part.scaleX, part.scaleY, part.alpha);
    });
    redraw(bounds, key);

    for (const auto& [index, child] : namedChildren) {
        const auto placed = kind.timeline->layers()[index].poseAt(framePosed);
        if (!child)
            continue;
        child->setVisible(placed.has_value());
        if (placed) {
            child->setPos(placed->x, placed->y);
            child->setTransform(QTransform{}.rotate(placed->rotation).scale(placed->scaleX, placed->scaleY));
            child->setOpacity(placed->alpha);
        }
    }
}

void Clip::draw(QPainter& painter) const {
    forEachPart(*kind.timeline, framePosed, [&](const LayerPose& part) {
        painter.save();
        painter.setTransform(part.transform(), true);
        painter.setOpacity(part.alpha);
        kind.file->drawPart(painter, part.part);
        painter.restore();
    });
}

} // namespace velbor
