#pragma once

#include "contracts/heroes.h"
#include "screens/heroes/parts/hero_column.h"
#include "screens/heroes/parts/hero_measures.h"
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
    /// Only the first tab is ever shown.
    void markTab();

    int currentPage = 1;
    int totalPage = 1;
    /// The page that this screen asked for last; 0 for none.
    int saveCurrPage = 0;
    int shownPlayer = 0;
    int awaitedHeroes = 0;

    Bundle text{"OtherPlayer"};
    /// The screen is a panel of 430 by 501, at (320, -50) drawn 1.4 times as large: the stage shows it from its 36th
    /// row down, at the size of this window.
    Window& window = add<Window>("window", {.size = {602, 650},
                                               .title = text("title"),
                                               .onClose = [this] { close(); },
                                               .fills = Window::placed({320, -50}, {430, 501}, otherHeroScale)});
    HeroColumn& list = window.add<HeroColumn>(
        "heroList", {.at = {24, 106},
                        .well = {150, 480},
                        .entry = drawnAt(entryLayout, otherHeroScale),
                        .onSelect = [this](const LinkButtonUICom& entry) { askForHero(entry.saveHeroID); },
                        .onTurn = [this](int step) { turnPage(step); }});
    Label& _pageViewCom = list.add<Label>("_pageViewCom", {.at = list.footer().topLeft(),
                                                              .size = list.footer().size(),
                                                              .text = outOf(1, 1),
                                                              .style = theme::value.sized(20),
                                                              .align = Align::centre});
    Label& _heroNumber = window.add<Label>(
        "_heroNumber", {.at = {118, 64}, .size = {80, 36}, .text = outOf(1, 1), .style = theme::highlight});
    HeroShowcase& hero = window.add<HeroShowcase>("hero", {.captions = captions(), .layout = &showcaseLayout});
    static constexpr double tabHeight = 33 * otherHeroScale.height();
    static constexpr double chosenTabHeight = 35 * otherHeroScale.height();
    /// The tabs stand on the scene, beside the close button.
    static constexpr double tabsFoot = chosenTabHeight;
    TabBar& _stateBtn =
        window.add<TabBar>("_stateBtn", {.at = {378, 106 - tabsFoot},
                                            .size = {100, tabHeight},
                                            .labels = {text("OtherPlayerString1"), text("OtherPlayerString2")},
                                            .onSelect = [this](int index) { selectTab(index); }});

    static const ShowcaseLayout showcaseLayout;
};

} // namespace velbor
