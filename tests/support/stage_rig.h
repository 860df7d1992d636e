#pragma once

#include "core/clock.h"
#include "stage/stage.h"
#include "tests/support/fake_device.h"
#include "tests/support/testing.h"

#include <utility>

class QPointingDevice;

namespace velbor {

class StageView;

/// Plays the stage as a person does, through real input events on an offscreen window.
///
/// A path such as "HeroShop/_container0/renName" names nodes, each somewhere within the one before. Of several that
/// fit, the topmost visible one is meant. A step in quotes, "alert/'确定'", means a label that shows that text.
class StageRig {
public:
    explicit StageRig(QSize window = {Stage::width, Stage::height});
    virtual ~StageRig();

    /// From now on presses, moves and releases are touch events, as a phone sends them.
    void useFinger();
    void useMouse();

    /// Runs everything that is due now, with no time passing.
    virtual void settle();
    /// Lets time pass.
    void wait(Millis span);
    /// Lets time pass frame by frame with the window painting as in the game, and counts how often it paints.
    int paintsOver(Millis span) { return repaintsOver(span).paints; }
    struct Repaints {
        int paints = 0;
        /// How much of the window a frame painted, on the average of the frames stepped: 1 is all of it.
        double share = 0;
    };
    Repaints repaintsOver(Millis span);
    /// Lets time pass until the condition holds; fails the test if that takes longer than `limit`.
    bool waitUntil(const std::function<bool()>& condition, Millis limit = 60s);

    /// Null when nothing fits.
    Node* find(const QString& path) const;
    /// Ends the test, listing what there is, when nothing of that type fits.
    template <class T = Node>
    T& get(const QString& path) const {
        if (T* node = dynamic_cast<T*>(find(path)))
            return *node;
        failToFind(path);
    }

    /// Whether it is there, visible and at least partly on the stage.
    bool shows(const QString& path) const;
    /// The text of a label or input, or of the first visible one within the node.
    QString textOf(const QString& path) const;
    /// Every text that shows within the node; "" means the whole stage.
    QStringList textsOf(const QString& path = {}) const;
    /// The text of the topmost alert box, and of the notice; "" when there is none.
    QString alertText() const;
    QString noticeText() const;
    /// What the newbie guide's arrow covers on the stage, its frame left out; empty while it is hidden.
    QRectF guideArrowArea() const;

    // Each of these scrolls to the control if it must, and fails the test if it is hidden, covered or off the stage.
    void tap(const QString& path);
    /// Taps the link whose words include `words`, within the node.
    void tapLink(const QString& path, const QString& words);
    /// Puts a finger on it and leaves it there for a while; `release` lifts it.
    void hold(const QString& path, Millis span = 500ms);
    /// Moves the mouse over it.
    void hover(const QString& path);
    void drag(const QString& from, const QString& to);
    /// Taps a text input and replaces what it holds, through the input method.
    void type(const QString& path, const QString& text);
    void confirmAlert() { tap("alert/_sureBtn"); }
    void cancelAlert() { tap("alert/_cancalBtn"); }

    void tapAt(QPointF point);
    void pressAt(QPointF point);
    void moveTo(QPointF point);
    void release();
    void dragBetween(QPointF from, QPointF to);
    void wheelAt(QPointF point, int notches);
    void pressKey(Qt::Key key, const QString& text = {});
    void keyDown(Qt::Key key, const QString& text = {});
    void keyUp(Qt::Key key);

    /// Where a finger can reach the node; nothing when it is hidden, covered or off the stage.
    std::optional<QPointF> reach(Node& node) const;

    /// Lets what is due now run, and draws the stage with every node's own picture.
    QImage screenshot();
    /// The next frame as a player sees it, with no time for anything else first: a node that waits for its turn to
    /// be baked shows its earlier picture.
    QImage frame();
    /// How many pixels of the window, as its frames painted it, differ from the stage painted whole between black
    /// margins: what frames that repaint only what changed left behind or left out. The window repaints what changed
    /// only while its viewport's updates are on, as a player's always are: a change made while they are off, though
    /// the window may yet paint it once, loses the repaint that its bake between frames asks for.
    int pixelsAstrayFromWhole();
    /// Draws the stage; under scripts/gallery the picture is kept as "<feature>/<name>.png". Either way what it shows
    /// must keep the rules for a thumb (see layout_check.h), or the test fails, naming the nodes.
    void shot(const QString& featureAndName);
    StageView& window() { return *view; }

    FakeDevice device;

private:
    void checkShot(const QString& featureAndName) const;
    [[noreturn]] void failToFind(const QString& path) const;
    QPointF pointOf(const QString& path) const;
    void sendMouse(int type, QPointF point);
    void sendTouch(int type, QPointF point);

    std::unique_ptr<StageView> view;
    /// Null while the mouse is used.
    std::unique_ptr<QPointingDevice> touchScreen;
    QPointF pointer;
    bool isDown = false;
};

/// Two layers of the stage with room between them for a node that covers it: what lies beneath the cover is hidden
/// while it stands, and a twin above it, in view, shows what the hidden one would have done.
struct LayersAroundACover {
    void cover() {
        covering = &between.add<Node>("cover");
        covering->setCoversStage(true);
    }
    void uncover() { std::exchange(covering, nullptr)->remove(); }

    Node& beneath = Stage::get().content().add<Node>("beneath");
    Node& between = Stage::get().content().add<Node>("between");
    Node& above = Stage::get().content().add<Node>("above");
    Node* covering = nullptr;
};

} // namespace velbor
