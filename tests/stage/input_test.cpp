/*
 * Drives buttons, lists, text fields, labels and drags through simulated fingers, wheel and keys,
 * and checks what the nodes report and where they end up. Each test builds its nodes under a
 * shared screen node, acts through the rig, and lets callbacks write to one log. The log is
 * compared in order and in full, so a callback that fires twice, too early or not at all fails the
 * test just as a wrong one does.
 */
#include "stage/controls/drop_down.h"
#include "stage/controls/scroll_area.h"
#include "stage/controls/text_input.h"
#include "stage/drag_and_drop.h"
#include "stage/label.h"
#include "stage/shapes.h"
#include "stage/stage_view.h"
#include "tests/support/stage_rig.h"

#include <QCoreApplication>
#include <QGraphicsTextItem>
#include <QInputMethodEvent>
#include <QTextDocument>

namespace velbor {
namespace {

// Members are built in the order they stand here, so the rig exists before the initialiser of
// screen asks the Stage for its content.
struct Input : testing::Test {
    StageRig rig{{2400, 1080}};
    Node& screen = Stage::get().content().add<Node>("screen");
    QStringList log;

    Action logs(const QString& line) {
        // The line is captured by copy because callers pass temporaries such as str(row), which
        // are gone by the time the action runs.
        return [this, line] { log << line; };
    }
};

TEST_F(Input, ATapBubblesFromTheTopmostListenerAndSkipsWhatIsOnlyDrawn) {
    screen.onTap(logs("screen"));
    screen.add<Button>("under", {.at = {100, 100}, .onTap = logs("under")});
    auto& over = screen.add<Button>("over", {.at = {100, 100}, .onTap = logs("over")});
    screen.add<Label>("caption", {.at = {100, 100}, .size = {120, 44}, .text = "x"});
    rig.tapAt({150, 120});
    // A disabled button still takes the tap: neither "under" nor "screen" hears the second one.
    // The four entries come from the first tap (over, screen) and the third (under, screen), once
    // hiding has cleared the way.
    over.setEnabled(false);
    rig.tapAt({150, 120});
    over.hide();
    rig.tapAt({150, 120});
    EXPECT_THAT(log, ElementsAre("over", "screen", "under", "screen"));
}

TEST_F(Input, AButtonMayRemoveItsOwnModalWindow) {
    screen.add<Button>("behind", {.at = {600, 300}, .onTap = logs("behind")});
    Node& window = screen.addPopUp<Node>("window");
    window.setModal(true);
    // The handler removes the window that holds the very button being tapped, so the button must
    // outlast its own callback.
    window.add<Button>("close", {.onTap = [&] { window.remove(); }});
    // While the modal window is up, the rig throws instead of tapping what lies behind it. The
    // single "behind" in the log is from the tap after the window has gone.
    EXPECT_THROW(rig.tap("behind"), std::runtime_error);
    rig.tap("window/close");
    rig.tap("behind");
    EXPECT_THAT(log, ElementsAre("behind"));
}

TEST_F(Input, AHeldFingerRollsOverAndFiresNoTap) {
    auto& button = screen.add<Button>("item", {.at = {100, 100}, .onTap = logs("tap")});
    button.onRollOver(logs("over"), logs("out"));
    rig.hold("item");
    rig.release();
    rig.hover("item");
    // Hiding the button under a resting pointer must roll it out, though the pointer has not
    // moved; this gives the last "out".
    button.hide();
    EXPECT_THAT(log, ElementsAre("over", "out", "over", "out"));

    // A mouse that rested there before it pressed rolls over anew when the press is held, as a finger does.
    log.clear();
    button.show();
    rig.hover("item");
    // Ten milliseconds short of a hold, so only the hover has been logged. The wait below
    // completes the hold, which adds "out" and "over", and the release adds the last "out".
    rig.hold("item", PointerInput::holdTime - 10ms);
    EXPECT_THAT(log, ElementsAre("over"));
    rig.wait(10ms);
    rig.release();
    EXPECT_THAT(log, ElementsAre("over", "out", "over", "out"));
}

TEST_F(Input, AListScrollsByFingerWheelAndThumbWithoutTappingItsRows) {
    auto& list = screen.add<ScrollArea>("list", {.at = {100, 100}, .size = {200, 200}});
    for (int row = 0; row < 20; ++row)
        list.append<Button>("row" + str(row), 0, Button::Options{.size = {170, 50}, .onTap = logs(str(row))});
    // Twenty rows of 50 make 1000 in a view of 200, so offsets run from 0 to 800. The finger
    // travels 100 up and the offset follows it; the wheel and the thumb are then pushed past the
    // ends to show that both stop there.
    rig.dragBetween({150, 280}, {150, 180});
    EXPECT_NEAR(list.offset(), 100, 1);
    rig.wheelAt({150, 200}, 5);
    EXPECT_EQ(list.offset(), 0);
    rig.dragBetween({292, 120}, {292, 400});
    EXPECT_EQ(list.offset(), 800);
    // At offset 800 this point would fall on row15 (80 - 100 + 800 = 780, within 750 to 800), but
    // it lies above the list's top edge at 100. A row scrolled out of view must not hear the tap.
    rig.tapAt({150, 80});
    rig.tap("row3");
    EXPECT_THAT(log, ElementsAre("3"));

    list.content.removeChildren();
    rig.settle();
    EXPECT_EQ(list.offset(), 0);
    EXPECT_FALSE(rig.shows("scrollBar"));
}

TEST_F(Input, TheArrowsOfAListStepItAndTheThumbTravelsBetweenThem) {
    auto& list = screen.add<ScrollArea>(
        "list", {.at = {100, 100}, .size = {200, 300}, .thumbWidth = 21, .barReach = 50, .arrowSize = {30, 15}});
    for (int row = 0; row < 20; ++row)
        list.append<Button>("row" + str(row), 0, Button::Options{.size = {140, 50}, .onTap = logs(str(row))});
    rig.settle();
    // The list spans 100 to 300 across and 100 to 400 down. The lower arrow's top is 400 - 15 =
    // 385, and the thumb starts below the upper arrow at 100 + 15 = 115. The thumb is centred on
    // the arrows: 268 + (30 - 21) / 2 = 272.5.
    EXPECT_EQ(rig.get("list/arrowUp").areaOnStage(), QRectF(268, 100, 30, 15));
    EXPECT_EQ(rig.get("list/arrowDown").areaOnStage(), QRectF(268, 385, 30, 15));
    EXPECT_EQ(rig.get("list/thumb").areaOnStage().topLeft(), QPointF(272.5, 115));

    // Each arrow tap moves the list by 40: two down make 80, one up leaves 40.
    rig.tap("list/arrowDown");
    rig.tap("list/arrowDown");
    EXPECT_EQ(list.offset(), 80);
    rig.tap("list/arrowUp");
    EXPECT_EQ(list.offset(), 40);
    list.scrollToEnd();
    EXPECT_EQ(rig.get("list/thumb").areaOnStage().bottom(), 385) << "the thumb stops at the lower arrow";
    // The list is already at its end, 1000 - 300 = 700, so a further step must not move it.
    rig.tap("list/arrowDown");
    EXPECT_EQ(list.offset(), 700);
    EXPECT_THAT(log, IsEmpty());

    // A bar shorter than its list stands from the top, its lower arrow at its own foot.
    auto& shortBar = screen.add<ScrollArea>("shortBar", {.at = {400, 100},
                                                            .size = {200, 300},
                                                            .thumbWidth = 21,
                                                            .barReach = 50,
                                                            .barHeight = 240,
                                                            .arrowSize = {30, 15}});
    shortBar.append<Node>("tall", 0, Node::Options{.size = {100, 900}});
    rig.settle();
    EXPECT_EQ(rig.get("shortBar/scrollBar").areaOnStage(), QRectF(550, 100, 50, 240));
    // The arrow follows the bar's height, not the list's: 100 + 240 - 15 = 325. The thumb must
    // stop at the same line when the list is scrolled to its end.
    EXPECT_EQ(rig.get("shortBar/arrowDown").areaOnStage(), QRectF(568, 325, 30, 15));
    shortBar.scrollToEnd();
    EXPECT_EQ(rig.get("shortBar/thumb").areaOnStage().bottom(), 325);
}

TEST_F(Input, AReadOnlyFieldTakesNoKeysAndScrollsItsLinesFromTheTop) {
    auto& body =
        screen.add<TextInput>("body", {.at = {100, 100}, .size = {300, 120}, .multiline = true, .lineHeight = 30});
    body.setText("1\n2\n3\n4\n5\n6\n7\n8");
    body.setReadOnly(theme::onPaper);
    EXPECT_TRUE(body.isReadOnly());
    rig.type("body", "changed");
    EXPECT_EQ(body.text(), "1\n2\n3\n4\n5\n6\n7\n8");
    EXPECT_FALSE(Stage::get().isTyping());
    EXPECT_FALSE(rig.shows("body/skin"));

    // Eight lines 30 apart in a window of 112: the first shows at the top, and a drag brings up the rest.
    const auto lineTop = [&] {
        for (const QGraphicsItem* item : rig.get("body/window").childItems())
            if (item->type() == QGraphicsTextItem::Type)
                return item->y();
        // Reached when no text item is found. Text at rest or scrolled stands at 0 or above it, so
        // 1 fails each of the checks below.
        return 1.0;
    };
    EXPECT_EQ(lineTop(), 0);
    // The drag is 90 long, and the check asks for a little over 80 to leave some slack. Eight
    // lines make 240 in a window of 112, so there is room for about 128.
    rig.dragBetween({200, 200}, {200, 110});
    EXPECT_LT(lineTop(), -80);
    rig.wheelAt({200, 150}, 10);
    EXPECT_EQ(lineTop(), 0);
    rig.dragBetween({200, 110}, {200, 1000});
    EXPECT_EQ(lineTop(), 0) << "it scrolls no further than its first line";
}

TEST_F(Input, ADropCarriesItsPayloadToTheTarget) {
    auto& source = screen.add<Box>("source", {.at = {100, 100}, .size = {50, 50}});
    makeDraggable(source, [&] {
        return Drag{
            .payload = 7, .picture = std::make_unique<Label>(), .onEnd = [&](bool taken) { log << str(taken + 0); }};
    });
    screen.add<Box>("target", {.at = {400, 100}, .size = {50, 50}}).on(Event::drop, [&](const Event& event) {
        log << event.param.toString();
        event.stop();
    });
    rig.drag("source", "target");
    // This drag ends where no target lies, so it logs only the "0" of an untaken drop. In the
    // first, the target's "7" comes before the source's "1".
    rig.dragBetween({120, 120}, {700, 500});
    EXPECT_THAT(log, ElementsAre("7", "1", "0"));
    EXPECT_FALSE(rig.find("dragged"));
}

TEST_F(Input, ADragThatIsCutShortDropsNothingAndLeavesNothingLit) {
    auto& source = screen.add<Box>("source", {.at = {100, 100}, .size = {50, 50}});
    makeDraggable(source, [] { return Drag{}; });
    makeDropTarget(screen.add<Box>("target", {.at = {400, 100}, .size = {50, 50}}),
        {.onDrop = [&](const Value&) { log << "drop"; }, .onExit = logs("exit")});
    const auto dragOverTarget = [&] {
        rig.pressAt({120, 120});
        rig.moveTo({420, 120});
    };
    dragOverTarget();
    // A second press while the drag is still on has to end it: the target is left once, and the
    // release that follows drops nothing.
    rig.pressAt({420, 120}); // The release never came.
    EXPECT_FALSE(rig.find("dragged"));
    rig.release();

    dragOverTarget();
    // The source goes while its drag is over the target. That too must fire onExit, and the
    // release must not drop.
    source.remove();
    rig.release();
    EXPECT_THAT(log, ElementsAre("exit", "exit"));
}

TEST_F(Input, ATapOnAGlidingListOnlyStopsIt) {
    auto& list = screen.add<ScrollArea>("list", {.at = {100, 100}, .size = {200, 200}});
    // One row far taller than the view, so wherever the list stops, both taps land on it and only
    // the glide can keep the first from counting.
    list.append<Button>("row", 0, Button::Options{.size = {170, 2000}, .onTap = logs("row")});
    rig.pressAt({150, 280});
    rig.moveTo({150, 250});
    rig.release();
    rig.wait(50ms);
    rig.tapAt({150, 200});
    const double stoppedAt = list.offset();
    EXPECT_THAT(log, IsEmpty());
    // A second is ample for a glide to show: an unchanged offset means that the tap ended it and
    // did not merely pause it.
    rig.wait(1s);
    EXPECT_EQ(list.offset(), stoppedAt);
    rig.tapAt({150, 200});
    EXPECT_THAT(log, ElementsAre("row"));
}

TEST_F(Input, ASmallButtonReachesBeyondItselfButNotOverItsNeighbour) {
    screen.add<Button>("left", {.at = {100, 100}, .size = {24, 24}, .onTap = logs("left")});
    screen.add<Button>("right", {.at = {124, 100}, .size = {24, 24}, .onTap = logs("right")});
    // The buttons meet at x = 124. 120 lies inside "left", though within reach of "right"; 154 is
    // 6 past the right edge at 148, where only the margin can catch it.
    rig.tapAt({120, 112});
    rig.tapAt({154, 112});
    EXPECT_THAT(log, ElementsAre("left", "right"));
}

TEST_F(Input, ANodeUnderThePointerIsRemovedOnceAndOpensNothingAfterwards) {
    auto& menu = screen.add<Box>("menu", {.at = {100, 100}, .size = {50, 50}});
    menu.onRollOver({}, [&] { menu.remove(); });
    rig.hover("menu");
    // The roll-out handler calls remove() as well, so removing the menu under the pointer may
    // enter remove() a second time. The pop-up added afterwards must not appear either.
    menu.remove();
    menu.addPopUp<Node>("late");
    rig.settle();
    EXPECT_FALSE(rig.find("menu") || rig.find("late"));
}

TEST_F(Input, AModalWindowBorrowsTheKeyboardFromAFieldBeneathIt) {
    screen.add<TextInput>("name", {.at = {100, 100}, .onEnter = logs("enter")});
    rig.tap("name");
    Node& window = screen.addPopUp<Node>("window");
    window.setModal(true);
    rig.settle();
    rig.pressKey(Qt::Key_Return, "\r");
    EXPECT_THAT(log, IsEmpty());

    // The field beneath gets the keyboard back as soon as the window hides, without another tap.
    window.hide();
    EXPECT_TRUE(rig.get<TextInput>("name").hasKeyboard());

    window.add<TextInput>("own", {.at = {100, 200}});
    window.show();
    rig.get<TextInput>("own").takeKeyboard();
    rig.settle();
    EXPECT_TRUE(rig.get<TextInput>("own").hasKeyboard());
}

TEST_F(Input, DeletingThroughTheInputMethodIsAChange) {
    auto& count = screen.add<TextInput>("count", {.at = {100, 100}, .text = "12", .onChange = logs("changed")});
    count.takeKeyboard();
    QInputMethodEvent backspace;
    // An empty commit string that replaces one character, starting one before the cursor: this is
    // how an input method deletes. With the cursor at the end, "12" becomes "1".
    backspace.setCommitString({}, -1, 1);
    QCoreApplication::sendEvent(&rig.window(), &backspace);
    EXPECT_EQ(count.text(), "1");
    EXPECT_THAT(log, ElementsAre("changed"));
}

TEST_F(Input, AnEndlessMarkupIsCutAndStillShown) {
    auto& label = screen.add<Label>("line", {.at = {100, 100}, .size = {200, 30}});
    label.setMarkup(QString(9000, u'x'));
    EXPECT_LT(label.text().size(), 9000);
    EXPECT_FALSE(label.textSize().isEmpty());
}

TEST_F(Input, TypingIsFilteredAndLimitedAndCodesBecomePictures) {
    auto& digits =
        screen.add<TextInput>("digits", {.at = {100, 100}, .maxChars = 3, .allowed = "0-9", .onEnter = logs("enter")});
    // The "a" is not allowed, which leaves "12"; the 3 fills the limit of three and the 4 is
    // refused. Return still gets through and fires onEnter.
    rig.type("digits", "1a2");
    rig.pressKey(Qt::Key_3, "3");
    rig.pressKey(Qt::Key_4, "4");
    rig.pressKey(Qt::Key_Return, "\r");
    EXPECT_EQ(digits.text(), "123");
    EXPECT_THAT(log, ElementsAre("enter"));

    auto& line = screen.add<TextInput>("line", {.at = {100, 200}});
    line.setShortcuts({{"#01", "images/icons/gold"}});
    rig.type("line", "你好#01<b>");
    // The code "#01" becomes one U+FFFC in the text, with its picture's path in the list beside
    // it, while "<b>" stays as typed letters. Setting this content must give the same content
    // back.
    const TextInput::Content typed{"你好\uFFFC<b>", {"images/icons/gold"}};
    EXPECT_EQ(line.content(), typed);
    line.setContent(typed);
    EXPECT_EQ(line.content(), typed);
    rig.tapAt({900, 500});
    EXPECT_FALSE(Stage::get().isTyping());

    screen.add<TextInput>("secret", {.at = {100, 300}, .password = true});
    rig.type("secret", "aab1");
    EXPECT_EQ(rig.textOf("secret"), "aab1");
}

/// How high the lines of a field's text stand, all told.
double writtenHeight(const QGraphicsItem& field) {
    for (const QGraphicsItem* child : field.childItems()) {
        if (const auto* editor = dynamic_cast<const QGraphicsTextItem*>(child))
            return editor->document()->size().height();
        // A height of 0 means that this branch holds no text item, so the search goes on with the
        // next child.
        if (const double found = writtenHeight(*child); found > 0)
            return found;
    }
    return 0;
}

TEST_F(Input, LinesStandTheirGivenHeightApartInALabelAndAField) {
    // Plain and marked, broken by hand and wrapped, in letters smaller and larger than the lines.
    auto& plain = screen.add<Label>("plain", {.at = {100, 100}, .text = "一\n二\n三", .lineHeight = 18});
    // Four letters of 22 fit in a width of 90, so ten wrap into three lines.
    auto& wrapped = screen.add<Label>("wrapped",
        {.at = {300, 100}, .size = {90, 0}, .style = theme::body.sized(22), .wrap = true, .lineHeight = 35.2});
    wrapped.setMarkup(Markup{"一二三四五六七八九十"});
    EXPECT_EQ(plain.textSize().height(), 3 * 18);
    // Character 1 is the line break, so 0 and 2 are the first letters of neighbouring lines.
    EXPECT_DOUBLE_EQ(plain.characterCentre(2).y() - plain.characterCentre(0).y(), 18);
    EXPECT_NEAR(wrapped.textSize().height(), 3 * 35.2, 0.1) << "in 64ths of a pixel";
    EXPECT_FALSE(rig.screenshot().isNull());

    // Lines set, and lines typed after them.
    auto& field =
        screen.add<TextInput>("field", {.at = {100, 300}, .size = {300, 200}, .multiline = true, .lineHeight = 30});
    field.setText("一\n二");
    EXPECT_DOUBLE_EQ(writtenHeight(field), 2 + 2 * 30) << "with a margin of 1 about the text";
    rig.tap("field");
    // Return and a 3 add exactly one line wherever the cursor stands, so the height grows from 62
    // to 92.
    rig.pressKey(Qt::Key_Return, "\r");
    rig.pressKey(Qt::Key_3, "3");
    EXPECT_DOUBLE_EQ(writtenHeight(field), 2 + 3 * 30);
}

TEST_F(Input, ALinkReportsItsEventAndADropDownItsChoice) {
    auto& label = screen.add<Label>("talk", {.at = {100, 100}, .size = {120, 0}, .wrap = true});
    label.setMarkup("请你马上动身前往" + Markup{"酒馆"}.linked("2,2"));
    label.onLink([&](const QString& event) { log << event; });
    rig.tapLink("talk", "酒馆");
    screen.add<DropDown>(
        "choice", {.at = {100, 590}, .items = {"甲", "乙"}, .onSelect = [&](int index) { log << str(index); }});
    rig.tap("choice");
    // The entry is named by its text in quotes; onSelect reports its index counted from 0, hence
    // "1" for the second item.
    rig.tap("dropDownList/'乙'");
    EXPECT_THAT(log, ElementsAre("2,2", "1"));
    EXPECT_EQ(rig.textOf("choice"), "乙");
}

} // namespace
} // namespace velbor
