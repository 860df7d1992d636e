#pragma once

#include <QByteArrayView>
#include <QPoint>

#include <bitset>
#include <optional>

namespace velbor {

/// A cell of a walk grid: x is the column, y the row.
using Cell = QPoint;

/// Where the small figure may walk on an area map: 78 by 40 diamonds, each free or blocked.
class WalkGrid {
public:
    static constexpr int columns = 78;
    static constexpr int rows = 40;
    static constexpr int cellCount = columns * rows;

    /// Reads columns of digits, each ended by ";", in which 1 is blocked; other characters mean nothing.
    /// A text of any other size gives nothing.
    static std::optional<WalkGrid> parse(QByteArrayView text);

    static constexpr bool contains(Cell cell) {
        return cell.x() >= 0 && cell.x() < columns && cell.y() >= 0 && cell.y() < rows;
    }
    static constexpr int indexOf(Cell cell) { return cell.x() * rows + cell.y(); }
    static constexpr Cell cellAt(int index) { return {index / rows, index % rows}; }

    /// What lies outside the grid is blocked.
    bool isBlocked(Cell cell) const { return !contains(cell) || blocked[indexOf(cell)]; }
    void block(Cell cell) { blocked.set(indexOf(cell)); }

private:
    std::bitset<cellCount> blocked;
};

} // namespace velbor
