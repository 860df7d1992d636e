#pragma once

#include "stage/picture.h"
#include "widgets/icons.h"

namespace velbor {

/// A hero's small head under the frame of their grade.
class FramedHead : public Node {
public:
    static constexpr double side = 72;

    FramedHead() { setSize({side, side}); }

    void showHero(int shape, int grade);

    /// The head's picture: a shape without its first digit.
    static int heroShapeOf(int shape);

private:
    Picture& ground = add<Picture>("ground", {.size = {side, side}});
    HeadIcon& _heroImg = add<HeadIcon>("_heroImg", {.at = {5, 5}, .size = {side - 10, side - 10}});
    /// The grade's frame lies over the head.
    Picture& frame = add<Picture>("frame", {.size = {side, side}});
};

} // namespace velbor
