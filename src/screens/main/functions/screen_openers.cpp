/*
 * Turns taps on the main screen's buttons into screens that open or close. An opener usually first
 * tries to close its screen and stops there if it was showing. Otherwise it dispatches a load
 * event from the main screen, calls the module loader directly, or sends the server a request.
 * Some openers also clear a mark or set shared data on the way, and the place of that step decides
 * whether it happens on closing taps too.
 */
#include "screens/main/functions/screen_openers.h"

#include "contracts/caravan.h"
#include "contracts/heroes.h"
#include "contracts/map.h"
#include "contracts/social.h"
#include "contracts/workshop.h"
#include "data/caravan/transport_data.h"
#include "data/heroes/hero_data.h"
#include "data/items/backpack_data.h"
#include "data/map/map_data.h"
#include "data/map/map_requests.h"
#include "data/role/role_data.h"
#include "data/xin_shou_yin_dao_data.h"
#include "net/requests/challenges.h"
#include "net/requests/fight.h"
#include "net/requests/group.h"
#include "net/requests/heroes.h"
#include "net/requests/workshop.h"
#include "screens/main/functions/function_bar.h"
#include "screens/main/main_texts.h"
#include "screens/main/tasks/task_main_ui_com.h"
#include "shell/alert_show.h"
#include "shell/module.h"
#include "shell/tell.h"

namespace velbor {

using namespace ModuleDictionary;

namespace {

constexpr int mapExit = 99;

/// Each gives true when the screen was showing.
template <class Contract = IDialog>
bool closeIfShowing(const QString& module, void (Contract::*close)() = &IDialog::close) {
    // Read before the close call, which may change the answer: the result says what the tap found,
    // not what it left.
    const bool wasShowing = isModuleShowing(module);
    tellIfShowing(module, close);
    return wasShowing;
}

// The second call depends on the state from before the first, since by then the screen may no
// longer count as showing.
bool closeHeroScreen() {
    const bool wasShowing = closeIfShowing(HEROINFO);
    if (wasShowing)
        tell(HEROINFO, &IHeroScreen::close2);
    return wasShowing;
}

// Calls the loader itself, where toggle goes through an event dispatched from the main screen.
void toggleDirectly(const QString& module) {
    if (!closeIfShowing(module))
        loadModule(module);
}

} // namespace

void ScreenOpeners::load(const QString& module) {
    mainScreen.dispatch({.type = GameModuleEvent::LOAD_MODULE, .param = module});
}

void ScreenOpeners::toggle(const QString& module) {
    if (!closeIfShowing(module))
        load(module);
}

// The exchange clears the flag and yields its old value, so the tracker reselects its page once
// per lead; further calls do nothing until the flag is set again.
void ScreenOpeners::endNewFunctionLead() {
    if (std::exchange(XinShouYinDaoData::get().isShowNewFunction, false))
        tracker.reselectPage();
}

void ScreenOpeners::onClickInRoleMessage() {
    toggle(ROLEINFO);
}

void ScreenOpeners::onOpenHeroMessage() {
    // This happens whether the hero screen is about to open or close. openQiangHua does the
    // reverse, so that neither screen is opened over the other.
    closeIfShowing(QIANGHUA);
    if (closeHeroScreen())
        return;
    HeroData::get().isChickOtherMsg = false;
    load(HEROINFO);
    tell(HEROINFO, &IHeroScreen::changeXSPosition);
}

void ScreenOpeners::openAchievement() {
    toggle(ACHIEVEMENT);
}

void ScreenOpeners::openSetArmy() {
    if (closeIfShowing(SETARMY))
        return;
    // Reached only on the way to opening; a tap that merely closes the screen leaves the lead as
    // it is.
    endNewFunctionLead();
    CToS::CToS_RequestHeroFightInfo();
}

void ScreenOpeners::onClickOpenBeiBao() {
    if (closeIfShowing(NEWBACKPACK))
        return;
    // The full mark goes off when the bag is opened, not when a tap closes it.
    bar.setBagFull(false);
    BackpackData::get().state = BackpackData::State::alone;
    load(NEWBACKPACK);
}

void ScreenOpeners::openWorkShop() {
    if (closeIfShowing(WORKSHOP, &IWorkshopResults::close3))
        return;
    endNewFunctionLead();
    CToS::CToS_OpenWorkShop();
}

void ScreenOpeners::openXunlian() {
    if (!closeIfShowing(HEROXUNLIANINFO))
        CToS::CToS_OpenHeroXunLian(1);
}

void ScreenOpeners::openQiangHua() {
    // Clears the flag without making the tracker reselect its page, so a following
    // endNewFunctionLead finds nothing to do.
    XinShouYinDaoData::get().isShowNewFunction = false;
    closeHeroScreen();
    toggle(QIANGHUA);
}

void ScreenOpeners::openArmyGroup() {
    // The second close is tried only if the first screen was not showing, and the request goes out
    // only if neither was.
    if (!closeIfShowing(NEWARMYGROUP) && !closeIfShowing(ARMYGROUP))
        CToS::CToS_GetGroupInfo();
}

void ScreenOpeners::openTransport() {
    // Sent ahead of the check, so it goes out both when the tap opens the caravan's screen and
    // when it leaves it.
    tell(MAPLOADER, &IMapWalking::totalClearFindRoad);
    // Unlike the other screens, the caravan's is left only by its own button.
    if (isModuleShowing(TRANSPORT))
        return tell(TRANSPORT, &ITransport::close2);
    transportData::get().revisit();
    loadModule(TRANSPORT);
}

void ScreenOpeners::openMail() {
    // Cleared ahead of the toggle, so a closing tap clears it too.
    bar.setNewMail(false);
    toggle(MAIL);
}

void ScreenOpeners::onClickInShangCheng() {
    toggle(MALL);
}

void ScreenOpeners::openDailyTask() {
    if (closeIfShowing(DAILYTASK))
        return;
    if (RoleData::get().currentLevel >= 1)
        load(DAILYTASK);
    else
        AlertShow::info(mainText("mainuimd6"));
}

void ScreenOpeners::openRank() {
    if (!closeIfShowing(RANKING, &IRanking::close))
        loadModule(RANKING);
}

void ScreenOpeners::openHeroCopy() {
    if (!closeIfShowing(HEROCOPY))
        CToS::CToS_GetHeroCopyInfo();
}

void ScreenOpeners::openFriend() {
    toggleDirectly(FRIENDS);
}

void ScreenOpeners::openLogLiBao() {
    toggleDirectly(LANDINGBAG);
}

void ScreenOpeners::AutoFight() {
    toggleDirectly(AUTOFIGHT);
}

void ScreenOpeners::openDailyFlushTask() {
    load(DAILYFLUSHTASK);
}

void ScreenOpeners::openArena() {
    loadMultiModule({ARENA});
    tell(MAPLOADER, &IMapWalking::totalClearFindRoad);
}

void ScreenOpeners::openChatSystem() {
    // Without a chat module the tap does nothing; this opener shows an existing one and does not
    // load it.
    if (auto* chat = getDataByName<Module>(CHATUI)) {
        chat->bringToFront();
        chat->show();
    }
}

void ScreenOpeners::gotoWorld() {
    if (MapData::get().currentMapID == MapName::WORLD_ID)
        return;
    CToS::CToS_ClickWorld_Map(MapName::BASE_ID, mapExit);
    tell(MAPLOADER, &IMapWalking::clickGoToWorldMap);
}

} // namespace velbor
