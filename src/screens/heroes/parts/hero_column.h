#pragma once

#include "screens/heroes/parts/hero_replies.h"
#include "stage/controls/button.h"
#include "stage/controls/scroll_area.h"
#include "stage/row.h"

namespace velbor {

/// One hero of a list: the name on a plate of the hero's grade (pinjie).
class LinkButtonUICom final : public Node {
public:
    static constexpr QSizeF plateSize{184, 52};

    LinkButtonUICom() : Node({.size = plateSize, .visible = false}) {}

    /// A grade outside 1 to 7 leaves the colour and the plate as they were.
    void showHero(const ListedHero& hero);
    bool hasKnownGrade() const;

    int saveHeroID = 0;
    QString saveHeroName;
    int saveHeroState = 0;
    int saveHeroPinJie = 0;
    Rgb fontColor = theme::white;
    /// The plate (kuang), which is selected for the hero on show.
    Button& idkuang = add<Button>("idkuang", {.size = plateSize, .skin = "images/heroes/plate1"});

private:
    Label& _heroNameText = add<Label>("_heroNameText",
        {.at = {54, 6}, .size = {120, 28}, .style = theme::overlay.sized(20).bold(), .align = Align::centre});
};

/// A page of heroes, of whom one is selected, above the buttons that turn the page. The room between those buttons,
/// `footer`, is the screen's to fill.
class HeroColumn final : public Node {
public:
    static constexpr QRectF footer{46, 482, 122, 44};

    struct Options {
        QPointF at{};
        QSizeF size{};
        /// Called when another entry has become the selected one.
        std::function<void(const LinkButtonUICom&)> onSelect{};
        /// Called with -1 or 1.
        std::function<void(int step)> onTurn{};
        double scale = 1;
        bool visible = true;
    };

    explicit HeroColumn(const Options& options);

    /// Lists the heroes and selects the first.
    void showHeroes(const std::vector<ListedHero>& heroes);
    void hideHero(int heroId);
    void unmark();
    bool isEmpty() const;
    /// Null while no entry that shows is selected.
    const LinkButtonUICom* selected() const;

private:
    void select(LinkButtonUICom& entry);

    std::function<void(const LinkButtonUICom&)> onSelect;
    Picture& well = add<Picture>("well", {.size = {214, 476}, .source = "panel"});
    ScrollArea& list = add<ScrollArea>("list", {.at = {7, 7}, .size = {202, 462}});
    Row<LinkButtonUICom>& _hero =
        list.content.add<Row<LinkButtonUICom>>("_hero", {.count = heroesOnAPage, .rowPitch = 54});
    Label& nobody;
};

} // namespace velbor
