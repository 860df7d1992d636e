/*
 * Takes the player from the login page into the game. The host hands over a ticket, which is kept
 * in PlatformData; a tap sends it as a login and starts the reply timer, and user_login_handler
 * sorts the answer into a refusal, role selection or entry with a role. Entry then loads the
 * configuration, the pictures and the first modules, each step started by the end of the one
 * before. loginsAsked counts the logins still open, haveLoggedIn tells that one was accepted, and
 * startOver resets both.
 */
#include "screens/login/logging.h"

#include "core/trace.h"
#include "data/group/battle_data.h"
#include "data/heroes/army_data.h"
#include "data/heroes/skill_data.h"
#include "data/map/map_name.h"
#include "data/role/role_data.h"
#include "data/role/role_record.h"
#include "data/xin_shou_yin_dao_data.h"
#include "net/connection.h"
#include "screens/login/account_requests.h"
#include "screens/login/login_forms.h"
#include "screens/login/title_backdrop.h"
#include "shell/alert_show.h"
#include "shell/assets/game_pic_loader.h"
#include "shell/bundle.h"
#include "shell/game_config_manager.h"
#include "shell/kelvo_game_event.h"
#include "shell/modules.h"
#include "shell/platform_data.h"
#include "shell/sound.h"

namespace velbor {
namespace {

using Relay = KelvoGameEvent;

constexpr Bundle text{"Logging"};

// The login reply: its whole content for an unknown account, else its flag.
constexpr int unknownAccount = -1;
constexpr int hasRole = 1;
constexpr int hasNoRole = 2;
constexpr int badTicket = 100;

} // namespace

Logging::Logging()
    : uiCom(add<TitleBackdrop>("uiCom")),
      denglu(uiCom.add<DengLuAndZhuCeMC>("denglu")),
      replyWait(
          *this, GNetCfg::REPLY_TIMEOUT, [this] { unanswered(); }, Timer::once) {}

void Logging::init() {
    denglu.changeDengLu.add(*this, [this] { logIn(); });
    denglu.communityAsked.add(*this, [] { Relay{.type = Relay::SWF_CALL_MAIN}.dispatch(); });
    // Listening starts before LOAD_LOGING_COMPLETE goes out, so that a ticket sent straight in
    // answer is not missed.
    Relay::listen(*this, Relay::MAIN_CALL_SWF, [this](const Relay& event) { takeTicket(event); });
    Relay{.type = Relay::LOAD_LOGING_COMPLETE}.dispatch();
}

void Logging::takeTicket(const KelvoGameEvent& event) {
    PlatformData& ticket = PlatformData::get();
    ticket.key = event.LogServerData["key"].toString();
    ticket.uid = event.LogServerData["uid"].toString();
    ticket.kelvoT = event.LogServerData["kelvoT"].toString();
    ticket.kelvoSid = event.LogServerData["kelvoSid"].toString();
    denglu.setServerName(event.serverName);
}

void Logging::logIn() {
    const PlatformData& ticket = PlatformData::get();
    ++loginsAsked;
    denglu.setWaiting(true);
    replyWait.restart();
    GAccount::login({}, {}, ticket.uid, ticket.key, toInt(ticket.kelvoT), toInt(ticket.kelvoSid));
}

void Logging::unanswered() {
    giveUpWaiting(text("Logging12"));
}

// Tells the caller whether the page was still at login: true even when no reply was awaited, in
// which case no message pops up.
bool Logging::serverUnreachable() {
    if (haveLoggedIn)
        return false;
    if (replyWait.isRunning())
        giveUpWaiting(text("Logging13"));
    return true;
}

/// What was asked is given up: a login still waiting for a connection is not sent, and a late answer is not taken. The
/// button takes the next tap, which asks again.
void Logging::giveUpWaiting(const QString& word) {
    loginsAsked = 0;
    GNetIns::get().gm_socket.discardUnsent(GUserCfg::MSG_NET_USER_LOGIN);
    stopWaiting();
    AlertShow::pop(word);
}

void Logging::stopWaiting() {
    replyWait.stop();
    denglu.setWaiting(false);
}

void Logging::user_login_handler(const Value& content) {
    if (loginsAsked == 0)
        return trace("A login reply came that no login asked for, and was not taken");
    // The first answer ends the wait, whatever the logins sent after it bring.
    --loginsAsked;
    stopWaiting();
    // Two logins sent in a row can bring two replies. If the first lets the player in, the second
    // lowers the count to 0 and ends here, so the role is not set up twice.
    if (haveLoggedIn)
        return;
    const Value flag = content["flag"];
    // Settled before the branches, which lean on it: a flag of 1 without a role record leaves it
    // false, so that reply passes over OldRoleOrNewRole and ends in the Logging11 message.
    haveLoggedIn = flag == hasNoRole || (flag == hasRole && isRoleRecord(content));
    if (content == unknownAccount)
        AlertShow::pop(text("Logging1"));
    else if (flag == badTicket)
        AlertShow::pop(text("Logging2"));
    else if (flag == hasRole && haveLoggedIn)
        OldRoleOrNewRole(content);
    else if (flag == hasNoRole)
        loadModule(ModuleDictionary::ROLESEL);
    else if (flag == hasRole || !isWholeNumber(flag))
        // A reply that lets in without a role to enter with, or that says nothing readable, refuses as well.
        AlertShow::pop(text("Logging11"));
    else
        AlertShow::pop(text("Logging3") + flag.toString());
}

bool Logging::OldRoleOrNewRole(const Value& record) {
    if (!isRoleRecord(record))
        return false;
    const Value player = Value::object(
        {{"serverName", denglu.serverName()}, {"playerId", record["uid"]}, {"playerName", record["name"]}});
    Relay{.type = Relay::LOGING_SUCCEED_TO_MAIN, .playerMessage = player}.dispatch();

    MapName::init();
    XinShouYinDaoData::get().isXinShou = false;
    ArmyData::get().init();
    SkillData::get().init();
    BattleData::get().init();
    // Each loading step subscribes before it starts loading, in case the end is signalled at once.
    // The callbacks hang on road, so startOver can cut the chain.
    GameConfigManager::get()._configLoadFinish.addOnce(road, [this] { loadPictures(); });
    GameConfigManager::get().loadConfigFile();

    uiCom.hide();
    denglu.clearInputs();
    // RoleData is filled before ROLE_DATA goes out, so its listeners can already read the new
    // role.
    RoleData::get().init(record);
    dispatch({.type = GameModuleEvent::ROLE_DATA, .param = record});
    SoundManager::get().playSound(AllGameSound::BG);
    return true;
}

void Logging::loadPictures() {
    GamePicLoader::get()._onLoadComplete.addOnce(road, [this] { loadFirstScreens(); });
    GamePicLoader::get().loadPicRes();
}

void Logging::loadFirstScreens() {
    using namespace ModuleDictionary;
    dispatch({.type = GameModuleEvent::LOAD_MODULE, .param = Value::array({MAPLOADER, MAINUI, CHATUI})});
}

void Logging::startOver() {
    haveLoggedIn = false;
    loginsAsked = 0;
    stopWaiting();
    // Without this a load from the earlier login could still finish and open the first screens
    // while the login page shows.
    road.dropCallbacks();
    uiCom.show();
    show();
    bringToFront();
}

} // namespace velbor
