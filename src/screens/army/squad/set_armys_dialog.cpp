/*
 * Moves heroes between a resting area and a fighting area by drag and drop, and sends the whole
 * squad after each move. Picking up a head stores its id and its area in selectedID and
 * currentCanvas, and the drop on the other area then works from these. Each move changes the
 * roster in FightingData first, and both areas are redrawn from that roster before the message
 * goes out.
 */
#include "screens/army/squad/set_armys_dialog.h"

#include "contracts/guide.h"
#include "data/fight/fighting_data.h"
#include "data/records.h"
#include "data/xin_shou_yin_dao_data.h"
#include "net/messages.h"
#include "shell/alert_show.h"
#include "shell/tell.h"
#include "stage/drag_and_drop.h"
#include "widgets/game_comp_event.h"

namespace velbor {
namespace {

constexpr std::size_t largestSquad = 6;

/// The key of what keeps a resting hero from fighting, or null.
const char* refusalOf(int heroId) {
    // The first reason that applies wins, so a full squad is reported even if the hero also has no
    // HP. The size is tested before the hero is added: with five fighting a sixth may join, with
    // six the next is refused.
    const HeroRoster& roster = FightingData::get();
    if (roster.FightingHero.size() >= largestSquad)
        return "setarmysmd8";
    if (roster.getRestHeroHp(heroId) <= 0)
        return "setarmysmd9";
    return roster.getRestHeroTL(heroId) <= 0 ? "setarmysmd10" : nullptr;
}

} // namespace

SetArmysDialog::SetArmysDialog() {
    wire(_dragContainer0, [this] { goToRest(); });
    wire(_dragContainer1, [this] { goToFight(); });
}

void SetArmysDialog::wire(BigDragContainerUICom& area, Action onDrop) {
    // The listeners keep a reference to the area, which holds because both areas are children of
    // this dialog and not temporaries.
    for (DragContainerUICom& slot : area.places.all())
        slot.head.on(GameCompEvent::DRAG_HERO, [this, &area](const Event& event) {
            selectedID = event.param.toInt();
            currentCanvas = &area;
        });
    makeDropTarget(
        area, {.accepts = [this, &area](const Value& drag) { return drag.has("heroID") && currentCanvas != &area; },
                  .onDrop = [onDrop = std::move(onDrop)](const Value&) { onDrop(); }});
}

void SetArmysDialog::open() {
    Dialog::open();
    showLists();
    if (XinShouYinDaoData::get().isShowHeroShop)
        tell(ModuleDictionary::MAINUI, &IGuide::showMCVisible, false, 0, false);
}

void SetArmysDialog::close() {
    Dialog::close();
    // An empty list hides the heads in the slots but leaves the roster alone, so open can fill
    // them again.
    _dragContainer0.showHeroes({});
    _dragContainer1.showHeroes({});
}

void SetArmysDialog::quitPrepare() {
    close();
    // A reference into the shared guide data, so the assignment below ends the step for every
    // reader of it.
    GuideStep& step = XinShouYinDaoData::get().xsPromptStep;
    if (step != GuideStep::setArmy)
        return;
    step = GuideStep::none;
    if (auto* guide = getDataByName<IGuide>(ModuleDictionary::MAINUI)) {
        guide->setXSMCSize(IGuide::restX, XinShouYinDaoData::showPromptPosY);
        guide->showMCVisible(true);
    }
}

void SetArmysDialog::showLists() {
    ShowHeroMsgToList(FightingData::get().RestingHero);
    ShowChuZhanHeroMsg(FightingData::get().FightingHero);
}

void SetArmysDialog::ShowHeroMsgToList(const std::vector<HeroInfo>& list) {
    const int pages = pageCount(static_cast<int>(list.size()), perPage);
    // When the ninth resting hero goes to fight while page 2 is showing, eight remain, the page
    // count falls to 1 and the list shows page 1 from index 0.
    const int nowPage = std::min(ShowHeroFightPage.currPage, pages);
    ShowHeroFightPage.setPageInfo(nowPage, pages);
    _dragContainer0.showHeroes(list, (nowPage - 1) * perPage);
}

void SetArmysDialog::goToRest() {
    FightingData::get().GotoRest(selectedID);
    AlertShow::info(armyText("setarmysmd6"));
    SetNewArmys();
}

void SetArmysDialog::goToFight() {
    if (const char* reason = refusalOf(selectedID)) {
        AlertShow::pop(armyText(reason));
        return;
    }
    FightingData::get().GotoFight(selectedID);
    AlertShow::info(armyText("setarmysmd11"));
    SetNewArmys();
}

void SetArmysDialog::SetNewArmys() {
    showLists();
    // Bare ids, where the set-army screen sends pairs of id and cell.
    const auto ids = recordsOf(FightingData::get().FightingHero, std::mem_fn(&HeroInfo::id));
    sendMessage(CProtocol::MSG_FIGHT_READY_OK, Value::object({{"hlst", Value::arrayOf(ids)}}));
}

} // namespace velbor
