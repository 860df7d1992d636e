/*
 * Makes modules on request, singly or as a list, and reports each step through signals. A request
 * first files a record without a module; a deferred call then runs the factory and puts the module
 * into that record. List names wait in _needLoadModules and are taken one at a time, each finished
 * load pulling the next. The map and a fight module at the end of a list hold up the final signal
 * until they report for themselves.
 */
#include "shell/game_module_manager.h"

#include "core/clock.h"
#include "core/trace.h"
#include "shell/app_config.h"
#include "shell/assets/game_ani_loader.h"

namespace velbor {
namespace {

using namespace ModuleDictionary;

bool isFightModule(const QString& name) {
    return name == FIGHTING || name == FIGHTPVE || name == FIGHTNEWEX;
}

const GameModuleManager::ModuleInfo* loadOf(const GameModuleManager::ModuleData& record) {
    return record.info.get();
}

} // namespace

void GameModuleManager::loadModule(const QString& name) {
    currModuleName = name;
    if (!getModuleByName(name)) {
        const QString url = pathOf(name);
        // An unknown name gets an empty factory here, which loadModuleReady later treats as a
        // failed load.
        auto info = std::make_shared<ModuleInfo>(ModuleInfo{url + AppConfig::get().APP_VERSION, makers.value(name)});
        _currModuleInfo = info.get();
        _allModules.push_back({.name = name, .info = info, .module = {}, .url = url});
        // Deferred, so _onLoadStart goes out before the module is made. The captured pointer keeps
        // the info alive, so its address still identifies the right record.
        Clock::get().soon(*this, [this, info] { loadModuleReady(info.get()); });
        _onLoadStart.dispatch();
        return;
    }
    _currModuleInfo = nullptr;
    // With no list waiting, the name was asked for alone, so the whole load is complete at once.
    // Otherwise the list moves on. The false says that the module was not newly made.
    if (_needLoadModules.isEmpty()) {
        _onLoadComplete.dispatch();
        _onLoadOneComplete.dispatch(name, false);
    } else {
        _onLoadOneComplete.dispatch(name, false);
        loadNextOrComplete();
    }
}

void GameModuleManager::loadMultiModule(const QStringList& names) {
    if (names.isEmpty())
        return;
    _needLoadModules = names;
    loadNextOrComplete();
}

// Given A, X and B, where X has no factory, A loads, X ends the list with a completion signal, and
// B is never requested.
void GameModuleManager::loadNextOrComplete() {
    if (_needLoadModules.isEmpty())
        return _onLoadComplete.dispatch();
    const QString name = _needLoadModules.takeFirst();
    // A load that will fail ends its own list, but never one that it is no part of.
    if (!makers.contains(name) && !getModuleByName(name))
        _needLoadModules.clear();
    loadModule(name);
}

void GameModuleManager::loadModuleReady(const ModuleInfo* info) {
    const auto record = std::ranges::find(_allModules, info, loadOf);
    if (record == _allModules.end())
        return trace("Can not get module data from module info in loadModuleReady!");
    const QString name = record->name;
    if (!info->factory) {
        trace("Module " + name + " could not be loaded from \"" + info->address + "\"");
        return _onLoadComplete.dispatch();
    }
    _onLoadProgress.dispatch(1);
    Module& module = shelf.adopt(name, info->factory());
    record->module = &module;
    _currModuleInfo = nullptr;

    // Listening starts before the first showing, in which a module may already report.
    if (name == MAPLOADER)
        _loadMapComplete.add(module, [this] { loadNextOrComplete(); });
    if (isFightModule(name)) {
        _creatingModules << name;
        module.on(GameModuleEvent::CREATE_COMPLETE,
            [this](const Event& event) { moduleCreateComplete(event.param.toString()); });
    }
    _onLoadOneComplete.dispatch(name, true);
    if (name == CHATUI) {
        GameAniLoader::get().loadAllGameAni();
        _onChatReady.dispatch();
    }

    // The map continues the list from its _loadMapComplete listener, so going on here as well
    // would take two names. A fight module with nothing queued behind it completes through
    // moduleCreateComplete. Any other module moves the list on directly.
    const bool reportsLater = name == MAPLOADER || (isFightModule(name) && _needLoadModules.isEmpty());
    if (!reportsLater)
        loadNextOrComplete();
}

// A report under a name that is not waiting counts for the module added last, so completion does
// not depend on an exact match.
void GameModuleManager::moduleCreateComplete(const QString& announcedName) {
    if (!_creatingModules.removeOne(announcedName) && !_creatingModules.isEmpty())
        _creatingModules.removeLast();
    if (_creatingModules.isEmpty())
        _onLoadComplete.dispatch();
}

// Null for an unknown name and also for a module still being loaded, whose record has no module
// yet.
Module* GameModuleManager::getDataByName(const QString& name) const {
    const auto found = std::ranges::find(_allModules, name, &ModuleData::name);
    return found == _allModules.end() ? nullptr : found->module.get();
}

// Unlike getDataByName, this finds a record as soon as the load is requested, so loadModule does
// not file a second one for the same name.
const GameModuleManager::ModuleInfo* GameModuleManager::getModuleByName(const QString& name) const {
    const auto found = std::ranges::find(_allModules, name, &ModuleData::name);
    return found == _allModules.end() ? nullptr : found->info.get();
}

const GameModuleManager::ModuleData* GameModuleManager::getModuleDataByInfo(const ModuleInfo* info) const {
    const auto found = std::ranges::find(_allModules, info, loadOf);
    return found == _allModules.end() ? nullptr : &*found;
}

// Records without a module are skipped, because the cast of a null pointer gives null. Dialogs
// marked IDialogAlways stay open.
void GameModuleManager::closeAllDialog() {
    // A copy, since a dialog may ask for another module as it closes.
    for (const auto records = _allModules; const ModuleData& record : records)
        if (auto* dialog = dynamic_cast<IDialog*>(record.module.get());
            dialog && !dynamic_cast<IDialogAlways*>(record.module.get()))
            dialog->close();
}

void GameModuleManager::dropGameModules() {
    // Pending loads go first, so none of them can add a module after the list has been cleared.
    dropCallbacks();
    _needLoadModules.clear();
    _creatingModules.clear();
    _currModuleInfo = nullptr;
    // The list is emptied before any module is removed, so code run by a removal no longer finds
    // the old records. The logging module keeps its record only if it has been made.
    for (const auto& record : std::exchange(_allModules, {})) {
        if (record.module && record.name == LOGGING)
            _allModules.push_back(record);
        else if (record.module)
            record.module->remove();
    }
}

void loadModule(const QString& name) {
    GameModuleManager::get().loadModule(name);
}

void loadMultiModule(const QStringList& names) {
    GameModuleManager::get().loadMultiModule(names);
}

void closeAllDialog() {
    GameModuleManager::get().closeAllDialog();
}

IGameModule* findModule(const QString& name) {
    return GameModuleManager::get().getDataByName(name);
}

// A module that is unknown or still loading counts as not showing.
bool isModuleShowing(const QString& name) {
    const IGameModule* module = findModule(name);
    return module && module->isShowing();
}

} // namespace velbor
