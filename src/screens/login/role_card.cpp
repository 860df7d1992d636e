/*
 * Draws one figure's card, which stays dim and without its rim until the pointer is over it or it
 * is chosen.
 */
#include "screens/login/role_card.h"

#include "shell/bundle.h"

namespace velbor {
namespace {

constexpr Bundle text{"RoleSelection"};
// Indexed by the figure's number less 1: figure 4 has shape 6, which is even and so female. A
// number outside 1 to 6 makes at() throw.
constexpr std::array shapeOfFigure{1, 2, 3, 6, 5, 4};
constexpr Effects unlit{.brightness = 0.66};

} // namespace

// ownShape is declared before poster, whose initializer builds the picture's path from it;
// swapping the two would read it unset.
RoleFigureCard::RoleFigureCard(int figure) : Node({.size = {186, 320}}), ownShape(shapeOfFigure.at(figure - 1)) {
    add<Label>("title", {.at = {8, 268},
                            .size = {170, 42},
                            .text = text("ShapeTitle" + str(ownShape)),
                            .style = theme::title.sized(24),
                            .align = Align::centre});
    // Leaving falls back to isChosen rather than to false, so the chosen card stays lit.
    onRollOver([this] { highlight(true); }, [this] { highlight(isChosen); });
    highlight(false);
}

void RoleFigureCard::setChosen(bool chosen) {
    isChosen = chosen;
    highlight(chosen);
}

void RoleFigureCard::highlight(bool on) {
    rim.setVisible(on);
    poster.setEffects(on ? Effects{} : unlit);
}

} // namespace velbor
