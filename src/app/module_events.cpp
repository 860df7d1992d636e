/*
 * Attaches event handlers to a module, chosen by the module's name. Data events go to the shared
 * LoggingData, load requests to the module loader, and a shop's item requests to
 * ModuleEventHandler.
 */
#include "app/module_events.h"

#include "data/role/logging_data.h"
#include "shell/modules.h"

namespace velbor {
namespace {

void loadListedModules(const Event& event) {
    QStringList names;
    // Gathers the whole list first, so that the loader gets all the names in one call.
    for (const Value& name : event.param.items())
        names << name.toString();
    loadMultiModule(names);
}

void loadOtherModule(const Event& event) {
    // A parameter that is not text is ignored.
    if (event.param.isText())
        loadModule(event.param.toString());
}

} // namespace

// A name that matches no branch gets no handler. The shop handler captures its own copy of the
// name, because it runs after this call has returned.
void ModuleEventManager::registerModuleListener(const QString& name, Module& module) {
    using namespace GameModuleEvent;
    if (name == ModuleDictionary::LOGGING) {
        module.on(TASK_DATA, [](const Event& event) { LoggingData::get().getTaskData(event.param); });
        module.on(ROLE_DATA, [](const Event& event) { LoggingData::get().getRoleData(event.param); });
        module.on(LOAD_MODULE, loadListedModules);
    } else if (name == ModuleDictionary::MAINUI) {
        module.on(LOAD_MODULE, loadOtherModule);
    } else if (name == ModuleDictionary::SHOPPING || name == ModuleDictionary::MALL) {
        // An event carries values only, never a function to call back.
        module.on(NEED_ITEM_INFO, [name](const Event&) { ModuleEventHandler::get().NeedItemInfo(name); });
    }
}

} // namespace velbor
