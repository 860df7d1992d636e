#pragma once

#include "stage/label.h"
#include "stage/picture.h"
#include "stage/row.h"
#include "stage/shapes.h"

namespace velbor {

/// The height climbed: a strip from which a black mask draws back, and a reward mark for every tenth floor.
class TowerStrip final : public Node {
public:
    void showClimbed(int floors);

private:
    Picture& strip = add<Picture>("strip", {.at = {70, 36}, .source = "images/towerCopy/strip.png"});
    Box& mask = add<Box>("mask", {.at = {70, 36}, .size = {533, 9}});
    Picture& frame = add<Picture>("frame", {.at = {62, 30}, .source = "images/towerCopy/3902.png"});
    Row<Picture>& marks = add<Row<Picture>>("mark", {.at = {106, 0}, .count = 10, .pitch = 53.3});
};

/// A landing of the tower's path.
class FloorSlot final : public Node {
public:
    /// Floor 0 hides it.
    void showFloor(int floor, bool isDone);

private:
    Picture& plate = add<Picture>("plate", {.at = {-48, -100}, .source = "images/towerCopy/3906.png"});
    Label& number = plate.add<Label>(
        "number", {.at = {18, 22}, .size = {60, 46}, .style = theme::title.sized(34), .align = Align::centre});
    Picture& arrow = add<Picture>("arrow", {.at = {-112, -62}, .source = "images/towerCopy/3907.png"});
    Picture& doneMark = add<Picture>("done", {.at = {14, -116}, .source = "images/towerCopy/3908.png"});
};

} // namespace velbor
