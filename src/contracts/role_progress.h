#pragma once

namespace velbor {

class Value;

/// A screen that follows the role's level: the role card, the training screen and the strengthening screen.
class IRoleLevel {
public:
    virtual ~IRoleLevel() = default;
    virtual void updateLv(int level) = 0;
};

/// A screen that follows the military rank (junxian): the main screen, the map and the set-army screen.
class IRoleRank {
public:
    virtual ~IRoleRank() = default;
    virtual void updateJunxian(int rank) = 0;
};

/// Takes over a promotion, {jx}: the role card, or the main screen while the card is not loaded.
class IPromotion {
public:
    virtual ~IPromotion() = default;
    virtual void LevelUpPlayerJunXian(const Value& content) = 0;
};

} // namespace velbor
