#pragma once

#include "stage/clip.h"
#include "widgets/guide_prompt.h"

namespace velbor {

/// The newbie guide's pointer, the guide's prompt clip: a swinging arrow (jiantou), and a frame (kuang) around what it
/// points at. Beside its arrow it holds the arrow turned to point from the other sides, one shown at a time.
class GuideArrow final : public Clip {
public:
    /// The side of its target at which the arrow stands.
    enum class Side { left, right, above, below };

    /// Where the tip of the arrow lies in the clip, whichever way it points.
    static constexpr QPointF tipAt = GuidePrompt::tipAt;

    /// It starts without its frame, pointing right.
    explicit GuideArrow(const Options& options);

    /// The frame as its caller sizes it: pieces at its ends and a middle this wide, where the clip puts it.
    void setFrameWidth(int middleWidth);
    /// Draws the frame with its inner edges on a rectangle of the stage, whatever width its caller gave.
    void frameAround(const QRectF& onStage);
    void showFrame(bool shown) { kuang.setVisible(shown); }
    bool isFramed() const { return kuang.isShown(); }
    void showPointer(bool shown);
    bool isPointing() const { return pointer().isVisible(); }
    /// Otherwise the arrow rests on its first frame.
    void setSwinging(bool swings);
    /// Shows it swinging, or hides it at rest.
    void setActive(bool active);

    Side side() const { return ownSide; }
    /// Turns the arrow to point from that side, as it was shown.
    void pointFrom(Side side);
    QPointF tipOnStage() const { return mapToScene(tipAt); }
    /// The way from the tip to the target.
    QPointF direction() const;
    /// What the swinging arrow would cover on the stage, pointing from a side with its tip at a point, drawn at a
    /// share of its length.
    QRectF reachOnStage(Side side, QPointF tip, double length = 1) const;
    /// Draws the pointer at a share of its length, its tip where it was, so that it fits where the whole would cover.
    void setLength(double share);
    double length() const { return ownLength; }
    /// Moves it so that its tip lies on a point of the stage.
    void moveTipTo(QPointF tip);

    QRectF area() const override { return Node::area(); }

private:
    Clip& pointer() const;

    void stretchFrame(double middleWidth);
    /// A turned arrow, where the arrow stands (each has its tip on its origin), hidden and at rest.
    Clip& turned(const QString& name);

    Clip& kuang = *child("kuang");
    /// Where the clip puts the frame.
    QPointF framePlace = kuang.pos();
    Clip& jiantou = *child("jiantou");
    Clip& fromRight = turned("jiantouLeft");
    Clip& fromAbove = turned("jiantouDown");
    Clip& fromBelow = turned("jiantouUp");
    Side ownSide = Side::left;
    double ownLength = 1;
};

} // namespace velbor
