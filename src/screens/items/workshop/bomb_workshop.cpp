#include "screens/items/workshop/bomb_workshop.h"

#include "net/requests/workshop.h"
#include "shell/alert_show.h"
#include "shell/sound.h"
#include "widgets/dialogs/common_dialog_manager.h"
#include "widgets/pagers.h"
#include "widgets/step_arrow.h"
#include "widgets/tab_lettering.h"

namespace velbor {
namespace {

/// The mines that can be assembled.
constexpr std::array RLItems{RefinableMines::Entry{51110, 1}};

constexpr StepArrow guide{GuideStep::workshop};
constexpr struct {
    QPointF firstCell{5, 70};
    QPointF assembleButton{483, 405};
    QPointF closeButton{820, -35};
} xsPromptPosList;

} // namespace

void BombWorkshop::init() {
    CToS::CToS_WorkshopRequestPageInfo(WorkshopData::ASSEMBLY);
    setSelectFactory(currState);
    selectOneItem0();
    guide.showAt(xsPromptPosList.firstCell);
}

void BombWorkshop::open() {
    Dialog::open();
    selectOneItem0();
    changeFactory(assembly);
}

void BombWorkshop::close() {
    wait.stop();
    Dialog::close();
}

void BombWorkshop::leave(bool guideToMines) {
    if (guide.isLeading()) {
        tell(ModuleDictionary::MAINUI, &IGuide::XSPromptBuZheng, false);
        XinShouYinDaoData::get().xsPromptStep = GuideStep::none;
        XinShouYinDaoData::get().isBuZhen = guideToMines;
    }
    close();
}

void BombWorkshop::getRLFormual(int itemId) {
    if (itemId == currShowId)
        dismantling.showFormula(itemId);
}

void BombWorkshop::RLSuccess() {
    AlertShow::info(text("BombWorkshopChengGong"));
    dismantling.resetShow();
    guide.showAt(xsPromptPosList.closeButton);
}

void BombWorkshop::speedupResult(const Value& content) {
    if (CommonDialogManager::get().speedType == SpeedUpType::CAPACITY)
        dismantling.speedupResult(content);
}

void BombWorkshop::handleJLItemList(const Value& content) {
    JLList.replace(content);
    if (currState != refining)
        return;
    // A source chosen from the list shown before gives way to the first of this one.
    composite.resetShow();
    if (const auto& mines = JLList.entries(); !mines.empty())
        composite.showItemInfo(mines.front().itemId, mines.front().count);
    showJLList();
}

void BombWorkshop::JLSuccess(const Value& content) {
    JLList.refine(content[0].toInt(), content[1].toInt(), content[2].toInt());
    if (currState == refining)
        showJLList();
    composite.resetShow();
}

void BombWorkshop::changeFactory(Tab tab) {
    playEffect(AllGameSound::SELECT);
    currState = tab;
    currShowId = noFormula;
    stack.setSelectedIndex(tab);
    setSelectFactory(tab);
    selectOneItem0();
}

void BombWorkshop::setSelectFactory(Tab tab) {
    showSelectedTab(factory, tab);
    raiseSelectedTab(factory, tab, tabHeight, tabHeight + chosenTabRise, tabHeight);
    currPage = 1;
    if (tab == assembly) {
        wait.stop();
        showCells({RLItems.begin(), RLItems.end()});
        guide.show();
        return;
    }
    wait.expect(CProtocol::MSG_GET_JL_ITEMS, [] { CToS::CToS_RequestJLItemList(); });
    // Until the list comes, the cells would be the other tab's, the count its own, and the list shown before not empty.
    _item.hide();
    _ShowPage.hide();
    emptyNote.hide();
    CToS::CToS_RequestJLItemList();
    composite.resetShow();
    dismantling.resetShow();
    guide.hide();
}

void BombWorkshop::selectOneItem0() {
    select(_item[0]);
}

void BombWorkshop::onCellTapped(OneWorkItem& cell) {
    select(cell);
    if (currState == refining)
        composite.showItemInfo(cell.itemId, cell.itemCount);
    guide.showAt(xsPromptPosList.assembleButton);
}

void BombWorkshop::select(const OneWorkItem& cell) {
    for (OneWorkItem& each : _item.all())
        each.setGlowing(&each == &cell);
    if (currState == assembly) {
        currShowId = cell.itemId;
        CToS::CToS_RequestAssemblyFormula(currShowId);
    }
}

void BombWorkshop::turnPage(int step) {
    // The assembly list has one page, so only the refinable mines get past this; their list, once it has come.
    if (wait.isWaiting() || currPage + step < 1 || currPage + step > totalPage)
        return;
    currPage += step;
    showJLList();
}

void BombWorkshop::showJLList() {
    showCells(JLList.entries());
    composite.selectBom();
}

void BombWorkshop::showCells(const std::vector<RefinableMines::Entry>& mines) {
    totalPage = pageCount(static_cast<int>(mines.size()), cellsOnPage);
    currPage = std::min(currPage, totalPage);
    _ShowPage.setText(str(currPage) + "/" + str(totalPage));
    // A page of the list shown before, drawn while the next is awaited (a refining success that comes late), stays
    // hidden with its count.
    _ShowPage.setVisible(!wait.isWaiting());
    _item.setVisible(!wait.isWaiting());
    _item.showEach(
        mines, [](OneWorkItem& cell, const auto& mine) { cell.showInfo(mine.itemId, mine.count); },
        (currPage - 1) * cellsOnPage);
    emptyNote.setVisible(mines.empty() && !wait.isWaiting());
}

} // namespace velbor
