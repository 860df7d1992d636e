#pragma once

#include "data/role/role_data.h"
#include "data/xin_shou_yin_dao_data.h"
#include "screens/main/main_ui.h"
#include "tests/data/watched_screens.h"
#include "tests/support/fake_module.h"

namespace velbor {

/// The real main screen with no socket, among stand-ins that write down what it tells them.
class MainScreenFixture : public WatchedScreens {
protected:
    MainUI& logIn(int level) {
        RoleData::get().currentLevel = level;
        XinShouYinDaoData::get().isInLevel = level;
        XinShouYinDaoData::get().roleLevel = level;
        auto& screen = loadFake<MainUI>(ModuleDictionary::MAINUI);
        screen.moveInto(Stage::get().content());
        screen.on(GameModuleEvent::LOAD_MODULE, [](const Event& event) { loadModule(event.param.toString()); });
        screen.init();
        calls();
        return screen;
    }

    void push(int id, const Value& content) { GNetIns::get().gm_socket.message(id, content); }

    void reachLevel(int level) {
        push(85, Value::object({{"type", 20}, {"exp", Value::array({0, 100, level})}}));
        calls();
    }

    /// Opens or folds a sliding panel by its handle.
    void slide(const QString& handle) {
        tap(handle);
        wait(1100ms);
    }

    /// The calls and the requests that a tap causes.
    QStringList effectsOfTap(const QString& path) {
        calls();
        tap(path);
        return calls();
    }
};

} // namespace velbor
