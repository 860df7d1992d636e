#include "replies/receivers.h"

#include "contracts/purchases.h"
#include "data/heroes/hero_data.h"
#include "data/items/workshop_data.h"
#include "widgets/dialogs/common_dialog_manager.h"
#include "widgets/dialogs/learn_skill.h"
#include "widgets/dialogs/use_books.h"

// The answers to the shared paid dialogs. They go by the kind that was started last, never by their message id.
namespace velbor {

using namespace CProtocol;

namespace {

/// Uses what was bought through a dialog's buy link for what that dialog offered last, even when it was closed
/// meanwhile: the item was bought for it. The purchase is used once, so a repeated answer spends nothing more, and one
/// that a screen started is no dialog's to use.
template <class T>
void useWithPurchase(CommonDialogManager& dialogs, const SharedDialog<T>& shared) {
    dialogs.quickBuyType = QuickBuyType::none;
    const bool isForDialog = std::exchange(dialogs.isDialogPurchase, false);
    if (T* dialog = shared.ifBuilt(); dialog && isForDialog)
        dialog->onSure();
}

/// A list of [item id, count] that were bought.
void getQuickBuyResult(const Value& content) {
    auto& dialogs = CommonDialogManager::get();
    switch (dialogs.quickBuyType) {
    case QuickBuyType::WORKSHOP:
        return WorkshopData::get().quickBuyUpdateFormula(content);
    case QuickBuyType::LEARNSKILL:
        return useWithPurchase(dialogs, dialogs.learnSkillComp);
    case QuickBuyType::STRENGTHEN:
        return HeroData::get().quickBuyResult(content);
    case QuickBuyType::FLUSH_HERO:
    case QuickBuyType::ADD_DTASK:
    case QuickBuyType::FLUSH_DTASK:
    case QuickBuyType::COPY_BOOK:
    case QuickBuyType::HERO_UPBZ:
        return useWithPurchase(dialogs, dialogs.useBook);
    case QuickBuyType::none:
        return;
    }
}

void getSpeedResult(const Value& content) {
    const auto report = [&](const char* module) { tell(module, &ISpeedUp::speedupResult, content); };
    switch (CommonDialogManager::get().speedType) {
    case SpeedUpType::HERO_SKILL:
        return report(ModuleDictionary::HEROINFO);
    case SpeedUpType::HERO_TRAINING:
        return report(ModuleDictionary::HEROXUNLIANINFO);
    case SpeedUpType::PLAYER_SKILL:
        WorkshopData::get().speedUpWorkSkill(content["sid"].toInt(), content["left"].toInt());
        report(ModuleDictionary::ROLEINFO);
        return report(ModuleDictionary::WORKSHOP);
    case SpeedUpType::CAPACITY:
        return report(ModuleDictionary::WORKSHOP);
    case SpeedUpType::GROUP:
        return report(ModuleDictionary::ARMYGROUP);
    case SpeedUpType::none:
        return;
    }
}

} // namespace

void addNetCharge(const ReplyTable& table) {
    table.withContent(MSG_GET_SELECT_ITEM_NEED, "getBuyNeed", toData(&CommonDialogManager::showQuickBuyDialog));
    table.withContent(MSG_BUY_ITEMS, "getQuickBuyResult", getQuickBuyResult);

    for (const int id : {MSG_GET_HERO_SKILL_SPEED_INF, MSG_GET_HERO_TRAIN_SPEED_INF, MSG_GET_WORK_SKILL_SPEED_INF,
             MSG_GET_ZUOFAN_SPEED_INF, MSG_GET_CORPS_SPEED_INF})
        table.withContent(id, "getSpeedInfo", toData(&CommonDialogManager::handleSpeedupInfo));
    for (const int id : {MSG_SPEED_UP_HERO_SKILL, MSG_SPEED_UP_HERO_TRAIN, MSG_SPEED_UP_WORK_SKILL, MSG_SPEED_UP_ZUOFAN,
             MSG_SPEED_UP_CORPS})
        table.withContent(id, "getSpeedResult", getSpeedResult);
}

} // namespace velbor
