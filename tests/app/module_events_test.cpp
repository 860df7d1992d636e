/*
 * Checks which modules' requests for an item's description are remembered, by registering modules
 * one after another and dispatching the same event from each.
 */
#include "app/module_events.h"
#include "shell/module_dictionary.h"
#include "tests/support/stage_rig.h"

namespace velbor {
namespace {

using namespace ModuleDictionary;

TEST(ModuleEvents, OnlyTheShopsKeepARequestForAnItemsDescription) {
    StageRig rig;
    const auto askFrom = [](const QString& name) {
        auto& module = Stage::get().content().add<Module>(name);
        ModuleEventManager::registerModuleListener(name, module);
        module.dispatch({.type = GameModuleEvent::NEED_ITEM_INFO});
    };
    askFrom(MALL);
    EXPECT_EQ(ModuleEventHandler::get().needInfoModuleName, MALL);
    // The name still being MALL shows that this request is ignored and doesn't clear the one kept
    // before.
    askFrom(HEROSHOP);
    EXPECT_EQ(ModuleEventHandler::get().needInfoModuleName, MALL);
    askFrom(SHOPPING);
    EXPECT_EQ(ModuleEventHandler::get().needInfoModuleName, SHOPPING);
    EXPECT_FALSE(ModuleEventHandler::get().infoHandler);
}

} // namespace
} // namespace velbor
