/*
 * Lists a page of heroes in a fixed row of reused entries and keeps at most one of them selected.
 * A tap and a newly shown page both go through select, which moves the mark and then tells the
 * screen through onSelect. Page turns are just passed on as -1 or 1; the screen answers by calling
 * showHeroes.
 */
#include "screens/heroes/parts/hero_column.h"

#include "screens/heroes/parts/hero_name_colours.h"
#include "screens/heroes/parts/hero_texts.h"

namespace velbor {

void LinkButtonUICom::showHero(const ListedHero& hero) {
    saveHeroID = hero.id;
    saveHeroName = hero.name;
    saveHeroState = hero.state;
    saveHeroPinJie = hero.grade;
    // Reads the grade stored just above, so the fields must be set first. Grade 3 takes colour
    // index 2 and plate3.
    if (hasKnownGrade()) {
        fontColor = heroNameColours[hero.grade - 1];
        idkuang.setSkin("images/heroes/plate" + str(hero.grade));
    }
    _heroNameText.setText(hero.name);
    _heroNameText.setColour(fontColor);
}

void LinkButtonUICom::resized() {
    idkuang.setSize(size());
    _heroNameText.setSize({width(), 28});
}

bool LinkButtonUICom::hasKnownGrade() const {
    return saveHeroPinJie >= 1 && saveHeroPinJie <= std::ssize(heroNameColours);
}

HeroColumn::HeroColumn(const Options& options)
    : onSelect(options.onSelect),
      well(add<Picture>("well", {.size = options.well, .source = "panel"})),
      list(add<ScrollArea>("list", {.at = {inset, inset}, .size = options.well - QSizeF{2 * inset, 2 * inset}})),
      nobody(add<Label>("nobody", {.size = well.size(),
                                      .text = heroText("noHeroes"),
                                      .style = theme::caption,
                                      .align = Align::centre,
                                      .visible = false})) {
    place(options);
    for (int index = 0; LinkButtonUICom & entry : _hero.all()) {
        entry.setSize(options.entry);
        // For entries 70 high the pitch is 74, which puts the third at 148.
        entry.setPos((list.width() - options.entry.width()) / 2, (options.entry.height() + spacing) * index++);
        entry.idkuang.onTap([this, &entry] { select(entry); });
    }
    add<Button>(
        "_prevHeroBtn", {.at = {0, footer().y()}, .skin = "arrowLeft", .onTap = [turn = options.onTurn] { turn(-1); }});
    add<Button>("_nextHeroBtn", {.at = {footer().right() + 2, footer().y()},
                                    .skin = "arrowRight",
                                    .onTap = [turn = options.onTurn] { turn(1); }});
}

QRectF HeroColumn::footer() const {
    // A well of 150 by 480 gives x 46, y 486 and width 58; the right arrow then starts at 106,
    // leaving its 44 pixels up to the edge.
    return {arrowWidth + 2, well.height() + 6, well.width() - 2 * (arrowWidth + 2), 44};
}

void HeroColumn::showHeroes(const std::vector<ListedHero>& heroes) {
    // Entries are reused, and select ignores one already marked; without this, a new page whose
    // first entry was still selected would not be reported.
    unmark();
    _hero.showEach(heroes, std::mem_fn(&LinkButtonUICom::showHero));
    nobody.setVisible(heroes.empty());
    list.scrollTo(0);
    if (!heroes.empty())
        select(_hero[0]);
}

void HeroColumn::hideHero(int heroId) {
    for (LinkButtonUICom& entry : _hero.all())
        if (entry.saveHeroID == heroId)
            entry.hide();
}

void HeroColumn::unmark() {
    for (LinkButtonUICom& entry : _hero.all())
        entry.idkuang.setSelected(false);
}

bool HeroColumn::isEmpty() const {
    return std::ranges::none_of(_hero.all(), &Node::isShown);
}

const LinkButtonUICom* HeroColumn::selected() const {
    // A hidden entry can keep its mark, since hideHero does not clear it, hence the test for both.
    for (const LinkButtonUICom& entry : _hero.all())
        if (entry.isShown() && entry.idkuang.isSelected())
            return &entry;
    return nullptr;
}

void HeroColumn::select(LinkButtonUICom& entry) {
    if (entry.idkuang.isSelected())
        return;
    unmark();
    // Marked before the callback, so that selected() already gives this entry inside onSelect.
    entry.idkuang.setSelected(true);
    onSelect(entry);
}

} // namespace velbor
