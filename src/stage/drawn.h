#pragma once

#include "stage/node.h"

#include <QPixmap>

#include <memory>

namespace velbor {

/// A baked picture's pixels, compressed, with what it was baked for.
struct PackedPicture;
class DrawnTogether;

/// A node with a picture of its own. It is drawn once, at the size it has on the device, and from then on only copied
/// to whole pixels: scaling at paint time is what breaks the frame rate.
///
/// Baking a picture is the dearest thing that a frame does, so a frame may spend only so long on it. A node whose
/// picture has changed after that shows the one that it had, fitted to where it stands now, and waits its turn: between
/// this frame and the next, those that wait are baked for a while, in the order in which they began to wait. A node
/// that has nothing to show yet bakes at once.
///
/// Here lies the painting; the pixmaps that nodes share are kept by `SharedPixmaps`, the turns are in
/// `baking_turns.cpp`, and the packing of large pictures out of sight in `packed_pictures.cpp`.
class Drawn : public Node {
public:
    Drawn();
    ~Drawn() override;
    Drawn(const Drawn&) = delete;
    Drawn& operator=(const Drawn&) = delete;

    QRectF area() const override { return size().isEmpty() ? ownBounds : QRectF{{}, size()}; }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) final;

    /// The pixmap last painted and its offset from the node's origin on the device; null before the first paint.
    const QPixmap& bakedPixmap() const { return baked.pixmap; }
    QPoint bakedOffset() const { return baked.offset; }
    /// Whether its last paint showed its own picture, and not an earlier one while it waited for its turn.
    bool isUpToDate() const { return !waiting; }

    /// From now on it paints `part` beneath its own drawing, in its one picture, while both show: a node beside it
    /// within the same parent that looks the same turned round the upright line through this node's origin, as a
    /// figure's shadow does. The part stays in the tree, found, measured, shown and hidden as before, but paints
    /// nothing itself, and a picture of the two turned round serves as well as one of them baked so. A figure of the
    /// walking crowd is then two nodes that paint, not three.
    void paintBeneath(Drawn& part);

    /// A picture of at least so many bytes is not kept as it is while its node is hidden or lies wholly covered: it
    /// is packed away from the frames, and its pixmap and the shared copy go once that is done. When it shows again as
    /// it was, it is unpacked in a few milliseconds, where baking a map's ground again at 2400 by 1080 took a fifth of
    /// a second. Smaller ones are kept under a cover, and show again at once.
    static constexpr qsizetype largePicture = 256 * 1024;
    /// Packs its pixmap if it is large, then lets it go and the shared copy of it; it is unpacked, or baked again if it
    /// is to look otherwise, when it is next painted. Painted before the packing is done, it keeps its pixmap.
    void letGoOfLargePicture();
    /// Whether it holds its picture packed, its pixmap let go.
    bool isPacked() const { return packed != nullptr; }

    /// The packed pictures may hold as many bytes as so many screens' worth of pixels, enough for a map's ground at
    /// any size. Beyond that those of hidden nodes are dropped before those of covered ones, the first packed first, to
    /// be baked again when they show.
    static constexpr double packedScreens = 0.5;
    /// In bytes, on a screen of that density.
    static qsizetype packedRoom(double density);
    /// What the packed pictures hold now, in bytes.
    static qsizetype packedHeld();
    /// Waits for the packings under way and lets go of what they packed, at once rather than in a later turn.
    static void finishPacking();
    /// Hands what was let go back to the system in a later turn, once the packings under way are done, as they are
    /// when a screen hides or the stage is covered: until then their pixmaps are held. However often it is asked, and
    /// by whom, as by a screenful made, it hands back once for a turn, and once for a burst of packings.
    static void handBackOncePacked();
    /// How often what was let go has been handed back in this run.
    static int handBacks();

    /// The pixmaps that nodes share keep those that no node holds within as many bytes as so many screens' worth of
    /// pixels: a phone's memory grows with its screen. One that a node holds is never let go: it frees nothing, and
    /// another node that shows the same picture then bakes a copy of its own. The walking crowd of the base keeps
    /// some two screens' worth of poses that no figure shows at the moment; with a screen and a half few of them are
    /// baked again within a frame, and the played journey keeps within its memory.
    static constexpr double sharedScreens = 1.5;
    /// In bytes, on a screen of that density: device pixels to a stage pixel along a side.
    static qsizetype sharedRoom(double density);
    /// Device pixels to a stage pixel along a side, on the screen last painted on; 1 before the first paint.
    static double screenDensity();
    /// What the shared pixmaps hold now, in bytes, held by a node or not.
    static qsizetype sharedHeld();
    /// What of that no node holds: what their room bounds.
    static qsizetype sharedHeldAlone();
    /// Lets go of those that no node holds beyond the room.
    static void keepSharedWithinRoom();
    /// Frames do so as they begin, once in so many frames, or at once when what hid since could fill the room, as a
    /// screen that closes: a walking crowd lets go of a pose or two a frame, and walking the whole room for them, as
    /// every frame began and every picture was added, took a twentieth of the walking base's time.
    static constexpr int framesBetweenTidyings = 6;
    static void keepSharedWithinRoomNowAndThen();

    /// Whether a picture that nothing shows through, painted in an earlier frame and standing where it stood, covers
    /// all of a rectangle of the device: what lies beneath it need not be painted there.
    static bool groundCovers(const QTransform& sceneToDevice, const QRect& deviceArea);
    /// The view calls it as it begins to paint a frame.
    static void beginFrame();
    /// While one lives, every node bakes at once what it shows, as a picture of the whole screen wants.
    class BakeEverything {
    public:
        BakeEverything();
        ~BakeEverything();
        BakeEverything(const BakeEverything&) = delete;
        BakeEverything& operator=(const BakeEverything&) = delete;
    };

    struct Baked {
        QPixmap pixmap;
        QPoint offset;
        /// The device transform, without its move, that it was baked for.
        QTransform made;

        /// What it takes of a room, in bytes.
        qsizetype bytes() const { return qsizetype{pixmap.width()} * pixmap.height() * 4; }
    };

protected:
    /// Says that what `draw` draws has changed, and where it lies. Nodes with the same nonzero key share one pixmap.
    void redraw(const QRectF& bounds, std::size_t key = 0);
    virtual void draw(QPainter& painter) const = 0;
    /// An outline under any effects.
    virtual Glow outline() const { return {}; }
    /// A part that it paints has changed, shown or hidden.
    virtual void partChanged();
    /// A part that it paints is going.
    virtual void leave(Drawn& part);
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    friend class DrawnTogether;

    /// Brings `baked` up to date for a device transform without its move; false when the frame has no time left for
    /// it and `mayWait`.
    bool catchUp(const QTransform& linear, double density, bool mayWait);
    /// Widens the bounding rectangle, which is what Qt repaints of the node, to hold all of the picture just baked:
    /// its halo, or that of an ancestor's effects, reaches beyond what it draws.
    void holdBaked();
    /// Where `baked` lies in the node's own coordinates.
    QRectF bakedArea() const;
    Baked bake(const QTransform& transform, const Effects& applied) const;
    double pixelsOf(const QTransform& linear) const;
    /// In milliseconds.
    double expectedCost(const QTransform& linear) const;
    void waitForTurn(const QTransform& linear, double density);
    /// What an earlier picture that stands in drew beyond the node's rectangle is painted again in a later turn.
    void repaintWhereStandInStrayed() const;
    static void bakeWhatWaits();
    /// Drops a pixmap that nodes share from their room.
    static void forgetShared(std::size_t key);
    /// Counts a pixmap just made. Pictures come and go by the hundred, as the crowd's poses on a walking base: those
    /// let go leave holes between those kept, whose pages the allocator would keep. After each screen's worth made,
    /// what was let go is handed back to the system, in a later turn.
    static void countMade(qsizetype bytes);
    /// Its packing is done: the pixmap goes, and the packed pictures keep within their room.
    void packingDone();
    /// Takes its packed picture back if it was packed for that transform and those effects.
    bool unpack(const std::shared_ptr<const PackedPicture>& kept, std::size_t wanted);

    QRectF paintedOnStage() const override { return lastPainted; }

    /// From now on it paints the part within its own picture, and the part nothing itself; and the other way round.
    void takeToPaint(Drawn& part);
    static void paintsItselfAgain(Drawn& part);
    /// Where the part painted beneath it stands in its own coordinates, turned as it would stand were this node not.
    QTransform placeBeneath() const;
    /// The part painted beneath it, if it shows.
    const Drawn* shownBeneath() const;

    /// What it draws, with the part beneath it if any; and what it draws of its own, which takes the taps.
    QRectF artBounds;
    QRectF ownBounds;
    std::size_t ownKey = 0;
    QRectF lastPainted;
    /// How far its bounding rectangle reaches beyond what it draws, in its own units. It only grows.
    double halo = 2;
    std::size_t artKey = 0;
    /// Stands for the transform and the effects that `baked` was made with.
    std::size_t bakedFor = 0;
    Baked baked;
    /// How long it took to bake the last time, in milliseconds; 0 before it first bakes.
    double lastCost = 0;
    bool waiting = false;
    /// Its picture as it was last baked, packed, while its pixmap is let go.
    std::shared_ptr<const PackedPicture> packed;
    /// What is being packed away from the frames; null once it is done, or if the node is painted again before that.
    std::shared_ptr<PackedPicture> packing;
    /// What its turn to be baked is tied to: it lasts as long as the node.
    Owner turnTaker;
    /// What paints it within its own picture, if anything does: then it paints nothing itself.
    Drawn* paintedBy = nullptr;
    /// What it paints beneath its own drawing, if anything.
    Drawn* beneath = nullptr;
};

} // namespace velbor
