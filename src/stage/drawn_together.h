#pragma once

#include "stage/drawn.h"

#include <vector>

namespace velbor {

/// One picture for several drawn nodes that stand together, as the lines of text over a figure of the walking crowd.
/// Every node that paints costs each frame its own walk through the scene, transform and copy, whether it changed or
/// not; nodes painted together cost one.
///
/// The parts stay what they are, in the tree where they were put: they are found, measured, shown and hidden, and
/// read, as before, but they paint nothing themselves. It paints those that show, where they stand as they change,
/// in the order in which they were joined, with its own effects: parts are joined that share them, and an outline.
class DrawnTogether final : public Drawn {
public:
    DrawnTogether() = default;
    ~DrawnTogether() override;
    DrawnTogether(const DrawnTogether&) = delete;
    DrawnTogether& operator=(const DrawnTogether&) = delete;

    /// From now on it paints the part, which must lie within the same parent as it or within it.
    void join(Drawn& part);
    const std::vector<Drawn*>& parts() const { return joined; }

protected:
    void draw(QPainter& painter) const override;
    Glow outline() const override;

private:
    friend class Drawn;

    void partChanged() override;
    void leave(Drawn& part) override;
    QTransform placeOf(const Drawn& part) const;

    std::vector<Drawn*> joined;
};

} // namespace velbor
