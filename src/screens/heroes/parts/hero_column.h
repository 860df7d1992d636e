#pragma once

#include "screens/heroes/parts/hero_replies.h"
#include "stage/controls/button.h"
#include "stage/controls/scroll_area.h"
#include "stage/row.h"

namespace velbor {

/// One hero of a list: the name on a plate of the hero's grade (pinjie).
class LinkButtonUICom final : public Node {
public:
    LinkButtonUICom() : Node({.visible = false}) {}

    /// A grade outside 1 to 7 leaves the colour and the plate as they were.
    void showHero(const ListedHero& hero);
    bool hasKnownGrade() const;

    int saveHeroID = 0;
    QString saveHeroName;
    int saveHeroState = 0;
    int saveHeroPinJie = 0;
    Rgb fontColor = theme::white;
    /// The plate (kuang), which is selected for the hero on show.
    Button& idkuang = add<Button>("idkuang", {.skin = "images/heroes/plate1"});

protected:
    void resized() override;

private:
    Label& _heroNameText =
        add<Label>("_heroNameText", {.at = {0, 6}, .style = theme::overlay.sized(20).bold(), .align = Align::centre});
};

/// A page of heroes, of whom one is selected, above the buttons that turn the page. The room between those buttons,
/// `footer()`, is the screen's to fill.
class HeroColumn final : public Node {
public:
    struct Options {
        QPointF at{};
        QSizeF size{};
        /// Of the well that holds the entries.
        QSizeF well{214, 476};
        QSizeF entry{};
        /// Called when another entry has become the selected one.
        std::function<void(const LinkButtonUICom&)> onSelect{};
        /// Called with -1 or 1.
        std::function<void(int step)> onTurn{};
        double scale = 1;
        bool visible = true;
    };

    explicit HeroColumn(const Options& options);

    /// Between the buttons that turn the page.
    QRectF footer() const;

    /// Lists the heroes and selects the first.
    void showHeroes(const std::vector<ListedHero>& heroes);
    void hideHero(int heroId);
    void unmark();
    bool isEmpty() const;
    /// Null while no entry that shows is selected.
    const LinkButtonUICom* selected() const;

private:
    void select(LinkButtonUICom& entry);

    static constexpr double inset = 7;
    static constexpr double spacing = 4;
    static constexpr double arrowWidth = 44;

    std::function<void(const LinkButtonUICom&)> onSelect;
    Picture& well;
    ScrollArea& list;
    Row<LinkButtonUICom>& _hero = list.content.add<Row<LinkButtonUICom>>("_hero", {.count = heroesOnAPage});
    Label& nobody;
};

} // namespace velbor
