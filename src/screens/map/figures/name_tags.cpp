#include "screens/map/figures/name_tags.h"

#include "screens/map/figures/one_move_class.h"

namespace velbor {
namespace {

/// A line of text has blank room around its letters, which its neighbours may share.
constexpr QMarginsF blank{1, 3, 1, 3};

/// Where the text of a line stands on the stage: a line is wider than its text, the group's most of all.
QRectF lettersOf(const Label& line) {
    QRectF text{{}, line.textSize()};
    text.moveCenter(line.area().center());
    return line.mapRectToScene(text);
}

/// Shows the lines from the name upwards, as far as there is room: a rank without its name would tell nothing.
void claimRoom(OneMoveClass& figure, std::vector<QRectF>& taken, int linesAssured) {
    // Whoever walks passes by too quickly to be in the way, and would only flicker.
    const bool isPassing = figure.isMoving();
    bool hasRoom = true;
    for (Label* line : figure.labels()) {
        if (!isPassing && !line->text().isEmpty()) {
            const QRectF letters = lettersOf(*line) - blank;
            const auto isInTheWay = [&letters](const QRectF& other) { return other.intersects(letters); };
            hasRoom = linesAssured-- > 0 || (hasRoom && std::ranges::none_of(taken, isInTheWay));
            if (hasRoom)
                taken.push_back(letters);
        }
        line->setVisible(hasRoom);
    }
}

} // namespace

void tidyNameTags(std::vector<QRectF> taken, OneMoveClass& own, std::vector<OneMoveClass*> others) {
    claimRoom(own, taken, 1);
    std::ranges::stable_sort(others, std::greater{}, &OneMoveClass::y);
    for (OneMoveClass* figure : others)
        claimRoom(*figure, taken, 0);
}

} // namespace velbor
