/*
 * Turns one pushed change into writes to the shared data and calls to the displays that depend on
 * it. The type in the message selects a branch, and each branch reads the members that belong to
 * that type. Where a display needs to know how a value moved, the old value is compared or
 * subtracted before it is overwritten. Where a display reads the shared data itself, the new value
 * is stored before it is called.
 */
#include "screens/main/role/attribute_push.h"

#include "contracts/fight.h"
#include "contracts/role_card.h"
#include "contracts/role_progress.h"
#include "contracts/supply.h"
#include "contracts/workshop.h"
#include "data/fight/fighting_data.h"
#include "data/heroes/hero_data.h"
#include "data/items/backpack_data.h"
#include "data/items/workshop_data.h"
#include "data/records.h"
#include "data/role/role_data.h"
#include "data/tasks/daily_task_data.h"
#include "screens/main/functions/function_bar.h"
#include "screens/main/panels/role_panel.h"
#include "screens/main/role/level_up.h"
#include "screens/main/role/rank_progress.h"
#include "screens/main/tasks/task_main_ui_com.h"
#include "shell/tell.h"

namespace velbor {

using namespace ModuleDictionary;

namespace {

// The numbers are those that arrive in the message, so they can't be renumbered freely. The gaps,
// such as 7 and 10, have no branch in `flushGold`.
enum class Pushed {
    gold = 1,
    bag = 2,
    equipment = 3,
    actionPoints = 4,
    productionBuffer = 5,
    level = 6,
    merit = 8,
    dailyTaskTimes = 9,
    coupons = 11,
    copper = 12,
    proficiency = 13,
    vipTime = 15,
    supply = 16,
    experience = 19,
    levelUp = 20,
    levelUpInFight = 21,
    stamina = 22,
    firstTopUp = 23,
};

/// The bag's tab that the NPC shop shows too.
constexpr int shopTab = 1;

// The comparison has to come before the assignment, or it would compare the amount with itself.
// With 100 held, a push of 150 passes true to the label, while 100 or 80 passes false.
void changeMoney(Observable<int>& held, CurrencyLabel& label, const Value& amount) {
    label.flash(amount.toInt() > held);
    held = amount.toInt();
}

void changeActionPoints(int points) {
    RoleData::get().currentXDL = points;
    tell(ROLEINFO, &IRoleDialog::updateXDLShow);
}

void changeProficiency(int kind, int proficiency) {
    WorkshopData::get().setProficiency(kind, proficiency);
    tell(WORKSHOP, &IWorkshopResults::flushProficient, kind);
}

} // namespace

void AttributePush::flushGold(const Value& content) {
    auto& role = RoleData::get();
    // A scoped enum has int beneath it, so the cast is well defined for a number without an
    // enumerator. Such a value matches no case, and the function ends without touching anything.
    switch (Pushed{content["type"].toInt()}) {
    case Pushed::gold:
        return changeMoney(role.currYY, rolePanel._currYY, content["YY"]);
    case Pushed::coupons:
        return changeMoney(role.currLJ, rolePanel._currLJ, content["LJ"]);
    case Pushed::copper:
        return changeMoney(role.currTB, rolePanel._currTB, content["TB"]);
    case Pushed::bag:
        return changeBag(content);
    case Pushed::equipment:
        return tellIfShowing(ROLEINFO, &IRoleDialog::FlushImgToDragView, Value::arrayOf(content["PEQ"].items()));
    case Pushed::actionPoints:
        return changeActionPoints(content["xdl"].toInt());
    case Pushed::productionBuffer:
        return WorkshopData::get().addBufferTime(content["buf"]);
    case Pushed::level:
        return changeLevel(content["lv"].toInt());
    case Pushed::merit:
        return changeMerit(content["zg"].toInt());
    case Pushed::dailyTaskTimes:
        return DailyTaskData::get().updateFlushTimes(content["times"]);
    case Pushed::proficiency:
        return changeProficiency(content["page"].toInt(), content["num"].toInt());
    case Pushed::vipTime:
        role.vipTime = content["time"].toInt();
        return;
    case Pushed::supply:
        return changeSupply(content["power"]);
    case Pushed::experience:
        return changeExperience(content["exp"].toInt());
    case Pushed::levelUp:
        return gainLevel(content["exp"], false);
    case Pushed::levelUpInFight:
        return gainLevel(content["exp"], true);
    case Pushed::stamina:
        return changeStamina(content["TL"].toInt());
    case Pushed::firstTopUp:
        role.firstPayFlag = content["cz"].toInt();
        return firstPayChanged.dispatch();
    }
}

// The push describes one item's new count together with the state of the whole bag. The stores are
// updated before the screens are told to flush, so that a screen reading them finds the new
// counts.
void AttributePush::changeBag(const Value& content) {
    const BagChange change = BagChange::from(content);
    BackpackData::get().packData = change;
    RoleData::get().bagCurrCount = change.used;
    RoleData::get().bagTotalCount = change.capacity;
    WorkshopData::get().flushFormulaCount(change.itemId, change.count);
    HeroData::get().flushEquipInfo(change.itemId, change.count);
    tell(NEWBACKPACK, &IFlushData::FlushData);
    // The bar is told of a full bag only while the backpack screen is not showing. Reaching the
    // capacity is enough: 40 used of 40 counts as full.
    bar.setBagFull(change.used >= change.capacity && !isModuleShowing(NEWBACKPACK));
    if (change.tab == shopTab)
        tell(NEWSHOPPING, &IFlushData::FlushData);
}

void AttributePush::changeLevel(int level) {
    tracker.upLv(level);
    // `showBareLevel` takes the level from the role's data and not as an argument, so the level
    // must be stored first.
    RoleData::get().currentLevel = level;
    levelUp.showBareLevel();
}

void AttributePush::changeMerit(int merit) {
    // The rise is worked out before the old merit is lost, but acted on after the new merit is
    // stored, because `shengjiJungong` compares the stored merit with what the next rank needs.
    const bool hasRisen = merit > RoleData::get().currentZhanGong;
    RoleData::get().currentZhanGong = merit;
    if (hasRisen)
        rank.shengjiJungong();
    tell(ROLEINFO, &IRoleDialog::updateJungong, merit);
    rolePanel.showMerit();
}

// The array is read by position: the current supply, its maximum, then the times.
void AttributePush::changeSupply(const Value& power) {
    auto& role = RoleData::get();
    role.currSupplyCount = power[0].toInt();
    role.maxSupplyCount = power[1].toInt();
    role.supplyTimes = power[2].toInt();
    tell(AUTOSUPPLY, &IAutoSupply::showData);
    rolePanel.refreshSupplyShow();
}

void AttributePush::changeExperience(int experience) {
    auto& role = RoleData::get();
    // The fight data receives the gain, not the total: 300 held and 450 pushed gives 150.
    // Subtracting after the assignment below would give 0. Working in double keeps the difference
    // of two large integers from overflowing.
    FightingData::get().roleEx = truncated(double(experience) - role.currExp);
    role.currExp = experience;
    rolePanel.refreshSupplyShow();
}

void AttributePush::gainLevel(const Value& progress, bool waitsForFight) {
    auto& role = RoleData::get();
    // The gain spans two levels: what was missing from the old one plus what is already earned in
    // the new one. With 900 of 1000 held and 50 pushed, it is 1000 - 900 + 50 = 150. Both old
    // values are needed, so this stays ahead of the assignments.
    FightingData::get().roleEx = truncated(double(role.maxExp) - role.currExp + progress[0].toInt());
    role.currExp = progress[0].toInt();
    role.maxExp = progress[1].toInt();
    role.currentLevel = progress[2].toInt();
    tracker.upLv(role.currentLevel);
    tracker.LvrefreshTaskText();
    // During a fight just the display is put off, by a flag in the fight data. The role's data and
    // the tracker have already taken the new level.
    if (waitsForFight)
        FightingData::get().showUpgradeAfterFight = true;
    else
        levelUp.showUpgradeAni();
    tell(ROLEINFO, &IRoleDialog::updateXDLShow);
    tell(ROLEINFO, &IRoleLevel::updateLv, role.currentLevel);
}

void AttributePush::changeStamina(int stamina) {
    RoleData::get().currTL = stamina;
    tell(ROLEINFO, &IRoleDialog::updateXDLShow);
    tell(AUTOFIGHT, &IAutoFight::updateTl, stamina);
    rolePanel.updateXDL();
}

} // namespace velbor
