#pragma once

#include "core/owner.h"
#include "data/fight/interactive_records.h"

namespace velbor {

/// A fight in which the player moves the units, as against one that is played back. What names a unit that is not
/// there changes nothing.
class InteractiveFight {
public:
    /// The last replies about the fight and about its items, as received.
    Value initData;
    Value ItemBomb;

    FightInitInfo FightInitData;
    std::vector<FightHeroInfo> allFightHeros;
    std::vector<FightItemInfo> allFightItems;
    std::vector<FightBombInfo> allFightBombs;
    /// Unit ids in acting order, and the index of the one acting now.
    std::vector<int> FightOrder;
    int orderIndex = 0;
    /// False during the cooldown after a drag.
    bool canDrag = true;
    bool fieldDragging = false;

    /// The newbie guide's (xinshou) hero, its first enemy, and the enemies that enter later.
    FightHeroInfo saveXSHero;
    FightHeroInfo saveXSEnemy;
    std::vector<FightHeroInfo> saveTempEnemy;

    void getInitHeroData(const Value& data);
    void getInitItemData(const Value& data);
    void getFightStatus(const Value& data);
    void getFightOrder(const Value& data);
    /// Takes the pending heals of hit points ("hl") and of morale ("zx").
    void getHLAndZX(const Value& data);

    /// The unit that acts next; the last one is followed by itself. 0 when `orderIndex` lies outside the order.
    int getNextOrder() const;
    /// Empty for a mine that is not held.
    std::vector<QPoint> getBombRange(int id) const;
    /// Null when no unit has that id.
    FightHeroInfo* findUnit(int id);

    void setAllStatusDirty();
    void addHeroStatus(int hid, int sid, const Value& values);
    FightHeroInfo& addHeroData(int id, const Value& data);
    void addFightItem(int iid, int type, const QString& name);
    /// Forbids dragging for the next half second.
    void enterDragCD();

    /// Sets up the newbie guide's fight and opens its screen.
    void XSInitHeroAndItem();

private:
    Owner dragCDTimer;
};

} // namespace velbor
