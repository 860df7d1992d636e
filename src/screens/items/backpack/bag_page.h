#pragma once

#include "data/items/backpack_data.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace velbor {

/// One page of one backpack tab, kept in step with the server's reports of single stacks.
class BagPage {
public:
    static constexpr int cellsOnPage = 40;

    struct Cell {
        int itemId = 0;
        /// In the bag, as the server counts.
        int position = 0;
        int count = 0;
        /// On the grid, from 0.
        int showPos = 0;
        /// A push has set the count since a sale of this stack was last offered.
        bool isRecounted = false;
    };

    /// Whether the page is still right after a change, or has to be asked for again.
    enum class Outcome { upToDate, askAgain };

    /// Takes a page reply.
    void replace(const Value& content, bool sortById);
    void clear() { itemArray.clear(); }
    Outcome apply(const BagChange& change);

    /// A sale is answered twice, by its result and by a push, in either order; only the first of them may count.
    void expectSale(int itemId, int position);
    Outcome applySale(int itemId, int sold, int position);

    /// In ascending `showPos`, with gaps where stacks have gone.
    const std::vector<Cell>& cells() const { return itemArray; }
    /// Null for a gap.
    const Cell* cellAt(int showPos) const;

    int page = 1;
    int totalPages = 1;
    /// The slots of the whole bag: those in use, and all.
    int totalCount = 0;
    int capacity = 50;

private:
    Cell* find(int itemId, int position);
    Outcome insert(const BagChange& change);
    Outcome remove(const Cell& cell);
    Outcome checkPages();

    std::vector<Cell> itemArray;
};

/// In gold: what the next eight slots cost a bag of that capacity.
constexpr int expansionPrice(int capacity) {
    return static_cast<int>(std::min<qint64>(50 + 30 * ((qint64{capacity} - 32) / 8), std::numeric_limits<int>::max()));
}

/// What the use button does with an item.
enum class ItemUse { none, onHero, atOnce, wear };
ItemUse useOf(int itemId);

} // namespace velbor
