#pragma once

#include "data/map/map_data.h"
#include "stage/node.h"

namespace velbor {

/// The main screen's rule for taps: while a map change runs they do nothing.
inline Action unlessChangingMap(Action action) {
    return [action = std::move(action)] {
        if (!MapData::get().isChangeMap)
            action();
    };
}

} // namespace velbor
