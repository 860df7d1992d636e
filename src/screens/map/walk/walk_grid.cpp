/*
 * Reads a grid from digits given column by column, top to bottom, with 1 for blocked; characters
 * other than digits and semicolons are skipped.
 */
#include "screens/map/walk/walk_grid.h"

namespace velbor {

std::optional<WalkGrid> WalkGrid::parse(QByteArrayView text) {
    WalkGrid grid;
    Cell next;
    const auto endColumn = [&] {
        // Only a full column moves on; an untouched one also passes, so a closing semicolon is
        // optional.
        if (next.y() == rows)
            next = {next.x() + 1, 0};
        return next.y() == 0;
    };
    for (const char character : text) {
        if (character == ';' && !endColumn())
            return {};
        if (character < '0' || character > '9')
            continue;
        if (!contains(next))
            return {};
        if (character == '1')
            grid.block(next);
        ++next.ry();
    }
    if (!endColumn() || next.x() != columns)
        return {};
    return grid;
}

} // namespace velbor
