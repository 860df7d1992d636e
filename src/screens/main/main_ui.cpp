#include "screens/main/main_ui.h"

#include "data/role/logging_data.h"
#include "net/requests/group.h"
#include "shell/kelvo_game_event.h"
#include "widgets/prologue.h"

namespace velbor {

void MainUI::init() {
    CToS::CToS_RequestGroupFightReward();
    KelvoGameEvent{.type = KelvoGameEvent::CHANGE_TAMBER_WINDOW}.dispatch();
}

void MainUI::onCompleteModule() {
    if (std::exchange(UserInfo::get().isOpenXuYan, false))
        addPopUp<VelborXuYan>("prologue").initPlay();
}

} // namespace velbor
