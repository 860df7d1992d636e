#include "stage/tween.h"

#include "stage/covering.h"

namespace velbor {
namespace {

/// A tween's frames, from its start to its end, if it has one. While its node lies hidden beneath a cover or a veil
/// (`Node::isHidden`) nobody sees it move, so no frame runs for it: it sleeps until it is due to end, or until its node
/// shows again, and then steps to where its time has brought it. It holds itself while the clock's tasks hold it.
class Course : public std::enable_shared_from_this<Course> {
public:
    /// `step` is given the time since the start, at most `length`.
    Course(const Owner& owner, const Node& moves, std::optional<Millis> length, std::function<void(Millis)> step,
        Action done)
        : owner(&owner),
          alive(owner.lifeline()),
          moves(&moves),
          length(length),
          step(std::move(step)),
          done(std::move(done)) {}

    void start() {
        Clock::get().eachFrame(frames, [self = shared_from_this()] { self->onFrame(); });
    }

private:
    void onFrame() {
        const Millis elapsed = Clock::get().now() - begun;
        const bool isOver = length && elapsed >= *length;
        if (alive && !isOver && moves && moves->isHidden())
            return sleep();
        if (!alive || isOver)
            frames.dropCallbacks();
        if (alive)
            step(isOver ? *length : elapsed);
        if (alive && isOver && done)
            done();
    }

    void sleep() {
        frames.dropCallbacks();
        asleep = true;
        // The wake-up for the end falls on the frame that it would have ended on, and ends with the tween's owner, so
        // that a tween stopped or gone asleep leaves the clock nothing to do. One left from an earlier nap falls on
        // that frame too and finds it awake.
        if (length) {
            Clock& clock = Clock::get();
            const Millis endFrame = Clock::timeOfFrame(Clock::framesBy(begun + *length - 1ms) + 1);
            clock.after(*owner, endFrame - clock.now(), [self = shared_from_this()] { self->wake(); });
        }
        Covering::get().revealed.addOnce(naps, [self = shared_from_this()] { self->wake(); });
    }

    void wake() {
        if (!std::exchange(asleep, false))
            return;
        naps.dropCallbacks();
        start();
        onFrame();
    }

    /// Used only while `alive`.
    const Owner* owner;
    Lifeline alive;
    Weak<const Node> moves;
    std::optional<Millis> length;
    std::function<void(Millis)> step;
    Action done;
    Millis begun = Clock::get().now();
    bool asleep = false;
    Owner frames;
    Owner naps;
};

struct Pose {
    double x, y, alpha, scale, rotation;
};

void run(Node& node, const Tween& to) {
    const Pose from{node.x(), node.y(), node.opacity(), node.scale(), node.rotation()};
    const auto x = to.pos ? to.pos->x() : to.x;
    const auto y = to.pos ? to.pos->y() : to.y;
    const auto step = [&node, from, to, x, y](double share) {
        const auto move = [&](std::optional<double> end, double start, auto set) {
            if (end)
                (node.*set)(std::lerp(start, *end, share));
        };
        move(x, from.x, &Node::setX);
        move(y, from.y, &Node::setY);
        move(to.alpha, from.alpha, &Node::setOpacity);
        move(to.scale, from.scale, &Node::setScale);
        move(to.rotation, from.rotation, &Node::setRotation);
    };
    if (!to.yoyo)
        return animate(node.motion(), node, to.duration, to.easing, step, to.onComplete);

    std::make_shared<Course>(
        node.motion(), node, std::nullopt,
        [step, curve = QEasingCurve{to.easing}, duration = std::max(to.duration, 1ms)](Millis elapsed) {
            const double phase = static_cast<double>((elapsed % (2 * duration)).count()) / duration.count();
            step(curve.valueForProgress(1 - std::abs(1 - phase)));
        },
        Action{})
        ->start();
}

} // namespace

void tween(Node& node, const Tween& to) {
    if (!node.lifeline())
        return;
    if (!to.alongside)
        stopTweens(node);
    if (to.delay > 0ms)
        Clock::get().after(node.motion(), to.delay, [&node, to] { run(node, to); });
    else
        run(node, to);
}

void stopTweens(Node& node) {
    node.motion().dropCallbacks();
}

void animate(const Owner& owner, const Node& moves, Millis duration, QEasingCurve::Type easing,
    std::function<void(double)> step, Action done) {
    std::make_shared<Course>(
        owner, moves, duration,
        [step = std::move(step), duration, curve = QEasingCurve{easing}](Millis elapsed) {
            step(elapsed >= duration ? 1
                                     : curve.valueForProgress(static_cast<double>(elapsed.count()) / duration.count()));
        },
        std::move(done))
        ->start();
}

} // namespace velbor
