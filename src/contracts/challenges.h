#pragma once

namespace velbor {

class Value;

/// The hero copies.
class IHeroCopy {
public:
    virtual ~IHeroCopy() = default;
    virtual void showArmyInfo() = 0;
    virtual void refreshLevelScore() = 0;
    /// The attempts used today: free ones, and those paid with an item.
    virtual void flushFightTimes(int free, int item) = 0;
};

/// The module "TowerCopy", which is not shipped. The tower that players climb reads the copy data instead.
class ITowerCopy {
public:
    virtual ~ITowerCopy() = default;
    virtual void enterTowerSuccess() = 0;
    virtual void getFlushData(const Value& content) = 0;
};

} // namespace velbor
