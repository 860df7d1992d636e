#pragma once

#include "core/timer.h"
#include "stage/nap.h"
#include "stage/node.h"

#include <deque>

namespace velbor {

/// What a mover tells of itself. None of these bubbles.
namespace SimpleAutoMoveEvent {
/// A walk has reached its target, or the last point of its path.
inline constexpr auto MOVEFINISH = "move_finish";
/// A walk, or a segment of a path, begins.
inline constexpr auto STARTAUTOMOVE = "start_auto_move";
/// A segment of a path has ended.
inline constexpr auto AUTOARRMOVEOVER = "auto_arr_move_over";
/// An avatar that does not wander has ended a walk.
inline constexpr auto AUTONMOVEOVER = "auto_move_over";
} // namespace SimpleAutoMoveEvent

/// Walks in straight lines, so many pixels a frame. Of the movers of one layer, the lower is drawn in front.
class SimpleMoveClass : public Node {
public:
    void placeAt(QPointF point);
    void moveTo(QPointF target);
    /// Walks along a path whose first point, the mover's own cell, is skipped.
    void moveToByArray(const std::vector<QPointF>& path);
    /// Ends a walk without an arrival.
    void stop();
    bool isMoving() const { return ticker.isRunning() || nap.isOn(); }
    /// Where it stands, or where its straight walk will end.
    QPointF destination() const { return isMoving() ? pointStop : pos(); }

    /// Sets the direction without starting.
    void moves(QPointF target) { faceToByOffset(target - pos()); }
    void faceToByOffset(QPointF offset);
    /// The direction as an angle in degrees.
    double speedRotation() const;
    void setSpeedRotation(double degrees);

    double speed = 10;

protected:
    /// Where the walk, or the present segment of the path, ends.
    QPointF pointStop;

private:
    void start(QPointF target, bool followsPath);
    void step();
    /// A hidden walker (`Node::isHidden`) stops stepping: the clock counts its frames, and it wakes to arrive in time,
    /// or as soon as it shows, at the place that its steps would have reached.
    void sleep();
    /// Takes the steps slept through, short of the last.
    void catchUp();
    /// Steps each frame again from where it has come to.
    void rouse();

    QPointF direction;
    Nap nap;
    std::int64_t steppedOn = -1;
    int stepsLeft = 0;
    bool isOnPath = false;
    std::deque<QPointF> arr;
    Timer ticker{*this, Timer::eachFrame, [this] { step(); }};
};

} // namespace velbor
