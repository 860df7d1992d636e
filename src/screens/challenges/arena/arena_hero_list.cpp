/*
 * Builds the rank list out of rows that serve both as headings and as entries. The arena opens the
 * pop-up and asks for the ranking; the reply then goes to `showList`, which creates one row for
 * each ranked player. Closing discards the rows, so the next opening starts empty until its own
 * reply comes.
 */
#include "screens/challenges/arena/arena_hero_list.h"

#include "shell/sound.h"

namespace velbor {

OneTopHero::OneTopHero() : Node({.size = rowSize}) {}

void OneTopHero::showInfo(int rank, const QString& name, int lvl, int jx) {
    constexpr int medals = 3;
    // Positions 1 to 3 get a medal and the button style; from 4 on the source is empty and the
    // text plain.
    const bool hasMedal = rank <= medals;
    // A military rank that the table lacks leaves its cell blank.
    showCells({str(rank), name, str(lvl), starredJunXian(jx).value_or("")},
        hasMedal ? theme::button.coloured(theme::yellow) : theme::body.sized(20));
    medal.setSource(hasMedal ? "images/arena/medal" + str(rank) + ".png" : QString{});
    // Odd positions get the background, which stripes the list.
    background.setVisible(rank % 2 != 0);
}

void OneTopHero::showHeadings() {
    showCells(arenaText.list("rankListHeadings"), theme::heading);
}

void OneTopHero::showCells(const QStringList& texts, const TextStyle& style) {
    // Four equal columns of 616 / 4 = 154, starting at 0, 154, 308 and 462. The medal is centred
    // at 77, the middle of the first, so a change in the number of columns must move it too.
    constexpr double cellWidth = rowSize.width() / 4;
    cells.removeChildren();
    for (int column = 0; column < texts.size(); ++column)
        cells.add<Label>("cell" + str(column), {.at = {column * cellWidth, 0},
                                                   .size = {cellWidth, height()},
                                                   .text = texts[column],
                                                   .style = style,
                                                   .align = Align::centre});
}

ArenaHeroList::ArenaHeroList() {
    headings.showHeadings();
    hide();
}

void ArenaHeroList::open() {
    playEffect(AllGameSound::OPEN);
    show();
    bringToFront();
}

void ArenaHeroList::close() {
    playEffect(AllGameSound::CLOSE);
    hide();
    list.content.removeChildren();
}

void ArenaHeroList::showList(const Value& data) {
    list.content.removeChildren();
    int shown = 0;
    for (const Value& row : data.items()) {
        const int jx = row[2].toInt();
        // A player without a military rank is left out and uses up no position: if the second row
        // is skipped, the third is listed as 2.
        if (jx == 0)
            continue;
        OneTopHero& line = list.content.add<OneTopHero>("row" + str(shown));
        line.setY(shown * line.height());
        // `shown` counts from 0 for the name and the offset, and is raised here to give the
        // position: the first row is "row0" at 0 with position 1.
        line.showInfo(++shown, row[0].toString(), row[1].toInt(), jx);
    }
    list.scrollTo(0);
}

} // namespace velbor
