#pragma once

#include "screens/heroes/parts/hero_measures.h"
#include "screens/heroes/parts/hero_texts.h"
#include "screens/heroes/parts/one_hero_arm_img_ui_com.h"
#include "stage/controls/tabs.h"
#include "stage/row.h"
#include "widgets/wupin.h"

namespace velbor {

class Outfitter;

/// The bag (beibao) as the hero screen sees it: the equipment that the selected hero can wear, or the items (wares)
/// that can be used on heroes.
class HeroEquipment final : public Node {
public:
    enum Tab { arm, ware };

    HeroEquipment(QPointF at, Outfitter& outfitter);

    /// Turns to the first page of a tab and asks for its list.
    void selectItem(int tab);
    void getBeiBaoData(const Value& list);
    void getHeroBeiBaoWare(const Value& list);
    /// Draws the equipment anew, without what the selected hero cannot wear.
    void hiderArm();
    /// A change of the bag needs no redrawing: whoever caused it asks for a new list.
    void flushMir() {}
    bool showsItems() const { return itemArmCon1.isShown(); }

    /// The item that was used last, which `HeroData::isUseWare` is about.
    int usedItem = 0;

private:
    struct Ware {
        int id = 0;
        int count = 0;
    };

    static constexpr int pageTotal = 24;
    static constexpr int columns = 4;
    static constexpr QSizeF cell = drawnAt(cellLayout, ownHeroScale);
    static constexpr double pitch = 67;
    static constexpr double rowPitch = 66;
    static constexpr QPointF gridAt{8, 76};
    static constexpr double tabHeight = 26 * ownHeroScale.height();
    static constexpr double chosenTabHeight = 28 * ownHeroScale.height();
    /// Where the tabs stand on the well.
    static constexpr double tabsFoot = 46;

    void showGrid(int tab);
    void followList(int entries);
    void turnPage(int step);
    void drawPage();
    void offerUse(const wupin& slot);

    int currentPage = 1;
    int totalPage = 1;
    /// The list that was drawn last.
    Tab itemType = arm;
    /// As received, and as filtered.
    std::vector<ArmPiece> tempBeiBaoData;
    std::vector<ArmPiece> lastBeiBaoData;
    std::vector<Ware> tempWareData;

    Picture& well = add<Picture>("well", {.at = {0, 44}, .size = {278, 432}, .source = "panel"});
    TabBar& tabs = add<TabBar>("tabs", {.size = {137, 44},
                                           .labels = {heroText("equipmentTab"), heroText("itemsTab")},
                                           .onSelect = [this](int tab) { selectItem(tab); }});
    Label& heading =
        add<Label>("heading", {.at = {8, 48}, .size = {262, 28}, .style = theme::caption, .align = Align::centre});
    Row<Picture>& sockets = add<Row<Picture>>("socket", {.at = gridAt,
                                                            .count = pageTotal,
                                                            .pitch = pitch,
                                                            .rowPitch = rowPitch,
                                                            .columns = columns,
                                                            .each = [](Node& socket, int) { socket.setSize(cell); }});
    Node& itemArmCon0 = add<Node>("itemArmCon0", {.at = gridAt});
    Row<OneHeroArmImgUICom>& armImg = itemArmCon0.add<Row<OneHeroArmImgUICom>>("armImg",
        {.count = pageTotal, .pitch = pitch, .rowPitch = rowPitch, .columns = columns, .each = [](Node& piece, int) {
             piece.setSize(cell);
         }});
    Node& itemArmCon1 = add<Node>("itemArmCon1", {.at = gridAt, .visible = false});
    Row<wupin>& wareImg = itemArmCon1.add<Row<wupin>>("wareImg",
        {.count = pageTotal, .pitch = pitch, .rowPitch = rowPitch, .columns = columns, .each = [](Node& slot, int) {
             slot.setSize(cell);
         }});
    Picture& emptyNote =
        add<Picture>("emptyNote", {.at = {24, 214}, .size = {230, 52}, .source = "tip", .visible = false});
    Label& emptyText =
        emptyNote.add<Label>("text", {.size = emptyNote.size(), .style = theme::caption, .align = Align::centre});
    Label& _pageViewCom = add<Label>("_pageViewCom", {.at = {84, 482},
                                                         .size = {110, 44},
                                                         .text = outOf(1, 1),
                                                         .style = theme::value.sized(20),
                                                         .align = Align::centre});
    Button& _prevHeroBtn =
        add<Button>("_prevHeroBtn", {.at = {38, 482}, .skin = "arrowLeft", .onTap = [this] { turnPage(-1); }});
    Button& _nextHeroBtn =
        add<Button>("_nextHeroBtn", {.at = {196, 482}, .skin = "arrowRight", .onTap = [this] { turnPage(1); }});
};

} // namespace velbor
