/*
 * Takes in the replies about hero training. The page of training heroes is kept in
 * `HeroXunLianData` and shown; the start and stop replies go straight to the screen and are
 * dropped if it is not loaded.
 */
#include "replies/receivers.h"

#include "contracts/heroes.h"
#include "data/heroes/hero_holders.h"

namespace velbor {

using namespace CProtocol;
using ModuleDictionary::HEROXUNLIANINFO;

namespace {

// The page is stored before the branch because `loadModule` is not given the content: a screen
// that has yet to load must find it in `HeroMsgData`.
void GetHeroXunLianMsg(const Value& content) {
    HeroXunLianData::get().HeroMsgData = content;
    if (isModuleShowing(HEROXUNLIANINFO))
        tell(HEROXUNLIANINFO, &IHeroXunLian::GetNetHeroXunLianMsg, content);
    else
        loadModule(HEROXUNLIANINFO);
}

} // namespace

void addNetHeroXunLian(const ReplyTable& table) {
    table.always(MSG_HEROS_TRAIN_INF, "GetHeroXunLianMsg", GetHeroXunLianMsg);
    table.always(
        MSG_HERO_START_TRAIN, "GetHeroXunLianTime", toScreen(HEROXUNLIANINFO, &IHeroXunLian::GetNetHeroXunLianTime));
    table.always(MSG_STOP_TRAIN, "GetStopHeroXunLian", toScreen(HEROXUNLIANINFO, &IHeroXunLian::GetNetStopHeroXunLian));

    // The training screen draws from whole pages only, and does not show how many places there are.
    table.always(MSG_A_HERO_TRAIN, "GetFlushHeroXunLianData", ignoreReply);
    table.always(MSG_ADD_HERO_TRAIN_SIZE, "getAddCapacityResult", ignoreReply);
}

} // namespace velbor
