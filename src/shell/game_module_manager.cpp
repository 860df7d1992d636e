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

} // namespace

void GameModuleManager::loadModule(const QString& name) {
    currModuleName = name;
    if (std::ranges::find(_allModules, name, &ModuleData::name) == _allModules.end()) {
        _allModules.push_back({name, {}});
        Clock::get().soon(*this, [this, name] { loadModuleReady(name); });
        _onLoadStart.dispatch();
    } else if (_needLoadModules.isEmpty()) {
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

void GameModuleManager::loadNextOrComplete() {
    if (_needLoadModules.isEmpty())
        return _onLoadComplete.dispatch();
    const QString name = _needLoadModules.takeFirst();
    // A load that will fail ends its own list, but never one that it is no part of.
    if (!makers.contains(name) && std::ranges::find(_allModules, name, &ModuleData::name) == _allModules.end())
        _needLoadModules.clear();
    loadModule(name);
}

void GameModuleManager::loadModuleReady(const QString& name) {
    if (!makers.contains(name)) {
        trace("Module " + name + " could not be loaded from \"" + pathOf(name) + AppConfig::get().APP_VERSION + "\"");
        return _onLoadComplete.dispatch();
    }
    _onLoadProgress.dispatch(1);
    Module& module = shelf.adopt(name, makers[name]());
    std::ranges::find(_allModules, name, &ModuleData::name)->module = &module;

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

    const bool reportsLater = name == MAPLOADER || (isFightModule(name) && _needLoadModules.isEmpty());
    if (!reportsLater)
        loadNextOrComplete();
}

void GameModuleManager::moduleCreateComplete(const QString& announcedName) {
    if (!_creatingModules.removeOne(announcedName) && !_creatingModules.isEmpty())
        _creatingModules.removeLast();
    if (_creatingModules.isEmpty())
        _onLoadComplete.dispatch();
}

Module* GameModuleManager::getDataByName(const QString& name) const {
    const auto found = std::ranges::find(_allModules, name, &ModuleData::name);
    return found == _allModules.end() ? nullptr : found->module.get();
}

void GameModuleManager::closeAllDialog() {
    // A copy, since a dialog may ask for another module as it closes.
    for (const auto records = _allModules; const auto& [name, module] : records)
        if (auto* dialog = dynamic_cast<IDialog*>(module.get()); dialog && !dynamic_cast<IDialogAlways*>(module.get()))
            dialog->close();
}

void GameModuleManager::dropGameModules() {
    dropCallbacks();
    _needLoadModules.clear();
    _creatingModules.clear();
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

bool isModuleShowing(const QString& name) {
    const IGameModule* module = findModule(name);
    return module && module->isShowing();
}

} // namespace velbor
