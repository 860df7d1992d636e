#pragma once

#include "core/markup.h"
#include "stage/node.h"
#include "widgets/tips/show_hero.h"

#include <variant>

namespace velbor {

/// What a tip box shows: a text (for the goods card, the key of a place) or a hero.
using TipContent = std::variant<Markup, ShowHero>;

/// The box of one kind of tip. It is made hidden, and drawn at twice the size that it is laid out in.
class ITips : public Node {
public:
    /// Puts its top left corner on a point of the stage, then moves it by its own rule alone: a box that its rule
    /// leaves partly off the stage stays there, since a tip holds nothing to tap.
    virtual void setPosition(QPointF pos) = 0;
    /// Shows the content, and takes the size that it needs.
    virtual void updateShow(const TipContent& param) = 0;

protected:
    ITips();

    /// The text, or nothing when the content is a hero.
    static Markup textOf(const TipContent& content);

    /// The left edge for a box at `x`, pulled in when `across` of its width would pass the right of the stage.
    double fittedLeft(double x, double across) const;
    /// The top for a box at `y` that is `down` high, moved to end above `ceiling` when it would near the foot.
    double fittedTop(double y, double down, double ceiling) const;
};

} // namespace velbor
