#pragma once

#include "contracts/heroes.h"
#include "contracts/purchases.h"
#include "contracts/role_progress.h"
#include "screens/heroes/training/start_panel.h"
#include "shell/module.h"
#include "stage/row.h"

namespace velbor {

/// Hero training (XunLian): the player's heroes, ten to a page. Every change asks the server for a page again.
class HeroXunLianInfo final : public Dialog, public IHeroXunLian, public IRoleLevel, public ISpeedUp {
public:
    void init() override;
    void open() override;
    void close() override;

    void GetNetHeroXunLianMsg(const Value& content) override;
    void GetNetStopHeroXunLian(const Value& content) override;
    void speedupResult(const Value& content) override;
    void updateLv(int level) override { roleLv = level; }
    void setPage() { currentPage = 1; }
    /// Writes the row's status, and shows or hides the training controls as that status asks.
    void setCurrentHeroState(TrainingStatus status, OneHeroXunLianMsgUICom& row);
    /// Shows or hides the times and buttons of the rows that the last list gave as training.
    void setXiuZhengVisible(bool shown);

    // The next list tells all that these could.
    void GetNetHeroXunLianTime(const Value&) override {}
    void handleAddCapacity(int) {}
    void startHeroXunLian(int) {}
    void changeXSPromptPosition() {}

private:
    static constexpr int onePageTotal = 10;
    /// A longer list needs the room of the drill yard's picture.
    static constexpr int rowsAboveYard = 8;

    Button& addCommand(const QString& name, double x, const QString& labelKey, Action action);
    /// The rows of the heroes whom the last list gave as training, whatever has been counted since.
    std::vector<int> trainingRows() const;
    void tick();
    void selectIdle();
    void selectNone();
    void OpenXiuzhengUICom();
    void askToStopAll();
    void stopAll();
    void turnPage(int by);
    void requestPage(int page);

    std::vector<TrainingHero> saveCurrentHeroUnit;
    int currentPage = 1;
    int totalPage = 1;
    int roleLv = 0;

    Window& window = add<Window>("window",
        {.size = {1120, 640}, .title = trainingText("title"), .onClose = [this] { close(); }, .centred = true});
    Picture& ground = window.add<Picture>("ground", {.at = {24, 58}, .source = "images/training/ground.png"});
    Picture& yard = ground.add<Picture>("yard", {.at = {0, 408}, .source = "images/training/yard.png"});
    Row<OneHeroXunLianMsgUICom>& _hero =
        ground.add<Row<OneHeroXunLianMsgUICom>>("_hero", {.at = {8, 38}, .count = onePageTotal, .rowPitch = 46});
    Label& noHeroes = ground.add<Label>("noHeroes", {.at = {0, 120},
                                                        .size = {1072, 44},
                                                        .text = trainingText("noHeroes"),
                                                        .style = theme::overlay.sized(24),
                                                        .align = Align::centre});

    Node& bar = window.add<Node>("bar", {.at = {32, 572}});
    Button& selAll = addCommand("selAll", 0, "heroxunlianmodule2", [this] { selectIdle(); });
    Button& selNone = addCommand("selNone", 130, "heroxunlianmodule3", [this] { selectNone(); });
    Button& stopAllBtn = addCommand("stopAllBtn", 260, "heroxunlianmodule4", [this] { askToStopAll(); });
    Button& _prevPageBtn =
        bar.add<Button>("_prevPageBtn", {.at = {540, 0}, .skin = "arrowLeft", .onTap = [this] { turnPage(-1); }});
    Label& _ShowPage = bar.add<Label>("_ShowPage",
        {.at = {584, 0}, .size = {88, 44}, .text = "1/1", .style = theme::value.sized(22), .align = Align::centre});
    Button& _nextPageBtn =
        bar.add<Button>("_nextPageBtn", {.at = {672, 0}, .skin = "arrowRight", .onTap = [this] { turnPage(1); }});
    Button& startBtn = bar.add<ButtonBigSizePublic>("startBtn",
        {.at = {896, -4}, .label = trainingText("heroxunlianmodule1"), .onTap = [this] { OpenXiuzhengUICom(); }});

    HeroXiuZhengUICom& _xiuzhengCon = add<HeroXiuZhengUICom>("_xiuzhengCon");
    /// It runs while the screen is hidden too.
    Timer seconds{*this, 1s, [this] { tick(); }};
};

} // namespace velbor
