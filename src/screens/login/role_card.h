#pragma once

#include "screens/login/role_names.h"
#include "stage/label.h"
#include "stage/picture.h"

namespace velbor {

/// One of the six figures on offer at role creation.
class RoleFigureCard final : public Node {
public:
    /// `figure` counts from 1.
    explicit RoleFigureCard(int figure);

    /// The number by which the server knows this figure.
    int roleShape() const { return ownShape; }
    Gender gender() const { return ownShape % 2 == 1 ? Gender::male : Gender::female; }

    void setChosen(bool chosen);
    bool isHighlighted() const { return rim.isShown(); }

private:
    void highlight(bool on);

    int ownShape;
    bool isChosen = false;
    Picture& poster = add<Picture>("poster", {.source = "images/login/card" + str(ownShape)});
    Picture& rim = add<Picture>("rim", {.at = {-14, -14}, .source = "images/login/cardRim"});
};

} // namespace velbor
