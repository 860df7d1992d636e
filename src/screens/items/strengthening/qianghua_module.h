#pragma once

#include "contracts/items.h"
#include "contracts/purchases.h"
#include "contracts/role_progress.h"
#include "net/message_ids.h"
#include "screens/items/strengthening/equipment_list.h"
#include "screens/items/strengthening/equipment_message.h"
#include "shell/module.h"
#include "stage/clip.h"
#include "stage/controls/scroll_area.h"
#include "widgets/buttons.h"
#include "widgets/window.h"

namespace velbor {

/// Strengthening (qianghua): raises a piece that a hero wears, or that lies in the bag, by one level a request.
class QianghuaModule final : public Dialog, public IQianghua, public IQuickBuy, public IRoleLevel {
public:
    void init() override;
    void open() override;
    void close() override;

    void HeroEquipment(const Value& content) override;
    void changeEquipID(int position, int newId) override;
    void changeHeroEquipID(int newId, int heroId, int position) override;
    void showButton() override;
    void updateQuickBuy() override;
    void updateLv(int level) override { roleLv = level; }

private:
    /// Whose pieces the list holds.
    enum class Source { hero, bag };

    struct Piece {
        int position = 0;
        int id = 0;
        int pic = 0;
        QString name{};
    };

    static constexpr Bundle text{"qianghuamodule"};
    static constexpr int heroTabs = 12;
    static constexpr int bagTab = heroTabs;
    static constexpr QSizeF tabSize{116, 52};
    /// The connection's reply timeout, 30 s between heartbeats times 1.3: until then an answer may still come, and
    /// the hidden button keeps a second step from going out before it.
    static constexpr Millis unansweredStep = GNetCfg::REPLY_TIMEOUT;

    void askForPage(int page);
    void GoToPrevPage() { turnPage(-1); }
    void GoToNextPage() { turnPage(1); }
    void turnPage(int step);
    void HeroMessage(const Value& content);
    void SelectedHeroMsg(int tab);
    void markTab(int tab);

    void BackpackEquipment(const Value& content);
    void showPieces(const std::vector<Piece>& pieces);
    void CleanDataCon();
    void onClickMai(EquipmentList& row);

    void qianghua();
    void celebrate(const QString& noticeKey);
    void raiseRow(int position, int newId);
    void FrameMap();
    void quickBuy() const;
    void gotoBuyEquiptment();

    Source conNum = Source::bag;
    /// A step has succeeded since the list was drawn: the next drawing keeps the selection.
    bool saveId = false;
    int currentPage = 1;
    int totalPage = 1;
    std::vector<int> SaveHeroId;
    int currentHeroID = 0;
    int roleLv = 0;
    int framecount = 0;
    std::vector<EquipmentList*> rows;
    /// The row whose piece the panel shows.
    EquipmentList* current = nullptr;

    // The strengthen button and the close button stand where the guide's arrow points.
    // Laid out at 646 by 461, it stands at (100, -50) drawn 1.5 times as large.
    Window& window = add<Window>("window", {.size = {940, 632},
                                               .title = text("title"),
                                               .onClose = [this] { close(); },
                                               .fills = Window::placed({100, -50}, {646, 461}, {1.5, 1.5})});
    /// One tab every 40 of the layout, seven in view.
    static constexpr double tabPitch = 40 * qianghuaLayoutPixel;
    ScrollArea& heroColumn = window.add<ScrollArea>("heroColumn", {.at = {14, 64}, .size = {132, 7 * tabPitch}});
    Row<Button>& _hero = heroColumn.content.add<Row<Button>>("_hero", {.count = heroTabs, .rowPitch = tabPitch});
    Button& _hero12 = window.add<Button>("_hero12", {.at = {14, 496},
                                                        .size = tabSize,
                                                        .label = text("qianhuamd1"),
                                                        .skin = "row",
                                                        .style = theme::button.coloured(selectedGold),
                                                        .onTap = [this] { SelectedHeroMsg(bagTab); }});
    Button& _prevPageBtn =
        window.add<Button>("_prevPageBtn", {.at = {26, 562}, .skin = "arrowLeft", .onTap = [this] { GoToPrevPage(); }});
    Button& _nextPageBtn = window.add<Button>(
        "_nextPageBtn", {.at = {86, 562}, .skin = "arrowRight", .onTap = [this] { GoToNextPage(); }});

    Picture& well = window.add<Picture>("well", {.at = {148, 64}, .size = {244, 544}, .source = "panel"});
    /// 151 by 330 in the layout, in the middle of its well.
    static constexpr QSizeF listSize{151 * qianghuaLayoutPixel, 330 * qianghuaLayoutPixel};
    ScrollArea& container = well.add<ScrollArea>(
        "container", {.at = {(244 - listSize.width()) / 2, (544 - listSize.height()) / 2}, .size = listSize});
    Label& _tips0 = well.add<Label>("_tips0", {.at = {4, 200},
                                                  .size = {236, 36},
                                                  .text = text("qianhuamd4"),
                                                  .style = theme::caption,
                                                  .align = Align::centre});
    Button& _tips1 = well.add<Button>("_tips1", {.at = {22, 240},
                                                    .size = {200, 44},
                                                    .label = text("qianhuamd5"),
                                                    .skin = "",
                                                    .style = theme::good.sized(20).underlined(),
                                                    .onTap = [this] { gotoBuyEquiptment(); }});

    EquipmentMessage& equipmentMessage =
        window.add<EquipmentMessage>("equipmentMessage", {.at = EquipmentMessage::placeInWindow});
    Button& quickBuyLink = window.add<Button>("quickBuy", {.at = {780, 419},
                                                              .size = {126, 44},
                                                              .label = text("qianhuamd2"),
                                                              .skin = "",
                                                              .style = theme::good.underlined(),
                                                              .onTap = [this] { quickBuy(); }});
    Button& _qianghua = window.add<ButtonBigSizePublic>("_qianghua",
        {.at = {788, 509}, .size = {128, 52}, .label = text("qianhuamd10"), .onTap = [this] { qianghua(); }});
    /// Over the panel's picture, which stands under it.
    Clip& updateEqu = window.add<Clip>(
        "updateEqu", {.at = qianghuaLayoutPoint(303, 157), .of = builtinClip("updateEquipment"), .visible = false});
    Timer effectFrames{*this, Timer::eachFrame, [this] { FrameMap(); }};
    /// A step that is refused in other words than the three, or whose answer is lost with the connection, would hide
    /// the strengthen button for the rest of the login: it comes back when no answer has come within the reply timeout.
    Timer unanswered{*this, unansweredStep, [this] { showButton(); }, Timer::once};
};

} // namespace velbor
