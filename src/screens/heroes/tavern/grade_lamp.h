#pragma once

#include "stage/clip.h"
#include "stage/picture.h"

namespace velbor {

/// A lantern that burns while a hero of its grade is on offer.
class GradeLamp final : public Node {
public:
    static constexpr int lowestGrade = 2;
    /// 20 of the tavern's layout, drawn 1.55 times as large, in the window's measure; the lantern keeps its shape.
    static constexpr double width = 30.7;

    explicit GradeLamp(int index);

    /// It stays dark while the effects have not been loaded.
    void light();
    void stopSpeAni();

private:
    int grade;
    Clip& flame;
};

} // namespace velbor
