#pragma once

#include "contracts/heroes.h"
#include "screens/heroes/parts/hero_column.h"
#include "screens/heroes/parts/hero_showcase.h"
#include "shell/module.h"
#include "stage/controls/tabs.h"
#include "widgets/window.h"

namespace velbor {

/// Another player's heroes, to be looked at. The replies do not say whose heroes they describe, so every request
/// first raises the flag of `HeroData` that routes its reply here.
class OtherPlayerMessage final : public Dialog, public IOtherPlayer {
public:
    OtherPlayerMessage();

    void init() override;
    void close() override;
    void addDataToList(const Value& content) override;
    void showCurrentHeroMsg(const Value& content) override;

private:
    QStringList captions() const;
    void askForHero(int heroId);
    void turnPage(int step);
    void selectTab(int index);

    int currentPage = 1;
    int totalPage = 1;
    /// The page that this screen asked for last; 0 for none.
    int saveCurrPage = 0;
    int shownPlayer = 0;
    int awaitedHeroes = 0;

    Bundle text{"OtherPlayer"};
    Window& window = add<Window>(
        "window", {.size = {874, 610}, .title = text("title"), .onClose = [this] { close(); }, .centred = true});
    HeroColumn& list = window.add<HeroColumn>(
        "heroList", {.at = {Window::margin, Window::top},
                        .onSelect = [this](const LinkButtonUICom& entry) { askForHero(entry.saveHeroID); },
                        .onTurn = [this](int step) { turnPage(step); }});
    Label& _pageViewCom = list.add<Label>("_pageViewCom", {.at = HeroColumn::footer.topLeft(),
                                                              .size = HeroColumn::footer.size(),
                                                              .text = outOf(1, 1),
                                                              .style = theme::value.sized(20),
                                                              .align = Align::centre});
    Label& _heroNumber = window.add<Label>(
        "_heroNumber", {.at = {132, 24}, .size = {100, 32}, .text = outOf(1, 1), .style = theme::highlight});
    HeroShowcase& hero = window.add<HeroShowcase>("hero", {.at = {250, Window::top}, .captions = captions()});
    TabBar& _stateBtn =
        window.add<TabBar>("_stateBtn", {.at = {600, 15},
                                            .size = {100, 44},
                                            .labels = {text("OtherPlayerString1"), text("OtherPlayerString2")},
                                            .onSelect = [this](int index) { selectTab(index); }});
};

} // namespace velbor
