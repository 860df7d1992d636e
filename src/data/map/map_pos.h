#pragma once

namespace velbor {

/// A place in the game's world: a spot of a map.
struct MapPos {
    int map = 0;
    int spot = 0;

    bool operator==(const MapPos&) const = default;
};

} // namespace velbor
