#pragma once

#include "core/timer.h"
#include "stage/clip_file.h"
#include "stage/drawn.h"
#include "stage/nap.h"

#include <set>

namespace velbor {

struct FrameAction;

/// A playing instance of a clip class. It starts on frame 1 and loops unless its frame actions say otherwise. The
/// events that they send reach its parent (or itself) as an Event of that type: `holder.on("HurtSpeEnd", ...)`.
/// One without a class shows nothing and ignores everything.
class Clip : public Drawn {
public:
    struct Options {
        QPointF at{};
        /// Only the area in which it takes taps; by default that is what it draws.
        QSizeF size{};
        ClipClass of{};
        double scale = 1;
        bool visible = true;
    };

    explicit Clip(const ClipClass& clipClass = {}) { setClass(clipClass); }
    explicit Clip(const Options& options) : Clip(options.of) { place(options); }

    /// Starts afresh as a clip of another class.
    void setClass(const ClipClass& clipClass);
    const ClipClass& clipClass() const { return kind; }

    void play();
    void stop();
    bool isPlaying() const { return ticker.isRunning() || nap.isOn(); }
    /// A frame number is held within the clip. A label that the clip lacks changes nothing and gives false.
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);
    bool gotoAndPlay(const QString& label);
    bool gotoAndStop(const QString& label);
    /// Plays from frame 1 until it stops or reaches its last frame, and then calls `done`.
    void playOnce(Action done = {});

    int currentFrame() const {
        catchUp();
        return frameNow;
    }
    int totalFrames() const;
    bool hasLabel(const QString& label) const { return kind.hasLabel(label); }
    QString currentLabel() const;
    QStringList labels() const;

    /// Flags steer conditional frame actions.
    void setClipFlag(const QString& flag, bool value);
    bool clipFlag(const QString& flag) const;

    /// A named child of the timeline, or null.
    Clip* child(const QString& name) const;

protected:
    void draw(QPainter& painter) const override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void become(const ClipClass& clipClass, int depth);
    void advanceFrame();
    /// Goes to a frame and performs its actions; `posing` false leaves the drawing where it was.
    void enter(int frame, bool posing = true);
    /// Whether nothing of it can be seen, as under a screen that covers the whole stage or in a closed one.
    bool isUnseen() const { return !isVisible() || effectiveOpacity() <= 0; }
    void perform(const FrameAction& action);
    void pose();
    /// A playing clip that is hidden (`Node::isHidden`) or not visible, as in a closed screen or a bubble put away,
    /// stops ticking: the clock counts its frames, and it wakes for the next frame whose actions reach beyond the
    /// clip, in time for them, or as soon as it shows. Jumps and flags on the frames between it works out ahead, as
    /// its course.
    void sleep();
    /// The frame that entering `frame` leaves the clip on, its actions done to `flags`; nothing if they would stop
    /// it or send an event. As `enter` does it, to the same depth of jumps.
    std::optional<int> wouldEnter(int frame, std::set<QString>& flags, int depth) const;
    /// Moves on by the frames slept through, along its course, short of the frame that it wakes for.
    void catchUp() const;
    /// Ticks again from where it has come to.
    void rouse();

    ClipClass kind;
    /// Where a sleeping clip comes to, frame after frame.
    struct Course {
        struct Step {
            int frame;
            /// Within `flagSets`.
            std::size_t flags;
        };
        std::vector<Step> steps;
        std::vector<std::set<QString>> flagSets;
        /// The steps from here on repeat, for as long as it sleeps; nothing when it wakes after the last.
        std::optional<std::size_t> repeatsFrom;
        /// The steps taken so far.
        std::int64_t taken = 0;
    };

    mutable int frameNow = 1;
    mutable Nap nap;
    mutable Course course;
    std::int64_t advancedOn = -1;
    int framePosed = 0;
    /// Whether a pose waits for it to show from beneath a cover or a veil.
    bool posesWhenShown = false;
    int jumpDepth = 0;
    mutable std::set<QString> raisedFlags;
    /// By the index of their layer.
    std::map<std::size_t, Weak<Clip>> namedChildren;
    std::optional<Action> whenPlayed;
    Timer ticker{*this, Timer::eachFrame, [this] { advanceFrame(); }};
};

} // namespace velbor
