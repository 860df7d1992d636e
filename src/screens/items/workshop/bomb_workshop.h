#pragma once

#include "contracts/purchases.h"
#include "contracts/workshop.h"
#include "screens/items/workshop/composite_zone.h"
#include "screens/items/workshop/dismantling_zone.h"
#include "screens/items/workshop/one_work_item.h"
#include "shell/module.h"
#include "stage/controls/tabs.h"
#include "widgets/answer_wait.h"
#include "widgets/window.h"

namespace velbor {

/// The workshop: a list of mines on the left, and on the right the page that assembles (RL) or refines (JL) them.
class BombWorkshop final : public Dialog, public IWorkShop, public IWorkshopResults, public ISpeedUp {
public:
    BombWorkshop() { window.centreContentAcross(); }

    void init() override;
    void open() override;
    void close() override;
    void close3() override { leave(false); }

    void updateBufferTime() override { dismantling.showTimeInfo(); }
    void getRLFormual(int itemId) override;
    void handleQuickBuy() override { dismantling.showItemInfo(); }
    void RLSuccess() override;
    void speedupResult(const Value& content) override;
    void handleJLItemList(const Value& content) override;
    void JLSuccess(const Value& content) override;

    // The screen shows no work skills, dismantling, capacity or proficiency.
    void updateAllNeed(int) override {}
    void showBreakItems() override {}
    void addCapacityResult(int) override {}
    void flushProficient(int) override {}

private:
    enum Tab { assembly, refining };

    static constexpr Bundle text{"BombWorkshop"};
    static constexpr int cellsOnPage = 6;
    static constexpr int noFormula = -1;

    /// The close button, after which the guide goes on to the placing of mines.
    void close2() { leave(true); }
    void leave(bool guideToMines);
    void changeFactory(Tab tab);
    void setSelectFactory(Tab tab);
    void selectOneItem0();
    void onCellTapped(OneWorkItem& cell);
    void select(const OneWorkItem& cell);
    void turnPage(int step);
    void showJLList();
    void showCells(const std::vector<RefinableMines::Entry>& mines);

    Tab currState = assembly;
    /// The mine whose formula is awaited or shown.
    int currShowId = noFormula;
    int currPage = 1;
    int totalPage = 1;
    RefinableMines JLList;

    // The first cell and the close button stand where the guide's arrow points.
    // Laid out at 684 by 516, it stands at (130, -50) drawn 1.4 times as wide and 1.35 times as high.
    Window& window = add<Window>("window", {.size = {894, 630},
                                               .title = text("title"),
                                               .onClose = [this] { close2(); },
                                               .fills = Window::placed({130, -50}, {684, 516}, {1.4, 1.35})});
    /// The layout's rows, 1.35 times as high on the stage, in the window's rows that fill what the stage shows of it.
    static constexpr double rowsPerLayoutRow = 1.35 * 630 / (516 * 1.35 - 50);
    /// The tab that shows is 35 rows of the layout high, the other 33.
    static constexpr double tabHeight = 33 * rowsPerLayoutRow;
    static constexpr double chosenTabRise = 2 * rowsPerLayoutRow;

    TabBar& factory =
        window.add<TabBar>("factory", {.at = {24, 66 - tabHeight},
                                          .size = {100, tabHeight},
                                          .labels = {text("BombWorkshop_Btn0"), text("BombWorkshop_Btn1")},
                                          .onSelect = [this](int index) { changeFactory(Tab(index)); }});
    Picture& well = window.add<Picture>(
        "well", {.at = {24, 66}, .size = {OneWorkItem::cellSize.width() + 16, 490}, .source = "panel"});
    Row<OneWorkItem>& _item = well.add<Row<OneWorkItem>>(
        "_item", {.at = {8, 7}, .count = cellsOnPage, .rowPitch = 80, .each = [this](OneWorkItem& cell, int) {
                      cell.onTap([this, &cell] { onCellTapped(cell); });
                  }});
    Label& emptyNote = well.add<Label>("emptyNote", {.size = well.size(),
                                                        .text = text("nothingToRefine"),
                                                        .style = theme::caption,
                                                        .align = Align::centre,
                                                        .visible = false});
    /// Over the cells while the refinable mines are awaited: until they come the cells are the other tab's, and the
    /// page label shows no count.
    AnswerWait& wait = well.add<AnswerWait>("wait", {.size = well.size()});
    Button& _prevPageBtn =
        window.add<Button>("_prevPageBtn", {.at = {35.5, 562}, .skin = "arrowLeft", .onTap = [this] { turnPage(-1); }});
    Label& _ShowPage = window.add<Label>(
        "_ShowPage", {.at = {81.5, 562}, .size = {88, 44}, .style = theme::value.sized(20), .align = Align::centre});
    Button& _nextPageBtn = window.add<Button>(
        "_nextPageBtn", {.at = {171.5, 562}, .skin = "arrowRight", .onTap = [this] { turnPage(1); }});
    ViewStack& stack = window.add<ViewStack>("stack", {.at = {241, 74}});
    DismantlingZone& dismantling = stack.add<DismantlingZone>("dismantling");
    CompositeZone& composite = stack.add<CompositeZone>("composite");
};

} // namespace velbor
