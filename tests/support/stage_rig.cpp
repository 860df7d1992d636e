/*
 * Holds a real view of the stage and lets a test look at it and act on it as a player would. Paths
 * are turned into nodes, nodes into points that a tap can reach, and points into mouse or touch
 * events sent to the view. Input ends in settle, which runs due timers, events and deletions, so
 * the next line of a test sees the outcome. Time passes only when the test advances the clock, and
 * painting stays off except where a picture or a repaint count needs it.
 */
#include "tests/support/stage_rig.h"

#include "stage/controls/scroll_area.h"
#include "stage/controls/text_input.h"
#include "stage/drawn.h"
#include "stage/node_path.h"
#include "stage/stage_view.h"
#include "tests/support/layout_check.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QtTest/qtesttouch.h>

#include <stdexcept>

namespace velbor {
namespace {

// Works from the innermost list outwards, so a list within a list is brought into view at each
// level. A node that belongs to a scroll area but not to its content is left where it is.
void scrollTo(const Node& node) {
    for (Node* above = node.parentNode(); above; above = above->parentNode())
        if (auto* list = dynamic_cast<ScrollArea*>(above); list && list->content.holds(&node))
            list->reveal(node);
}

// Throws, as the callers owe a node or a point and have none to return.
[[noreturn]] void endTest(const QString& why) {
    throw std::runtime_error{why.toStdString()};
}

} // namespace

StageRig::StageRig(QSize size) : view(std::make_unique<StageView>()) {
    view->resize(size);
    view->show();
    view->activateWindow();
    view->setFocus();
    // Painting every step would take most of a test's time; a screenshot paints on demand.
    view->viewport()->setUpdatesEnabled(false);
    QCoreApplication::processEvents();
}

StageRig::~StageRig() = default;

void StageRig::useFinger() {
    touchScreen.reset(QTest::createTouchDevice());
}

void StageRig::useMouse() {
    touchScreen.reset();
}

void StageRig::settle() {
    // Handling an event can set a timer that is due at once, and a timer can post events, so this
    // repeats until nothing is due at the present time. Advancing by 0 ms runs due work without
    // moving the clock. A timer that keeps rescheduling itself for now would hold the loop for
    // good.
    do {
        Clock::get().advance(0ms);
        // What is packed away from the frames is let go in this turn, not in one that the test cannot foresee.
        Drawn::finishPacking();
        QCoreApplication::processEvents();
        // Objects given to deleteLater are deleted here explicitly, since processEvents alone may
        // leave them for an outer event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } while (Clock::get().nextDue().value_or(Millis::max()) <= Clock::get().now());
}

void StageRig::wait(Millis span) {
    // In steps, so that replies arrive while the time passes.
    const Millis step = span > 60s ? 1s : 100ms;
    // The last step is cut to what is left: 250 ms advances by 100, 100 and 50. The span then
    // falls to -50, which ends the loop.
    for (settle(); span > 0ms; span -= step) {
        Clock::get().advance(std::min(span, step));
        settle();
    }
}

// Returns the number of paint events and the average share of the viewport painted per frame. Half
// the viewport repainted in each of 10 frames gives 0.5. Painting the same area twice counts
// twice, so the share can exceed 1.
StageRig::Repaints StageRig::repaintsOver(Millis span) {
    struct PaintCounter final : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                ++paints;
                for (const QRect& part : static_cast<QPaintEvent*>(event)->region())
                    pixels += double{1} * part.width() * part.height();
            }
            // False lets the event go on to the viewport, which still has to paint.
            return false;
        }
        int paints = 0;
        double pixels = 0;
    } counter;
    QWidget& viewport = *view->viewport();
    settle();
    // Letting it paint paints once, to show what changed before the count begins.
    viewport.setUpdatesEnabled(true);
    QCoreApplication::processEvents();
    viewport.installEventFilter(&counter);
    const auto frames = span * Clock::framesPerSecond / 1s;
    for (auto left = frames; left > 0; --left) {
        Clock::get().advanceFrames(1);
        settle();
    }
    viewport.removeEventFilter(&counter);
    viewport.setUpdatesEnabled(false);
    const double window = double{1} * viewport.width() * viewport.height();
    // A span without a whole frame gives a share of 0 instead of a division by zero.
    return {counter.paints, frames > 0 ? counter.pixels / window / static_cast<double>(frames) : 0};
}

bool StageRig::waitUntil(const std::function<bool()>& condition, Millis limit) {
    // The condition is tested before each wait, and the limit is used up in whole steps. A limit
    // of 250 ms allows three waits, 300 ms in all, before it fails. Failure is recorded and false
    // returned, so the test runs on unless the caller stops it.
    for (settle(); !condition(); limit -= 100ms) {
        if (limit <= 0ms) {
            ADD_FAILURE() << "Waited in vain. The stage shows: " << textsOf().join(" | ");
            return false;
        }
        wait(100ms);
    }
    return true;
}

Node* StageRig::find(const QString& path) const {
    return findByPath(Stage::get().root(), path, TextSteps::labelsAndInputs);
}

void StageRig::failToFind(const QString& path) const {
    // For "a/b/c" the names are listed from under "a/b", or from the whole stage when that is not
    // found either.
    Node* outer = find(path.section(u'/', 0, -2));
    QStringList names;
    for (const Node* node : treeOf(outer ? *outer : Stage::get().root()))
        if (node->isVisible())
            names << node->nodeName();
    names.removeDuplicates();
    endTest("There is no " + path + " of that type. Alert: \"" + alertText() + "\". Visible: " + names.join(' '));
}

bool StageRig::shows(const QString& path) const {
    const Node* node = find(path);
    return node && showsOnStage(*node);
}

QString StageRig::textOf(const QString& path) const {
    // A node without text of its own answers with the first visible, non-empty text beneath it, or
    // with an empty string when there is none.
    return ownText(get(path)).value_or(textsOf(path).value(0));
}

QStringList StageRig::textsOf(const QString& path) const {
    QStringList texts;
    for (const Node* node : treeOf(get(path)))
        if (const auto text = ownText(*node); node->isVisible() && text && !text->isEmpty())
            texts << *text;
    return texts;
}

QString StageRig::alertText() const {
    return find("alert") ? textOf("alert/_textArea") : QString{};
}

QString StageRig::noticeText() const {
    return find("notice") ? textOf("notice/_textArea") : QString{};
}

QRectF StageRig::guideArrowArea() const {
    QRectF area;
    // The area unites the visible pointers that are direct children of the guide. Without one it
    // stays a null rectangle.
    if (const Node* arrow = find("showXSMC"); arrow && arrow->isVisible())
        for (const Node* pointer : arrow->childNodes())
            if (pointer->isVisible() && pointer->nodeName().startsWith("jiantou"))
                area |= pointer->areaOnStage();
    return area;
}

std::optional<QPointF> StageRig::reach(Node& node) const {
    return reachOf(node);
}

QPointF StageRig::pointOf(const QString& path) const {
    Node& node = get(path);
    // Scrolling comes before the reach test, which judges the node where it now lies. A node that
    // is out of reach even then ends the test with the path of what a tap at its centre would hit.
    scrollTo(node);
    if (const auto point = reach(node))
        return *point;
    const QString cover = "/" + pathOfHitAt(node.areaOnStage().center());
    endTest(path +
            (node.isVisible() ? " is covered, off the stage or deaf; a tap there reaches " + cover : " is hidden") +
            ". Alert: \"" + alertText() + "\"");
}

void StageRig::tap(const QString& path) {
    tapAt(pointOf(path));
}

void StageRig::tapLink(const QString& path, const QString& words) {
    for (Node* node : treeOf(get(path))) {
        const auto* label = dynamic_cast<const Label*>(node);
        if (!label || !label->isVisible())
            continue;
        // The words may occur more than once, in plain text as well as in a link, so the search
        // goes on until an occurrence starts within a link and can be tapped.
        for (qsizetype at = label->text().indexOf(words); at >= 0; at = label->text().indexOf(words, at + 1)) {
            const QPointF local = label->characterCentre(static_cast<int>(at));
            if (!label->linkAt(local))
                continue;
            scrollTo(*label);
            // The point is mapped to the stage only after the scrolling, which may have moved the
            // label. The label itself must be the topmost hit there, or the tap would go to
            // whatever covers it.
            if (const QPointF point = label->mapToScene(local);
                Stage::bounds.contains(point) && Stage::get().root().nodeAt(point) == label)
                return tapAt(point);
        }
    }
    endTest("No link \"" + words + "\" is in reach within " + path + ", which shows: " + textsOf(path).join(" | "));
}

void StageRig::hold(const QString& path, Millis span) {
    pressAt(pointOf(path));
    wait(span);
}

void StageRig::hover(const QString& path) {
    moveTo(pointOf(path));
}

void StageRig::drag(const QString& from, const QString& to) {
    // Only the start has to be in reach. The target is the centre of the node's area, even when
    // something covers it.
    dragBetween(pointOf(from), get(to).areaOnStage().center());
}

void StageRig::type(const QString& path, const QString& text) {
    tap(path);
    // The old text is selected and erased first, so the new text replaces it. It then arrives as
    // one input method commit, without a key event for each character.
    get<TextInput>(path).selectAll();
    pressKey(Qt::Key_Backspace);
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(view.get(), &event);
    settle();
}

void StageRig::sendMouse(int type, QPointF point) {
    // The point is remembered so that release can happen where the pointer last was.
    pointer = point;
    if (touchScreen)
        return sendTouch(type, point);
    const QPointF local = view->toWindow(point);
    // Qt expects a press to list its own button among those held and a release to leave it out.
    // Callers therefore change isDown before they send either event.
    QMouseEvent event{static_cast<QEvent::Type>(type), local, view->mapToGlobal(local),
        type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, isDown ? Qt::LeftButton : Qt::NoButton,
        Qt::NoModifier};
    QCoreApplication::sendEvent(view->viewport(), &event);
    settle();
}

void StageRig::sendTouch(int type, QPointF point) {
    const QPoint local = view->toWindow(point).toPoint();
    auto touch = QTest::touchEvent(view->windowHandle(), touchScreen.get(), false);
    if (type == QEvent::MouseButtonPress)
        touch.press(0, local);
    else if (type == QEvent::MouseButtonRelease)
        touch.release(0, local);
    else if (isDown)
        touch.move(0, local);
    // The commit does not run events itself; settle does that next, as it does for the mouse.
    touch.commit(false);
    settle();
}

void StageRig::tapAt(QPointF point) {
    pressAt(point);
    release();
}

void StageRig::pressAt(QPointF point) {
    isDown = true;
    sendMouse(QEvent::MouseButtonPress, point);
}

void StageRig::moveTo(QPointF point) {
    sendMouse(QEvent::MouseMove, point);
}

void StageRig::release() {
    isDown = false;
    sendMouse(QEvent::MouseButtonRelease, pointer);
}

void StageRig::dragBetween(QPointF from, QPointF to) {
    constexpr int steps = 4;
    pressAt(from);
    // A drag from 0 to 100 moves to 25, 50, 75 and 100. The pauses are 20 ms, and 120 ms at the
    // end, so the pointer has come to rest before it is released.
    for (int step = 1; step <= steps; ++step) {
        moveTo(from + (to - from) * step / steps);
        wait(step < steps ? 20ms : 120ms);
    }
    release();
}

void StageRig::wheelAt(QPointF point, int notches) {
    const QPointF local = view->toWindow(point);
    // Two notches give an angle of 240 and minus two give -240; Qt counts a turn away from the
    // user as positive.
    QWheelEvent event{local, view->mapToGlobal(local), {}, {0, notches * QWheelEvent::DefaultDeltasPerStep},
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false};
    QCoreApplication::sendEvent(view->viewport(), &event);
    settle();
}

void StageRig::pressKey(Qt::Key key, const QString& text) {
    keyDown(key, text);
    keyUp(key);
}

void StageRig::keyDown(Qt::Key key, const QString& text) {
    QKeyEvent event{QEvent::KeyPress, key, Qt::NoModifier, text};
    QCoreApplication::sendEvent(view.get(), &event);
    settle();
}

void StageRig::keyUp(Qt::Key key) {
    QKeyEvent event{QEvent::KeyRelease, key, Qt::NoModifier};
    QCoreApplication::sendEvent(view.get(), &event);
    settle();
}

// Compares what the window has on screen with a fresh rendering of the scene and returns the
// number of pixels that differ. Within the stage a pixel must match the rendering, and outside it
// must be black.
int StageRig::pixelsAstrayFromWhole() {
    const QImage shown = QGuiApplication::primaryScreen()->grabWindow(window().winId()).toImage();
    // Drawn apart from the view: each node's picture within a clip of the stage, as it is now, not an earlier one
    // standing in for it because the frame's time for baking has run out.
    QImage whole{shown.size(), shown.format()};
    whole.fill(Qt::black);
    {
        const Drawn::BakeEverything everything;
        QPainter painter{&whole};
        painter.setTransform(window().viewportTransform());
        painter.setClipRect(Stage::bounds);
        Stage::get().scene().render(&painter, Stage::bounds, Stage::bounds);
    }
    // The stage's edge pixels are shared with the margins.
    const QRectF stage = window().viewportTransform().mapRect(Stage::bounds);
    // The inner rectangle gives up a column at each side, and the outer one takes in every pixel
    // that the stage touches even partly. Pixels between the two are not judged.
    const QRect inner = stage.toRect().adjusted(1, 0, -1, 0);
    const QRect outer = stage.toAlignedRect();
    int astray = 0;
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x)
            if (inner.contains(x, y) || !outer.contains(x, y))
                astray += shown.pixel(x, y) != (inner.contains(x, y) ? whole.pixel(x, y) : qRgb(0, 0, 0));
    return astray;
}

QImage StageRig::screenshot() {
    settle();
    // A picture of the screen shows what every node shows now, not what stands in while it waits to be baked.
    const Drawn::BakeEverything everything;
    // The guard above has to stand until this has painted.
    return frame();
}

QImage StageRig::frame() {
    view->viewport()->setUpdatesEnabled(true);
    const QImage image = view->grab().toImage();
    view->viewport()->setUpdatesEnabled(false);
    return image;
}

void StageRig::shot(const QString& featureAndName) {
    // The picture is taken even when no gallery is asked for, because the layout check reads the
    // pixels that this painting bakes.
    const QImage image = screenshot();
    checkShot(featureAndName);
    if (const QString gallery = qEnvironmentVariable("VELBOR_GALLERY"); !gallery.isEmpty()) {
        const QFileInfo file{gallery + "/" + featureAndName + ".png"};
        // The name may contain a folder, as in "feature/name", which has to exist before the image
        // is saved.
        QDir{}.mkpath(file.path());
        EXPECT_TRUE(image.save(file.filePath(), nullptr, 80)) << file.filePath();
    }
}

void StageRig::checkShot(const QString& featureAndName) const {
    QFile report{qEnvironmentVariable("VELBOR_LAYOUT_REPORT")};
    // Under VELBOR_LAYOUT_REPORT every finding is written out with what excuses it, to be looked through.
    const bool reports = !report.fileName().isEmpty() && report.open(QIODevice::Append | QIODevice::Text);
    // The check runs with or without a report. An excused finding appears only in the report,
    // while an unexcused one is marked "open" there and fails the test. The failure does not stop
    // the loop, so one picture can yield several.
    for (const LayoutFinding& finding : checkLayout(Stage::get().root(), *view)) {
        const QString excuse = excuseFor(finding, featureAndName);
        if (reports)
            report.write(QStringList{featureAndName, nameOf(finding.rule), finding.node, finding.other, finding.detail,
                excuse.isEmpty() ? "open" : excuse}
                             .join(u'\t')
                             .append(u'\n')
                             .toUtf8());
        if (excuse.isEmpty())
            ADD_FAILURE() << "In the picture " << featureAndName << ", " << finding.message();
    }
}

} // namespace velbor
