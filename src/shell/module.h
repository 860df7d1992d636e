#pragma once

#include "contracts/module.h"
#include "stage/node.h"

namespace velbor {

/// What a module tells the application: `dispatch({.type = GameModuleEvent::LOAD_MODULE, .param = name})`.
namespace GameModuleEvent {
/// `param` is a list of module names from the login screen, one name from the main screen.
inline constexpr auto LOAD_MODULE = "load_module";
inline constexpr auto TASK_DATA = "task_data";
inline constexpr auto ROLE_DATA = "role_data";
inline constexpr auto NEED_ITEM_INFO = "need_item_info";
/// A fight is ready to be played; `param` is the name under which its module announces itself.
inline constexpr auto CREATE_COMPLETE = "create_complete";
} // namespace GameModuleEvent

/// A screen that the module manager makes on its first request, and that keeps its state for the rest of the login.
class Module : public Node, public IGameModule {
public:
    void init() override {}
    bool isShowing() const override { return isShown(); }
};

/// A module that opens and closes over the others. Its first showing opens it too, unless `init` is overridden.
class Dialog : public Module, public IDialog {
public:
    void init() override { open(); }
    /// Shows it, with the opening sound.
    void open() override;
    /// Hides it, with the closing sound if it was showing.
    void close() override;
};

} // namespace velbor
