#pragma once

#include "screens/map/figures/simple_move_class.h"
#include "stage/clip.h"
#include "stage/drawn_together.h"
#include "stage/label.h"

namespace velbor {

/// A point of a zone of whole pixels, each as likely as the next: random × width by random × height, from its corner.
QPointF randomSpot(const QRect& zone);

/// A player's avatar: the figure with its shadow and labels, which faces where it walks and may wander by itself.
/// It is drawn stretched as a whole, labels included: 1 by 1.5 on the home base, 1.5 by 1.5 elsewhere.
class OneMoveClass final : public SimpleMoveClass {
public:
    /// The figure of the home base, or that of every other map.
    enum class Build { big, small };

    OneMoveClass(int playerId, int shape, Build build);

    /// Walks straight to a point, unless it stands on it.
    void goToTarget(QPointF target);
    /// Wanders over the home base: stands for a while, walks somewhere, and so on.
    void startAutoMove();
    /// Stands still until the next order.
    void stopAutoMove();
    /// Stops whatever it does and leaves the map.
    void removeMySelf();

    void stand() { playLoop("_stand"); }
    void stride() { playLoop("_move"); }
    void faceLeft(bool left) { _getMC.setMirrored(left); }

    /// A figure's file has arrived: swaps it in if it is the one awaited.
    void changeMoveClass(const QString& arrived);
    /// Takes the figure afresh from the loader, in the pose that it has.
    void renewFigure();

    void createPlayerName(const QString& name, Rgb colour = 0x00FFF6);
    /// The military rank (junxian); none shows for rank 0.
    void createPlayerJunxian(int rank);
    /// The army group (juntuan); a name of more than eight characters does not show.
    void creatPlayerJuntuan(const QString& groupName);
    /// Name, rank and group: from the head upwards.
    std::array<Label*, 3> labels() const { return {&nameLabel, &rankLabel, &groupLabel}; }

    const int uid;
    const QString classId;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    Label& addLabel(const QString& name, const QRectF& place, const TextStyle& style);
    void playLoop(const QString& label);
    void arrive();
    void wander();

    // The shadow and the figure stand on the avatar itself, below the labels: a group of their own would be one more
    // node for every figure of the crowd to walk through on every frame. The figure paints the shadow in its picture.
    Clip& shadow = add<Clip>("shadow", builtinClip("perosonShadow"));
    Clip& _getMC = add<Clip>("figure");
    /// Paints the three labels, with their glow, as one picture over the figure.
    DrawnTogether& tags = add<DrawnTogether>("tags");
    Label& nameLabel;
    Label& rankLabel;
    Label& groupLabel;
    bool isDefault = true;
    bool isWandering = false;
    Timer wanderTimer{*this, 5s, [this] { wander(); }, Timer::once};
};

} // namespace velbor
