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
    bool clipFlag(const QString& flag) const { return raisedFlags.contains(flag); }

    /// A named child of the timeline, or null.
    Clip* child(const QString& name) const;

protected:
    void draw(QPainter& painter) const override;

private:
    void become(const ClipClass& clipClass, int depth);
    void advanceFrame();
    /// Goes to a frame and performs its actions; `posing` false leaves the drawing where it was.
    void enter(int frame, bool posing = true);
    /// Whether nothing of it can be seen, as under a screen that covers the whole stage.
    bool isUnseen() const { return effectiveOpacity() <= 0; }
    void perform(const FrameAction& action);
    void pose();
    /// A playing clip that is hidden (`Node::isHidden`) stops ticking: the clock counts its frames, and it wakes for
    /// the next frame that has actions, in time for them, or as soon as it shows.
    void sleep();
    /// Moves on by the frames slept through, short of the next frame with actions.
    void catchUp() const;
    /// Ticks again from where it has come to.
    void rouse();

    ClipClass kind;
    mutable int frameNow = 1;
    mutable Nap nap;
    /// While it sleeps, the frames from where it has come to the next frame with actions, or 0 for none.
    mutable int framesToActions = 0;
    std::int64_t advancedOn = -1;
    int framePosed = 0;
    int jumpDepth = 0;
    std::set<QString> raisedFlags;
    /// By the index of their layer.
    std::map<std::size_t, Weak<Clip>> namedChildren;
    std::optional<Action> whenPlayed;
    Timer ticker{*this, Timer::eachFrame, [this] { advanceFrame(); }};
};

} // namespace velbor
