#pragma once

#include "screens/challenges/arena/arena_info.h"
#include "stage/controls/scroll_area.h"
#include "widgets/window.h"

namespace velbor {

/// A row of the arena's rank list: position, name, level and military rank.
class OneTopHero final : public Node {
public:
    /// The rows stand 25 apart in the list, one under another.
    static constexpr QSizeF rowSize{616, 25};

    OneTopHero();

    void showInfo(int rank, const QString& name, int lvl, int jx);
    void showHeadings();

private:
    void showCells(const QStringList& texts, const TextStyle& style);

    Picture& background = add<Picture>("background", {.size = rowSize, .source = "row", .visible = false});
    /// Behind the position's figure.
    Picture& medal = add<Picture>("medal", {.at = {77 - 12.5, 0}, .size = {25, 25}});
    Node& cells = add<Node>("cells");
};

/// The pop-up that lists the arena's best players.
class ArenaHeroList final : public Node {
public:
    ArenaHeroList();

    void open();
    /// Replaces the rows by those of a reply, each [name, level, military rank].
    void showList(const Value& data);

private:
    void close();

    Window& window = add<Window>("window", {.size = {700, 600},
                                               .title = arenaText("ArenaFindHeroRank"),
                                               .onClose = [this] { close(); },
                                               .centred = true,
                                               .modal = true});
    Picture& well = window.add<Picture>("well", {.at = {24, 60}, .size = {652, 516}, .source = "panel"});
    OneTopHero& headings = well.add<OneTopHero>("headings", {.at = {10, 4}});
    ScrollArea& list = well.add<ScrollArea>("list", {.at = {10, 40}, .size = {636, 468}});
};

} // namespace velbor
