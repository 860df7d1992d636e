#include "stage/clip.h"

#include "core/clock.h"
#include "stage/covering.h"
#include "stage/timeline.h"

#include <QPainter>

namespace velbor {
namespace {

// Bounds that only a broken file reaches: clips that hold each other, frames that jump to each other.
constexpr int deepestNesting = 4;
constexpr int longestChainOfJumps = 4;
/// A sleeping clip works out so many frames of its course ahead at most; it wakes after them to work out more.
constexpr std::size_t longestCourse = 1024;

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
    rouse();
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
    // What the flags steer lies on its course already.
    rouse();
    if (value)
        raisedFlags.insert(flag);
    else
        raisedFlags.erase(flag);
}

bool Clip::clipFlag(const QString& flag) const {
    catchUp();
    return raisedFlags.contains(flag);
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
    else if (alive && !whenPlayed && (isHidden() || !isVisible()))
        sleep();
}

QVariant Clip::itemChange(GraphicsItemChange change, const QVariant& value) {
    // One that was not visible, asleep or not, shows posed as its frames would have left it.
    if (change == ItemVisibleHasChanged && value.toBool()) {
        rouse();
        pose();
    }
    return Drawn::itemChange(change, value);
}

void Clip::sleep() {
    const int total = totalFrames();
    course = {.steps = {{frameNow, 0}}, .flagSets = {raisedFlags}, .repeatsFrom = {}, .taken = 0};
    std::set<QString> flags = raisedFlags;
    std::map<std::pair<int, std::size_t>, std::size_t> seen{{{frameNow, 0}, 0}};
    std::optional<int> wakeAfter;
    while (!wakeAfter && !course.repeatsFrom) {
        const int frame = course.steps.back().frame;
        const auto next =
            course.steps.size() <= longestCourse ? wouldEnter(frame < total ? frame + 1 : 1, flags, 1) : std::nullopt;
        if (!next) {
            wakeAfter = static_cast<int>(course.steps.size());
            break;
        }
        const auto known = std::ranges::find(course.flagSets, flags);
        const auto flagsAt = static_cast<std::size_t>(known - course.flagSets.begin());
        if (known == course.flagSets.end())
            course.flagSets.push_back(flags);
        // The same frame with the same flags goes on as it did from there.
        if (const auto [where, isNew] = seen.try_emplace({*next, flagsAt}, course.steps.size()); isNew)
            course.steps.push_back({*next, flagsAt});
        else
            course.repeatsFrom = where->second;
    }
    nap.begin(
        ticker, wakeAfter,
        [this] {
            rouse();
            advanceFrame();
        },
        [this] {
            rouse();
            pose();
        });
}

std::optional<int> Clip::wouldEnter(int frame, std::set<QString>& flags, int depth) const {
    int at = std::clamp(frame, 1, totalFrames());
    if (depth > longestChainOfJumps)
        return at;
    for (const FrameAction& action : kind.timeline->actionsAt(at)) {
        if ((!action.ifFlag.isEmpty() && !flags.contains(action.ifFlag)) || flags.contains(action.unlessFlag))
            continue;
        switch (action.kind) {
        case FrameAction::Kind::play:
            if (const auto to = wouldEnter(action.argument, flags, depth + 1))
                at = *to;
            else
                return std::nullopt;
            break;
        case FrameAction::Kind::setFlag:
            if (action.argument)
                flags.insert(action.name);
            else
                flags.erase(action.name);
            break;
        default:
            return std::nullopt;
        }
    }
    return at;
}

void Clip::catchUp() const {
    const auto steps = static_cast<std::int64_t>(course.steps.size());
    // Short of the frame that it wakes for, which it takes awake.
    const std::int64_t frames =
        nap.catchUp(course.repeatsFrom ? std::numeric_limits<std::int64_t>::max() : steps - 1 - course.taken);
    if (frames <= 0)
        return;
    course.taken += frames;
    auto index = course.taken;
    if (index >= steps) {
        // The step after the last is the one at `repeatsFrom` again.
        const auto from = static_cast<std::int64_t>(*course.repeatsFrom);
        index = from + (index - from) % (steps - from);
    }
    const Course::Step& step = course.steps[static_cast<std::size_t>(index)];
    frameNow = step.frame;
    raisedFlags = course.flagSets[step.flags];
}

void Clip::rouse() {
    if (!nap.isOn())
        return;
    catchUp();
    course = {};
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
    if (!kind || framePosed == kind.timeline->posedFrame(frameNow))
        return;
    // Beneath a cover or a veil nothing of it is painted anew: a figure of the base's crowd that sets off on a walk
    // under a fight read the drawings of the walk there, for nothing, within the fight's frames. It is posed as it
    // shows.
    if (isHidden()) {
        if (!std::exchange(posesWhenShown, true))
            Covering::get().revealed.addOnce(*this, [this] {
                posesWhenShown = false;
                pose();
            });
        return;
    }
    framePosed = kind.timeline->posedFrame(frameNow);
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
    // One without a class draws nothing, though what it paints beneath itself shows.
    if (!kind)
        return;
    forEachPart(*kind.timeline, framePosed, [&](const LayerPose& part) {
        painter.save();
        painter.setTransform(part.transform(), true);
        painter.setOpacity(part.alpha);
        kind.file->drawPart(painter, part.part);
        painter.restore();
    });
}

} // namespace velbor
