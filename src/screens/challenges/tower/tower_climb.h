#pragma once

namespace velbor {

/// The climb up the tower, second by second. It is the client's own: no floor is fought.
class TowerClimb {
public:
    static constexpr int topFloor = 100;
    static constexpr int mostAttempts = 10;
    /// The path holds so many floors at a time.
    static constexpr int slotCount = 4;

    /// False when no attempt is left. Goes on from the floor after the last one climbed.
    bool start();
    /// The floor in progress is still finished.
    void requestStop() { isStopRequested = true; }
    void passSecond();

    bool isRunning() const { return running; }
    int attemptsUsed() const { return attempts; }
    int floor() const { return floorCounter; }
    int floorsClimbed() const { return floorCounter - 1; }
    /// From 5 down; it stays at 0 for the floor's last second.
    int countdown() const { return secondsLeft; }

    /// The floor that stands in a slot of the path, 0 for none. Floor n takes slot n mod 4.
    int floorInSlot(int slot) const;
    bool isDone(int floor) const { return floor < floorCounter || secondsLeft == 0; }

private:
    void beginFloor();

    int attempts = 0;
    int floorCounter = 1;
    int firstFloorOfAttempt = 1;
    int secondsLeft = 0;
    bool running = false;
    bool isStopRequested = false;
};

} // namespace velbor
