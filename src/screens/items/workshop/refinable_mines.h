#pragma once

#include "core/value.h"

#include <vector>

namespace velbor {

/// A mine's last digit is its tier; the rest of its id is its family.
namespace MineTier {

/// The tiers above the plain mine.
inline constexpr int count = 6;

/// The mine of that tier in the family of `mineId`.
constexpr int inFamilyOf(int mineId, int tier) {
    return static_cast<int>(qint64{mineId} / 10 * 10 + tier);
}

/// How many of the source go into one target: three for every tier between them.
constexpr int unitsPerTarget(int sourceId, int targetId) {
    int units = 1;
    for (int id = sourceId; id < targetId; ++id)
        units *= 3;
    return units;
}

} // namespace MineTier

/// The mines that the player could refine.
class RefinableMines {
public:
    struct Entry {
        int itemId = 0;
        int count = 0;
        bool operator==(const Entry&) const = default;
    };

    /// Takes the server's list of [id, count].
    void replace(const Value& content);
    /// Moves units from the source to `count` targets. A new target goes last.
    void refine(int sourceId, int targetId, int count);

    const std::vector<Entry>& entries() const { return list; }

private:
    std::vector<Entry> list;
};

} // namespace velbor
