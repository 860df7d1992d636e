#include "screens/map/figures/simple_move_class.h"

#include "core/clock.h"

#include <QLineF>
#include <QtMath>

namespace velbor {

void SimpleMoveClass::placeAt(QPointF point) {
    setPos(point);
    setZValue(point.y());
}

void SimpleMoveClass::moveTo(QPointF target) {
    arr.clear();
    start(target, false);
}

void SimpleMoveClass::moveToByArray(const std::vector<QPointF>& path) {
    if (path.size() < 2)
        return;
    arr.assign(path.begin() + 2, path.end());
    start(path[1], true);
}

void SimpleMoveClass::stop() {
    rouse();
    ticker.stop();
    arr.clear();
}

void SimpleMoveClass::faceToByOffset(QPointF offset) {
    direction = offset.isNull() ? QPointF{} : offset / std::hypot(offset.x(), offset.y());
}

double SimpleMoveClass::speedRotation() const {
    return qRadiansToDegrees(std::atan2(direction.y(), direction.x()));
}

void SimpleMoveClass::setSpeedRotation(double degrees) {
    direction = {std::cos(qDegreesToRadians(degrees)), std::sin(qDegreesToRadians(degrees))};
}

void SimpleMoveClass::start(QPointF target, bool followsPath) {
    rouse();
    pointStop = target;
    isOnPath = followsPath;
    moves(target);
    // A single walk ends as soon as less than a step is left. Even a walk of no length arrives, on the next frame.
    const double steps = QLineF{pos(), target}.length() / speed;
    stepsLeft = std::max(1, isOnPath ? qCeil(steps) : qFloor(steps));
    ticker.start();
    dispatch({.type = SimpleAutoMoveEvent::STARTAUTOMOVE});
}

void SimpleMoveClass::step() {
    // One that wakes to arrive starts its next walk on that frame, and steps on from the next.
    if (const auto frame = Clock::get().frameCount(); std::exchange(steppedOn, frame) == frame)
        return;
    if (--stepsLeft > 0) {
        placeAt(pos() + direction * speed);
        if (stepsLeft > 1 && isHidden())
            sleep();
        return;
    }
    placeAt(pointStop);
    if (isOnPath)
        dispatch({.type = SimpleAutoMoveEvent::AUTOARRMOVEOVER});
    if (arr.empty()) {
        stop();
        dispatch({.type = SimpleAutoMoveEvent::MOVEFINISH});
        return;
    }
    const QPointF next = arr.front();
    arr.pop_front();
    start(next, true);
}

void SimpleMoveClass::sleep() {
    nap.begin(
        ticker, stepsLeft,
        [this] {
            rouse();
            step();
        },
        [this] { rouse(); });
}

void SimpleMoveClass::catchUp() {
    const std::int64_t steps = nap.catchUp(stepsLeft - 1);
    if (steps <= 0)
        return;
    // Step by step, to the very place that the frames would have reached.
    QPointF point = pos();
    for (std::int64_t taken = 0; taken < steps; ++taken)
        point += direction * speed;
    stepsLeft -= static_cast<int>(steps);
    placeAt(point);
}

void SimpleMoveClass::rouse() {
    if (!nap.isOn())
        return;
    catchUp();
    nap.end(ticker);
}

} // namespace velbor
