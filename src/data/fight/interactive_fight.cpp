/*
 * Holds the state of a fight that the player steers, filled and updated from the server's replies.
 * The units have to be loaded first: statuses and heals find theirs by id, so one that arrives
 * before its unit is lost. The acting order is a separate list of unit ids with an index into it,
 * and a new order starts again from its first entry.
 */
#include "data/fight/interactive_fight.h"

#include "core/clock.h"
#include "core/text.h"
#include "data/records.h"

namespace velbor {
namespace {

constexpr Millis dragCooldown = 500ms;

} // namespace

void InteractiveFight::getInitHeroData(const Value& data) {
    FightInitData.init(data);
    allFightHeros.clear();
    // The unit ids are the keys of the object rather than part of the values, so they come as text
    // and are parsed here.
    for (const auto& [id, values] : data["heros"].members())
        addHeroData(toInt(id), values);
}

void InteractiveFight::getInitItemData(const Value& data) {
    allFightItems = recordsOf<FightItemInfo>(data["it"]);
    allFightBombs = recordsOf<FightBombInfo>(data["dl"]);
}

void InteractiveFight::getFightStatus(const Value& data) {
    for (const Value& status : data["inf"].items())
        addHeroStatus(data["hid"].toInt(), status[0].toInt(), status[1]);
}

void InteractiveFight::getFightOrder(const Value& data) {
    FightOrder = intsOf(data);
    orderIndex = 0;
}

void InteractiveFight::getHLAndZX(const Value& data) {
    // Serves both kinds of heal, with `pending` choosing the field. The amount replaces an earlier
    // pending one and is not yet added to the unit's hit points or morale. A reply may lack either
    // heal, which then leaves its field as it was.
    const auto take = [this](const Value& heal, int FightHeroInfo::*pending) {
        if (FightHeroInfo* unit = findUnit(heal[0].toInt()); unit && heal.isPresent())
            unit->*pending = heal[1].toInt();
    };
    take(data["hl"], &FightHeroInfo::healHP);
    take(data["zx"], &FightHeroInfo::healSQ);
}

int InteractiveFight::getNextOrder() const {
    // The cast comes before the subtraction, so an empty order gives -1 instead of wrapping around
    // as an unsigned number. Every index then counts as outside, and the result is 0.
    const int last = static_cast<int>(FightOrder.size()) - 1;
    if (orderIndex < 0 || orderIndex > last)
        return 0;
    // In the order {7, 3, 9}, index 0 gives 3. At index 2 the min holds the index at 2, which
    // gives 9 again.
    return FightOrder[std::min(orderIndex + 1, last)];
}

std::vector<QPoint> InteractiveFight::getBombRange(int id) const {
    const FightBombInfo* mine = findBy(allFightBombs, &FightBombInfo::id, id);
    return mine ? mine->range : std::vector<QPoint>{};
}

FightHeroInfo* InteractiveFight::findUnit(int id) {
    return findBy(allFightHeros, &FightHeroInfo::id, id);
}

void InteractiveFight::setAllStatusDirty() {
    for (auto& unit : allFightHeros)
        for (auto& status : unit.skillStatus)
            status.dirty = true;
}

void InteractiveFight::addHeroStatus(int hid, int sid, const Value& values) {
    if (FightHeroInfo* unit = findUnit(hid))
        unit->getStatus(sid, values);
}

// The reference leads into `allFightHeros`, so adding another unit can invalidate it.
FightHeroInfo& InteractiveFight::addHeroData(int id, const Value& data) {
    FightHeroInfo& unit = allFightHeros.emplace_back();
    unit.init(id, data);
    return unit;
}

void InteractiveFight::addFightItem(int iid, int type, const QString& name) {
    // The item id serves as the picture id too. The list is not searched first, so adding an id
    // twice makes two entries.
    allFightItems.push_back({.id = iid, .name = name, .pic = iid, .count = 1, .type = type});
}

void InteractiveFight::enterDragCD() {
    canDrag = false;
    // Drops the release that an earlier call has scheduled. Otherwise a second call 300 ms after
    // the first would see dragging allowed again after 200 ms instead of the full 500.
    dragCDTimer.dropCallbacks();
    Clock::get().after(dragCDTimer, dragCooldown, [this] { canDrag = true; });
}

} // namespace velbor
