/*
 * Words one item dialog for several actions and sends the request that fits. `setInfo` stores the
 * kind and its parameters, and `purpose`, `sendUse` and `purchaseKind` all choose by them later. A
 * new kind therefore needs a case in both switches and a matching place in `QuickBuyType`.
 */
#include "widgets/dialogs/use_books.h"

#include "data/heroes/army_data.h"
#include "net/requests/challenges.h"
#include "net/requests/heroes.h"
#include "net/requests/tasks.h"

namespace velbor {
namespace {

constexpr int heroCopyType = 1;

QString promotionOf(int troop) {
    const auto& army = ArmyData::get();
    // Troop 3 gives the names of 3 and 4. The sum is a double, so adding cannot overflow an `int`.
    return army.getArmyName(troop) + " -> " + army.getArmyName(truncated(troop + 1.0));
}

} // namespace

UseBooks::UseBooks()
    : NeededItemDialog(
          QPointF{320, 200}, {.title = "useItem", .confirm = "usebooks2", .buyLink = "usebooks3"}, "_Info") {}

void UseBooks::setInfo(int bid, int has, UseBookType type, const UseBookParam& pa) {
    bookType = type;
    param = pa;
    // Comes last because `purpose()` reads the two fields set above.
    showNeed(purpose(), bid, has);
}

QString UseBooks::purpose() const {
    switch (bookType) {
    case UseBookType::FLUSH_HERO:
        return text("useToRefreshTavern");
    case UseBookType::DAILY_TASK:
        return text("useForDailyTask");
    case UseBookType::DAILY_FLUSH:
        return text("useToRefreshDailyTasks");
    case UseBookType::ADD_COPY:
        return text(param.type == heroCopyType ? "useForHeroCopy" : "useForTower");
    case UseBookType::HERO_UPBZ:
        return promotionOf(param.bz);
    case UseBookType::none:
        break;
    }
    return {};
}

void UseBooks::sendUse() const {
    switch (bookType) {
    case UseBookType::FLUSH_HERO:
        return CToS::CToS_UseBookFlushHero();
    case UseBookType::DAILY_TASK:
        return CToS::CToS_UseDTaskBook();
    case UseBookType::DAILY_FLUSH:
        return CToS::CToS_RefreshDTask(param.type);
    case UseBookType::ADD_COPY:
        return CToS::CToS_UseCopyBook(param.type, param.id);
    case UseBookType::HERO_UPBZ:
        return CToS::CToS_HeroUpBZ(param.hid);
    case UseBookType::none:
        return;
    }
}

QuickBuyType UseBooks::purchaseKind() const {
    // The two tables run in the same order.
    return static_cast<QuickBuyType>(static_cast<int>(bookType) + 3);
}

} // namespace velbor
