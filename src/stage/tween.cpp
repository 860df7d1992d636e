#include "stage/tween.h"

namespace velbor {
namespace {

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
        return animate(node.motion(), to.duration, to.easing, step, to.onComplete);

    const QEasingCurve curve{to.easing};
    Clock::get().eachFrame(
        node.motion(), [step, curve, start = Clock::get().now(), duration = std::max(to.duration, 1ms)] {
            const double phase =
                static_cast<double>(((Clock::get().now() - start) % (2 * duration)).count()) / duration.count();
            step(curve.valueForProgress(1 - std::abs(1 - phase)));
        });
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

void animate(
    const Owner& owner, Millis duration, QEasingCurve::Type easing, std::function<void(double)> step, Action done) {
    // The task holds its own owner, and so can end itself.
    const auto running = std::make_shared<Owner>();
    Clock::get().eachFrame(
        *running, [=, alive = owner.lifeline(), curve = QEasingCurve{easing}, start = Clock::get().now()] {
            const Millis elapsed = Clock::get().now() - start;
            const bool isOver = elapsed >= duration;
            if (!alive || isOver)
                running->dropCallbacks();
            if (alive)
                step(isOver ? 1 : curve.valueForProgress(static_cast<double>(elapsed.count()) / duration.count()));
            if (alive && isOver && done)
                done();
        });
}

} // namespace velbor
