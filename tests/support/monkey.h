#pragma once

#include "tests/support/game.h"

#include <random>

namespace velbor {

/// Plays without sense, and the same way for the same seed.
class Monkey {
public:
    Monkey(Game& game, int seed) : game(game), dice(seed) {}

    /// One tap, hold, drag, turn of the wheel, line of typing or pause.
    void act();

    /// The value with some of its members dropped, mistyped, blown up, doubled or put out of order.
    Value mangled(const Value& value);

    /// Closes whatever is open as a player would, logging in again if it must, until the map is in reach and the
    /// friends screen opens. False when there is no such way.
    bool findWayOut();

    int roll(int sides) { return static_cast<int>(dice() % static_cast<unsigned>(sides)); }
    template <class List>
    auto oneOf(const List& list) {
        return *std::next(std::begin(list), roll(static_cast<int>(std::size(list))));
    }

private:
    struct Control {
        Node* node;
        QPointF point;
    };

    std::vector<Control> controlsInReach() const;
    QPointF anywhere();
    QString oddText();
    Value oddValue();
    Value mangledWithin(const Value& value, int odds);
    bool isBackOnTheMap();

    Game& game;
    std::mt19937 dice;
};

} // namespace velbor
