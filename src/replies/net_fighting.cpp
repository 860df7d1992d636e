/*
 * Passes the replies about fights to FightingData and to the screens involved. A computed fight
 * arrives in a single reply, which is checked, stored and then played back. An interactive fight
 * is built up over several replies: startFight stores the opening state, and getItemAndBomb adds
 * the items and loads the screen. Both preparation replies, a team's included, end in the same
 * ProcessPreData.
 */
#include "replies/receivers.h"

#include "contracts/fight.h"
#include "contracts/team.h"
#include "core/trace.h"
#include "data/fight/fighting_data.h"
#include "data/records.h"
#include "shell/alert_show.h"

namespace velbor {

using namespace CProtocol;
using namespace ModuleDictionary;

namespace {

/// A fight that the server has computed, to be played back. "base" lists the units on the field, and "num" counts
/// the rounds that playback asks for one after another.
void FightInitEx(const Value& content) {
    // The player gets the same message for a missing "base" as for a bad round count, so the trace
    // is what tells the two apart.
    if (!FightPlayback::isPlayableRoundCount(content["num"]))
        trace("A fight of " + content["num"].toString() + " rounds is refused: no fight has more than " +
              str(FightPlayback::mostRounds));
    if (!content["base"].isPresent() || !FightPlayback::isPlayableRoundCount(content["num"])) {
        AlertShow::info(netText("NetFight"));
        return;
    }
    // Nothing is stored, loaded or closed until the reply has passed the check, so a refused fight
    // leaves the data and the open dialogs as they were.
    FightingData::get().getInitHeroDataEx(content);
    loadMultiModule({FIGHTNEWEX});
    closeAllDialog();
}

// Keeps the whole reply as well as setting up the heroes from it. No screen is loaded at this
// point.
void startFight(const Value& content) {
    auto& fight = FightingData::get();
    fight.initData = content;
    fight.getInitHeroData(content);
}

void getItemAndBomb(const Value& content) {
    auto& fight = FightingData::get();
    fight.ItemBomb = content;
    fight.getInitItemData(content);
    // The items are already in FightingData when the fight screen and the chat are loaded.
    loadMultiModule({FIGHTPVE, CHATUI});
    closeAllDialog();
}

void escapePPvE(const Value& content) {
    // The ids are handed over as text: [12, 15] reaches the screen as "12" and "15".
    const auto heroIds = recordsOf(content["hid"].items(), [](const Value& id) { return id.toString(); });
    tell(FIGHTING, &IFighting::deleteTeamMemHeros, heroIds);
}

void ReadyToGo(const Value& content) {
    tell(TEAMFIGHTPREPARE, &ITeamPrepare::MemberReady, content["ok"].toInt());
}

} // namespace

void addNetFighting(const ReplyTable& table) {
    table.withContent(MSG_FIGHT_EX_START, "FightInitEx", FightInitEx);
    table.withContent(MSG_FIGHT_READY, "getPrepareInfo", toData(&FightingData::ProcessPreData));
    table.always(MSG_QUICK_FIGHT, "getQuickFight", toScreen(AUTOFIGHT, &IAutoFight::getQuickFight));

    // The interactive fight
    table.always(MSG_OPEN_NPC_FIGHT, "startFight", startFight);
    table.always(MSG_FIGHT_ITEMS, "getItemAndBomb", getItemAndBomb);
    table.withContent(MSG_START_FIGHT, "startFightTime", toScreen(FIGHTPVE, &IFightPVE::startFightTime));
    table.withContent(MMSG_HERO_IN_SKILL_STAT, "getFightStatus", toData<FightingData>(&FightingData::getFightStatus));
    table.withContent(MSG_FIGHT_ORDER, "getFightOrder", toData<FightingData>(&FightingData::getFightOrder));
    table.withContent(MSG_PASS_SP_SKILL, "getHLAndZX", toData<FightingData>(&FightingData::getHLAndZX));

    // A team's fight
    table.withContent(MSG_PPVE_FIGHT_READY, "getPrepareInfo", toData(&FightingData::ProcessPreData));
    table.withContent(MSG_PPVE_FIGHT_READY_OK, "ReadyToGo", ReadyToGo);
    table.withContent(MSG_EXCAPE_PPVE_FIGHT, "escapePPvE", escapePPvE);
}

} // namespace velbor
