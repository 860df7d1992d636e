#pragma once

#include "core/markup.h"

#include <optional>

// Task texts are written as markup, with the name that matters in square brackets: "去找[村长]".
namespace velbor {

/// Where the NPC of a task stands.
struct TaskPlace {
    int mapIndex = 0;
    /// The NPC's place number on that map.
    int posIndex = 0;
    int npcId = 0;

    /// The event of a link that walks the player there: "map,place,npc".
    QString walkLink() const;
};

/// Turns the number that ends a bracketed part into a count: "[土匪12]" becomes "[土匪(0/12)]".
QString withCountDisplay(QString text);

/// A step as the tracker shows it: one walk link, with the bracketed part underlined in yellow.
Markup stepMarkup(QString text, const TaskPlace& place);

/// A daily task's goal: the bracketed part is green, and a walk link when the place is known.
Markup goalMarkup(QString text, const std::optional<TaskPlace>& place);

} // namespace velbor
