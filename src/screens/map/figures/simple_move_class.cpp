#include "screens/map/figures/simple_move_class.h"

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
    if (--stepsLeft > 0)
        return placeAt(pos() + direction * speed);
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

} // namespace velbor
