/*
 * Takes in the workshop replies for its three kinds of work and for the skills behind them.
 * Formulas, pages, skills and capacities go to `WorkshopData`, results of the work to the screen
 * if it is loaded. Learning and upgrading take two replies each: the first opens a dialog with the
 * terms, the one ending in OK changes the data.
 */
#include "replies/receivers.h"

#include "contracts/workshop.h"
#include "data/items/workshop_data.h"
#include "shell/alert_show.h"
#include "widgets/dialogs/common_dialog_manager.h"

namespace velbor {

using namespace CProtocol;
using ModuleDictionary::WORKSHOP;

namespace {

// The formula replies do not say here which kind they are for, so the message id decides: each row
// fixes its kind at registration.
MessageHandler storeFormula(WorkshopData::Kind kind) {
    return [kind](const Value& content) { WorkshopData::get().getFormula(content, kind); };
}

/// [skill id]
void LearnSkillOK(const Value& content) {
    // The notice is shown whether or not the workshop is loaded, since it does not go through the
    // screen.
    WorkshopData::get().learnWorkSkill(content[0].toInt());
    AlertShow::info(netText("WorkSkillLearned"));
}

/// [skill id, level, seconds left of the upgrade]
void UpgradeSkillOK(const Value& content) {
    WorkshopData::get().upgradeWorkSkill(content[0].toInt(), content[1].toInt(), content[2].toInt());
}

/// [kind, capacity]
void getAddCapaResult(const Value& content) {
    // The screen is told the kind alone, so the capacity must be stored first. [2, 30] stores 30
    // for kind 2 and then tells the screen 2.
    const int kind = content[0].toInt();
    WorkshopData::get().setCapacity(kind, content[1].toInt());
    tell(WORKSHOP, &IWorkshopResults::addCapacityResult, kind);
}

/// [skill id, book, books held]
void getLearnSkillInfo(const Value& content) {
    CommonDialogManager::get().showSkillLearn(content[0].toInt(), content[1].toInt(), content[2].toInt());
}

/// [skill id, present level, copper]
void getUpgradeSkillInfo(const Value& content) {
    // Nothing is stored yet: [7, 3, 500] opens the dialog for skill 7 at level 3 with a price of
    // 500 copper.
    CommonDialogManager::get().showSkillUpgrade(content[0].toInt(), content[1].toInt(), content[2].toInt());
}

} // namespace

void addNetWorkshop(const ReplyTable& table) {
    table.withContent(MSG_NET_DILEI_CL, "getAssemblyFormula", storeFormula(WorkshopData::ASSEMBLY));
    table.withContent(MSG_DILEI_GROUP, "GroupBombSuccess", toScreen(WORKSHOP, &IWorkshopResults::RLSuccess));
    table.withContent(MSG_ZUOFAN_PAGE, "getPageInfo", toData(&WorkshopData::updatePageInfo));
    table.withContent(MSG_ADD_PRODUCE_SIZE, "getAddCapaResult", getAddCapaResult);

    table.withContent(MSG_NET_HECHEN_CL, "getCompositeFormula", storeFormula(WorkshopData::COMPOSITEL));
    table.withContent(MSG_GET_JL_ITEMS, "getJLItemList", toScreen(WORKSHOP, &IWorkshopResults::handleJLItemList));
    table.withContent(MSG_HECHEN_GROUP, "HeChengSuccess", toScreen(WORKSHOP, &IWorkshopResults::JLSuccess));

    table.withContent(MSG_NET_CAIJIE_CL, "getDismantlingFormula", storeFormula(WorkshopData::DISMANTLING));
    table.withContent(MSG_CAIJIE_INFO, "getAllBreakItems", toData(&WorkshopData::getBreakItems));
    // The outcome of a dismantling goes to the data, unlike those of the two other kinds of work,
    // which go to the screen.
    table.withContent(MSG_BREAK_ITEM, "BreakItemSuccess", toData(&WorkshopData::updateBreakItems));

    table.withContent(MSG_LEARN_WORK_SKILL, "getLearnSkillInfo", getLearnSkillInfo);
    table.withContent(MSG_LEARN_WORK_SKILL_OK, "LearnSkillOK", LearnSkillOK);
    table.withContent(MSG_UP_GRADE_WORK_SKILL, "getUpgradeSkillInfo", getUpgradeSkillInfo);
    table.withContent(MSG_UP_GRADE_WORK_SKILL_OK, "UpgradeSkillOK", UpgradeSkillOK);
}

} // namespace velbor
