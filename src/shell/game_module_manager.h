#pragma once

#include "core/lifetime.h"
#include "shell/module.h"
#include "shell/modules.h"

namespace velbor {

/// Makes modules on request, keeps them and hands them out by name. It shows nothing itself: the application listens
/// to its signals to drive the loading bar and to put a module on the game layer.
class GameModuleManager : public PerRun<GameModuleManager>, private Owner {
public:
    using Maker = std::function<std::unique_ptr<Module>()>;

    /// The load of one module: the address it is loaded from, and what makes its instance (none when the module is
    /// not shipped, whose load then fails).
    struct ModuleInfo {
        QString address;
        Maker factory;
    };

    /// One requested module. Records are kept in the order of their first request, and never removed.
    struct ModuleData {
        QString name;
        std::shared_ptr<ModuleInfo> info;
        /// Null until the module is ready.
        Weak<Module> module;
        /// The table's path, without the version suffix.
        QString url;
    };

    /// Says how the module of a name is made. A name without a maker is not shipped.
    void addMaker(const QString& name, Maker maker) { makers.insert(name, std::move(maker)); }
    template <class T>
    void addMaker(const QString& name) {
        addMaker(name, [] { return std::make_unique<T>(); });
    }

    void loadModule(const QString& name);
    void loadMultiModule(const QStringList& names);
    /// Null while the module is not ready.
    Module* getDataByName(const QString& name) const;
    void closeAllDialog();
    /// The load of the module of that name; null when it was never requested.
    const ModuleInfo* getModuleByName(const QString& name) const;
    /// The record that holds the load; null when none does.
    const ModuleData* getModuleDataByInfo(const ModuleInfo* info) const;

    /// Ends a login: removes every module but the login screen, and forgets whatever was being loaded.
    void dropGameModules();

    /// The name most recently asked for.
    QString currModuleName;

    Signal<> _onLoadStart;
    Signal<double> _onLoadProgress;
    /// A requested module is there: its name, and whether it has just been made.
    Signal<QString, bool> _onLoadOneComplete;
    /// The current request has finished, or failed.
    Signal<> _onLoadComplete;
    // The map and the fight announce their backgrounds here.
    Signal<> _loadMapStart;
    Signal<double> _loadMapProgress;
    Signal<> _loadMapComplete;
    /// The chat, the last of the first screens, has been shown.
    Signal<> _onChatReady;

private:
    void loadModuleReady(const ModuleInfo* info);
    void moduleCreateComplete(const QString& announcedName);
    void loadNextOrComplete();

    QHash<QString, Maker> makers;
    std::vector<ModuleData> _allModules;
    /// The load started last, until a module becomes ready or a known one is asked for.
    const ModuleInfo* _currModuleInfo = nullptr;
    QStringList _needLoadModules;
    QStringList _creatingModules;
    /// Holds a module until the application moves it to the game layer.
    Node shelf;
};

} // namespace velbor
