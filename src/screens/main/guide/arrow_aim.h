#pragma once

#include "core/owner.h"

#include <QPointF>
#include <QRectF>

namespace velbor {

class GuideArrow;
class Node;

/// Points the guide's arrow at the control that lies at its tip, or just ahead of it, where its caller put it: with its
/// tip at the control's edge, from a side where it covers no other control and no text and stays within the control's
/// window; where the whole arrow would cover something from every side, it moves along the edge or is drawn shorter.
/// With no such place it takes the one where it covers least. Without a control there it stays where it was put.
///
/// It keeps to the control it has found: while the control moves, the arrow goes with it, and so does the place where
/// it was put; what comes into its way within the control's window, or a control that comes where there was none, has
/// it aimed again.
class ArrowAim {
public:
    explicit ArrowAim(GuideArrow& arrow) : arrow(arrow) {}

    /// Where a caller puts the arrow, pointing right. What it was aimed at before is forgotten.
    void placeAt(QPointF place);
    QPointF place() const { return placed; }
    /// Back where it was put, whole and pointing right.
    void rest();
    /// Points it at the control at its tip where it was put.
    void aim();
    /// The control that lies at its tip, or just ahead of it, as it stands now; null for none.
    const Node* controlAtTip() const;
    /// Aims it again if the control has moved, if something new lies under it within the control's window, or if it
    /// found none and one has come. For a shown arrow, now and then.
    void follow();

private:
    void pointAt(const Node& target);
    void keepUpWith(const Node& target);
    /// What the arrow covers now within the window of its control, weighed as the aim weighs it.
    double coveredInWindow(const Node& target) const;

    GuideArrow& arrow;
    QPointF placed;
    Weak<const Node> aimedAt;
    QRectF aimedArea;
    double aimedCover = 0;
    /// How often it has looked for a control in vain since it was put.
    int fruitlessLooks = 0;
    /// Frame by frame while the control moves.
    Owner moving;
};

} // namespace velbor
