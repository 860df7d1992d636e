/*
 * Runs the strengthening screen as a chain of requests and replies. A page of heroes fills the
 * tabs, a chosen tab asks for its pieces, the reply fills the list, and the selected row is handed
 * to the detail panel, which asks for the cost. A strengthening request hides its button until a
 * success, a call of showButton or the timeout brings it back. The source, the hero id and the
 * selected tab tell whether a reply still belongs to what is on show, since the player can move on
 * while it is under way.
 */
#include "screens/items/strengthening/qianghua_module.h"

#include "contracts/map.h"
#include "data/records.h"
#include "data/role/role_data.h"
#include "net/requests/heroes.h"
#include "net/requests/items.h"
#include "shell/alert_show.h"
#include "widgets/dialogs/common_dialog_manager.h"
#include "widgets/step_arrow.h"

namespace velbor {
namespace {

constexpr StepArrow guide{GuideStep::strengthening};
constexpr QPointF besideStrengthenButton{720, 495};
constexpr QPointF besideCloseButton{800, -13};

/// The home base, and the armourer's spot in it.
constexpr QPoint armourer{2, 5};
constexpr int effectLength = 32;

/// The colours of the hero grades (PinJie) 1 to 7.
constexpr std::array<Rgb, 7> PinJieColorList{0xFFFFFF, 0x00FF51, 0x00D4FE, 0xF5FD00, 0xFA0000, 0xA603F2, 0xFAAF00};

// Grades outside 1 to 7 take the nearest colour: 0 gets the first, 9 the seventh.
Rgb colourOfGrade(int grade) {
    return PinJieColorList.at(std::clamp<int>(grade, 1, PinJieColorList.size()) - 1);
}

} // namespace

void QianghuaModule::init() {
    for (int index = 0; index < heroTabs; ++index) {
        _hero[index].setSkin("row");
        _hero[index].setSize(tabSize);
        _hero[index].onTap([this, index] { SelectedHeroMsg(index); });
        _hero[index].hide();
    }
    markTab(bagTab);
    updateEqu.stop();
    // The starting value; updateLv replaces it when the level changes.
    roleLv = RoleData::get().currentLevel;
    onMessage(*this, CProtocol::MSG_GET_PAGE_HEROS, [this](const Value& content) { HeroMessage(content); });
    onMessage(*this, CProtocol::MSG_GET_HERO_EQUIPS_EX, [this](const Value& content) { BackpackEquipment(content); });
    askForPage(1);
    guide.showAt(besideStrengthenButton);
}

// Opening and closing leave the strengthen button as it is: hidden, it waits for the answer to the last step.
void QianghuaModule::open() {
    // Until this page arrives, the tab selected below uses the hero ids kept from the last page,
    // if there are any; HeroMessage then selects the first tab again.
    askForPage(1);
    SelectedHeroMsg(0);
    show();
}

void QianghuaModule::close() {
    CleanDataCon();
    hide();
    guide.finish();
}

void QianghuaModule::askForPage(int page) {
    currentPage = page;
    CToS::CToS_Hero_Data(page);
}

void QianghuaModule::turnPage(int step) {
    // Stops at both ends: on page 1 of 3 a step of -1 does nothing, and on page 3 a step of 1 does
    // nothing.
    if (step < 0 ? currentPage <= 1 : currentPage >= totalPage)
        return;
    askForPage(currentPage + step);
    markTab(0);
    // The tabs still show the old page. Without ids behind them, a tap before the reply asks for
    // nothing instead of loading a hero of the page just left.
    SaveHeroId.clear();
}

/// {page, total, heros: [[id, name, grade]]}
void QianghuaModule::HeroMessage(const Value& content) {
    currentPage = content["page"].toInt();
    totalPage = content["total"].toInt();
    SaveHeroId.clear();
    _hero.showEach(content["heros"].items(), [this](Button& tab, const Value& hero) {
        SaveHeroId.push_back(hero[0].toInt());
        tab.setLabel(hero[1].toString());
        tab.label().setColour(colourOfGrade(hero[2].toInt()));
    });
    heroColumn.scrollTo(0);
    // A page reply moves the selection to its first hero, even from the bag tab. A page without
    // heroes leaves the list empty, as no request goes out.
    SelectedHeroMsg(0);
}

void QianghuaModule::SelectedHeroMsg(int tab) {
    CleanDataCon();
    markTab(tab);
    // A newly chosen tab starts at its first row; a selection is kept across redraws of the same
    // list alone.
    saveId = false;
    if (tab == bagTab) {
        conNum = Source::bag;
        CToS::CToS_BackpackEquitment_Data();
    } else if (tab < std::ssize(SaveHeroId)) {
        conNum = Source::hero;
        currentHeroID = SaveHeroId[tab];
        CToS::CToS_YingXiong_Num_Equip(currentHeroID, RoleData::get().id);
    }
}

void QianghuaModule::markTab(int tab) {
    for (int index = 0; index < heroTabs; ++index)
        _hero[index].setSelected(index == tab);
    _hero12.setSelected(tab == bagTab);
}

// A list that comes late, under the other kind of tab, is dropped: its positions would mean something else there.

/// {eqs: [[body slot, id, name, picture]]}; the pieces may also come as the members of an object.
void QianghuaModule::HeroEquipment(const Value& content) {
    if (conNum != Source::hero)
        return;
    const Value eqs = content["eqs"];
    const auto worn = eqs.isObject() ? recordsOf(eqs.members(), std::mem_fn(&Value::Member::value)) : eqs.items();
    showPieces(recordsOf(worn, [](const Value& piece) {
        return Piece{piece[0].toInt(), piece[1].toInt(), piece[3].toInt(), piece[2].toString()};
    }));
}

/// [[bag position, id, picture, name]]
void QianghuaModule::BackpackEquipment(const Value& content) {
    // The tab's own mark decides here, not conNum: conNum can still say bag when the first tab is
    // marked but has no hero behind it.
    if (!_hero12.isSelected())
        return;
    showPieces(recordsOf(content.items(), [](const Value& piece) {
        return Piece{piece[0].toInt(), piece[1].toInt(), piece[2].toInt(), piece[3].toString()};
    }));
}

void QianghuaModule::showPieces(const std::vector<Piece>& pieces) {
    // The flag is used up by one drawing. The position has to be read before CleanDataCon forgets
    // the current row.
    const bool keepsSelection = std::exchange(saveId, false) && current;
    const int keptPosition = keepsSelection ? current->wupinPos : 0;
    CleanDataCon();
    EquipmentList* chosen = nullptr;
    for (const Piece& piece : pieces) {
        auto& row = container.content.add<EquipmentList>("piece" + str(rows.size()));
        // The row is placed by the count before it is added, so the first stands at 0 and the
        // third at two pitches; push_back must stay below.
        row.setPos(EquipmentList::listRowLeft, EquipmentList::listRowPitch * std::ssize(rows));
        row.init(piece.position, piece.id, piece.pic, piece.name);
        row.onTap([this, &row] { onClickMai(row); });
        rows.push_back(&row);
        // The first row is the fallback, and the kept position overrides it. With pieces at 3, 5
        // and 8 and 5 kept, the choice goes from 3 to 5 and stays; if 5 is gone, 3 remains.
        if (!chosen || (keepsSelection && piece.position == keptPosition))
            chosen = &row;
    }
    if (chosen) {
        onClickMai(*chosen);
        container.reveal(*chosen);
    }
    const bool wearsNothing = conNum == Source::hero && pieces.empty();
    _tips0.setVisible(wearsNothing);
    _tips1.setVisible(wearsNothing);
}

void QianghuaModule::CleanDataCon() {
    // current and rows point at children of the container, so they are emptied before those
    // children are removed.
    current = nullptr;
    rows.clear();
    container.content.removeChildren();
    equipmentMessage.clearEquipInfo();
}

void QianghuaModule::onClickMai(EquipmentList& row) {
    current = &row;
    for (EquipmentList* each : rows)
        each->setSelected(each == current);
    // Showing a piece does not touch the cost texts, so without this the last piece's cost would
    // stand until the new reply.
    equipmentMessage.clearEquipInfo();
    equipmentMessage.showEquipInfo(row.wupinId, row.wupinPos, row.wupinPic);
}

void QianghuaModule::qianghua() {
    if (!current)
        return;
    if (current->level() >= highestStrengthening)
        return AlertShow::info(text("qianhuamd6"));
    // A piece may not pass the role's level: at role level 40, one at 39 can be raised and one at
    // 40 is refused.
    if (current->level() >= roleLv) {
        AlertShow::info(text("qianhuamd7"));
    } else {
        if (conNum == Source::bag)
            CToS::CToS_UpgradeEquip(current->wupinId, current->wupinPos);
        else
            CToS::CToS_UpgradeHeroEquip(currentHeroID, current->wupinId, current->wupinPos);
        // Hidden before the answer comes, so that a second tap cannot send the same id and
        // position again.
        _qianghua.hide();
        unanswered.start();
    }
    guide.showAt(besideCloseButton);
}

void QianghuaModule::changeEquipID(int position, int newId) {
    // The notice and the button's return come first and do not depend on the tab: the step
    // succeeded even if the player now looks at another list.
    celebrate("qianhuamd9");
    if (conNum == Source::bag)
        raiseRow(position, newId);
}

void QianghuaModule::changeHeroEquipID(int newId, int heroId, int position) {
    celebrate("qianhuamd8");
    // Body slots repeat from hero to hero, so the hero has to match as well as the kind of list.
    if (conNum == Source::hero && heroId == currentHeroID)
        raiseRow(position, newId);
}

void QianghuaModule::showButton() {
    unanswered.stop();
    _qianghua.show();
}

void QianghuaModule::celebrate(const QString& noticeKey) {
    AlertShow::info(text(noticeKey));
    showButton();
    // A success during a running effect lets it play on, without a restart.
    if (effectFrames.isRunning())
        return;
    updateEqu.gotoAndPlay(1);
    updateEqu.show();
    effectFrames.start();
}

void QianghuaModule::raiseRow(int position, int newId) {
    for (EquipmentList* row : rows) {
        // The row must still hold the id one below the new one: 1204 raises the row with 1203,
        // from level 3 to 4. A list redrawn since, already holding 1204, is left alone. The wider
        // type keeps the subtraction from overflowing.
        if (row->wupinPos != position || row->wupinId != qint64{newId} - 1)
            continue;
        row->updateShow(position, newId, row->wupinPic, row->name());
        saveId = true;
        // The player may have tapped another row while the answer was on its way.
        if (row == current)
            equipmentMessage.updateEquipInfo(newId, position, equipmentMessage.currPic);
    }
}

void QianghuaModule::FrameMap() {
    // The count rises before the test, so the 32nd frame ends the effect; the reset lets the next
    // one run its full length.
    if (++framecount < effectLength)
        return;
    framecount = 0;
    effectFrames.stop();
    updateEqu.stop();
    updateEqu.hide();
}

/// Also while the screen is closed, for the piece that the panel showed last (0 before any).
void QianghuaModule::updateQuickBuy() {
    CToS::CToS_RequestEquipInfo(equipmentMessage.wupinId);
}

void QianghuaModule::quickBuy() const {
    if (equipmentMessage.showsEquipment())
        CommonDialogManager::get().startQuickBuy(QuickBuyType::STRENGTHEN, equipmentMessage.needID);
}

void QianghuaModule::gotoBuyEquiptment() {
    close();
    tell(ModuleDictionary::MAPLOADER, &IMapLoader::gotoDesPos, armourer);
}

} // namespace velbor
