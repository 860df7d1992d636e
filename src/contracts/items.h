#pragma once

namespace velbor {

class Value;

/// The bag. It is also an IFlushData.
class IBackpack {
public:
    virtual ~IBackpack() = default;
    /// Takes what was sold off its slot.
    virtual void handleSellResult(int itemId, int count, int position) = 0;
};

/// Equipment strengthening (qianghua). It is also an IQuickBuy and an IRoleLevel.
class IQianghua {
public:
    virtual ~IQianghua() = default;
    /// A hero's details, of which the screen shows the worn pieces.
    virtual void HeroEquipment(const Value& content) = 0;
    /// A piece in the bag was strengthened.
    virtual void changeEquipID(int position, int newId) = 0;
    /// A worn piece was strengthened.
    virtual void changeHeroEquipID(int newId, int heroId, int position) = 0;
    /// The server has refused a strengthening: the button that asked for it comes back.
    virtual void showButton() = 0;
};

/// The mall.
class IMall {
public:
    virtual ~IMall() = default;
    /// An item's tip has arrived.
    virtual void showDesOnBuy() = 0;
};

} // namespace velbor
