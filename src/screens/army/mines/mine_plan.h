#pragma once

#include "net/requests/content.h"

#include <map>

namespace velbor {

/// Which mine lies at which position, and whether the stock covers them. Positions count from 1, down each column.
class MinePlan {
public:
    static constexpr int positionCount = 20;
    static constexpr int noMine = -1;

    struct Stock {
        int id = 0;
        int count = 0;
    };

    /// Takes the server's {its, BFP}, and lays out what it stored.
    bool load(const Value& content);
    /// Lays out the mines as the server last stored them. A kind that is laid more often than it is stocked is taken
    /// off the field altogether; the result says whether any was.
    bool layOutStored();

    /// Lays a mine in the place of whatever lies there, unless the stock has too few of its kind.
    bool lay(int mine, int position);
    void swap(int first, int second);
    void lift(int position) { laid.erase(position); }
    void clear() { laid.clear(); }

    int mineAt(int position) const;
    int occupied() const { return static_cast<int>(laid.size()); }
    /// Pairs of mine and position, in the order of the positions.
    std::vector<IntPair> layout() const;
    const std::vector<Stock>& stock() const { return stocked; }

private:
    void put(int mine, int position);
    int countLaid(int mine) const;
    bool covers(int mine, int count) const;

    std::vector<Stock> stocked;
    std::vector<IntPair> stored;
    std::map<int, int> laid;
};

} // namespace velbor
