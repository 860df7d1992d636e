#pragma once

#include "core/clock.h"
#include "stage/node.h"

#include <QEasingCurve>

namespace velbor {

/// Where a tween takes a node; what is left out stays as it is.
struct Tween {
    Millis duration = 300ms;
    Millis delay = 0ms;
    std::optional<QPointF> pos{};
    std::optional<double> x{};
    std::optional<double> y{};
    std::optional<double> alpha{};
    std::optional<double> scale{};
    std::optional<double> rotation{};
    QEasingCurve::Type easing = QEasingCurve::OutQuad;
    /// Runs beside the node's other tweens, in place of ending them.
    bool alongside = false;
    /// Goes there and back for ever.
    bool yoyo = false;
    Action onComplete{};
};

/// `tween(panel, {.duration = 1s, .y = 0, .easing = QEasingCurve::OutExpo})`. It ends with the node.
void tween(Node& node, const Tween& to);
void stopTweens(Node& node);

/// Calls `step` on every frame with the eased share of the way, last with exactly 1, and then `done`; it ends with
/// `owner`. `moves` is the node whose look it changes: while that lies hidden beneath a cover or a veil
/// (`Node::isHidden`), no frame runs for it until it ends or the node shows again, when it steps to where its time has
/// come. Tweens sleep so too.
void animate(const Owner& owner, const Node& moves, Millis duration, QEasingCurve::Type easing,
    std::function<void(double)> step, Action done = {});

} // namespace velbor
