#pragma once

#include "stage/node.h"

#include <deque>

namespace velbor {

class Clip;
class GetItemsAni;

/// Lies over every screen and takes no taps: here effects play, and gained items fly into the bag.
class AnimationLayer final : public Node {
public:
    explicit AnimationLayer(const Node& bagButton);

    /// Plays a special effect once. Null, and nothing plays, while its file has not loaded.
    Clip* playEffect(const QString& name, QPointF at);
    /// The same, at the upper right of the stage.
    void showSpecialAni(const QString& name);

    /// Takes a list of [item name, count]. One that comes during an interactive fight is held back, until a report
    /// without content asks for it.
    void showItemsAni(const Value& report);

private:
    void showFirstReport();

    const Node& bagButton;
    /// The first is on show.
    std::deque<Value> itemArr;
    Value tempItemsData;
    GetItemsAni& getItems;
};

} // namespace velbor
