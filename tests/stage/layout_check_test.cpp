#include "tests/support/layout_check.h"

#include "screens/main/guide/guide_arrow.h"
#include "stage/controls/button.h"
#include "stage/label.h"
#include "stage/shapes.h"
#include "stage/stage_view.h"
#include "tests/support/stage_rig.h"
#include "widgets/buttons.h"
#include "widgets/window.h"

namespace velbor {
namespace {

using Rule = LayoutFinding::Rule;

/// A finding as "rule: node | other", the paths cut short to their last step.
std::vector<QString> findingsOn(StageRig& rig) {
    rig.screenshot();
    std::vector<QString> found;
    for (const LayoutFinding& finding : checkLayout(Stage::get().root(), rig.window()))
        found.push_back(QString{nameOf(finding.rule)} + ": " + finding.node.section(u'/', -1) +
                        (finding.other.isEmpty() ? "" : " | " + finding.other.section(u'/', -1)));
    return found;
}

Label& text(Node& parent, const QString& name, QPointF at, const QString& words = "第一集团军") {
    return parent.add<Label>(name, {.at = at, .text = words, .style = theme::body.sized(20)});
}

TEST(LayoutCheck, ATextOverprintedByAnotherNodeIsFoundButNotOneOverItsOwnBacking) {
    StageRig rig;
    Node& screen = Stage::get().content().add<Node>("screen");
    // Its own backing lies beneath it, and a label on its own button is the button's.
    screen.add<Box>("plate", {.at = {90, 90}, .size = {300, 60}, .fill = 0x3d5566});
    text(screen, "onPlate", {100, 100});
    screen.add<Button>("button", {.at = {100, 200}, .size = {160, 50}, .label = "出发"});
    EXPECT_THAT(findingsOn(rig), IsEmpty());

    // Planted: a second text over the first, and a badge over a caption.
    text(screen, "over", {130, 104}, "第二集团军");
    text(screen, "caption", {400, 100});
    screen.add<Box>("badge", {.at = {420, 98}, .size = {30, 30}, .fill = 0xb5332a});
    // What only touches a text, as an outline would, is no overprint.
    screen.add<Box>("rule", {.at = {90, 125}, .size = {300, 1}, .fill = 0xd4a53c});
    EXPECT_THAT(findingsOn(rig), UnorderedElementsAre("overprinted: onPlate | over", "overprinted: caption | badge"));
}

TEST(LayoutCheck, AScreenInFrontHidesTheMainScreenButAWindowCutShortOrBeneathANoticeIsFound) {
    StageRig rig;
    Node& hud = Stage::get().content().add<Node>("hud");
    text(hud, "cutByScreen", {120, 200});
    text(hud, "clear", {700, 560});
    Node& screen = Stage::get().content().add<Node>("screen");
    Window& frame = screen.add<Window>("frame", {.at = {150, 150}, .size = {400, 300}});
    text(frame, "inFrame", {300, 100});
    // The screen's own dialog over its window is a dialog in front, not an overprint.
    screen.add<Window>("dialog", {.at = {500, 230}, .size = {300, 200}});
    EXPECT_THAT(findingsOn(rig), IsEmpty());

    // Another screen's window over this one cuts its text short; a strip that takes no taps, such as a notice,
    // overprints any text.
    Node& other = Stage::get().content().add<Node>("other");
    other.add<Window>("frame", {.at = {520, 160}, .size = {300, 200}});
    Node& notice = Stage::get().popUps().add<Node>("notice");
    notice.add<Box>("strip", {.at = {600, 555}, .size = {650, 30}, .fill = 0x23201b, .fillAlpha = 0.8});
    // Over the part of a text that a screen hides it overprints nothing.
    notice.add<Box>("overHidden", {.at = {170, 195}, .size = {40, 30}, .fill = 0x23201b});
    EXPECT_THAT(
        findingsOn(rig), UnorderedElementsAre("overprinted: inFrame | background", "overprinted: clear | strip"));

    // Beneath a modal dialog nothing counts.
    Node& dialog = Stage::get().popUps().add<Node>("modal");
    dialog.add<Window>("frame", {.at = {800, 100}, .size = {300, 200}});
    dialog.setModal(true);
    EXPECT_THAT(findingsOn(rig), IsEmpty());
}

TEST(LayoutCheck, AControlOrCloseButtonPartlyOffTheStageIsFound) {
    StageRig rig;
    Node& screen = Stage::get().content().add<Node>("screen");
    screen.add<Window>("frame", {.at = {300, 100}, .size = {600, 400}, .onClose = [] {}});
    // A panel slid wholly out of sight is no finding.
    screen.add<Button>("folded", {.at = {400, -200}, .size = {80, 80}, .onTap = [] {}});
    EXPECT_THAT(findingsOn(rig), IsEmpty());

    screen.add<CloseBtn>("lostClose", {.at = {1230, 20}, .size = {44, 44}});
    screen.add<Button>("halfOut", {.at = {-30, 300}, .size = {80, 60}, .onTap = [] {}});
    EXPECT_THAT(findingsOn(rig), UnorderedElementsAre("off the stage: lostClose", "off the stage: halfOut"));
}

TEST(LayoutCheck, ATapTargetUnderAThumbIsFoundButNotASmallButtonWithRoomAroundIt) {
    StageRig rig;
    Node& screen = Stage::get().content().add<Node>("screen");
    // A button takes taps over a thumb's breadth however small it is drawn, while nothing stands beside it.
    screen.add<Button>("alone", {.at = {100, 100}, .size = {24, 24}, .onTap = [] {}});
    EXPECT_THAT(findingsOn(rig), IsEmpty());

    // Its neighbour cuts that margin short.
    screen.add<Button>("close", {.at = {300, 100}, .size = {24, 24}, .onTap = [] {}});
    screen.add<Button>("neighbour", {.at = {330, 100}, .size = {60, 44}, .onTap = [] {}});
    // A picture that listens for taps has no margin.
    screen.add<Box>("icon", {.at = {500, 100}, .size = {40, 40}, .fill = 0x4b5320}).onTap([] {});
    EXPECT_THAT(findingsOn(rig), UnorderedElementsAre("small tap target: close", "small tap target: icon"));
}

TEST(LayoutCheck, TheGuidesArrowOverAControlIsFoundButNotBesideIt) {
    StageRig rig;
    Node& screen = Stage::get().content().add<Node>("screen");
    Button& target = screen.add<Button>("target", {.at = {500, 300}, .size = {120, 50}, .onTap = [] {}});
    auto& guide = Stage::get().popUps().add<GuideArrow>("guide", {});
    guide.setActive(true);
    guide.setSwinging(false);
    const QRectF arrow = guide.child("jiantou")->areaOnStage();
    // Just above the control, pointing down at it.
    guide.setPos(guide.pos() + QPointF{target.areaOnStage().center().x() - arrow.center().x(),
                                   target.areaOnStage().top() - arrow.bottom() - 2});
    EXPECT_THAT(findingsOn(rig), IsEmpty());

    guide.setPos(guide.pos() + QPointF{0, arrow.height() / 2 + 20});
    EXPECT_THAT(findingsOn(rig), ElementsAre("arrow over a control: jiantou | target"));
}

TEST(LayoutCheck, TheNamedListsExcuseOnlyWhatTheyName) {
    const LayoutFinding underTip{Rule::overprinted, "content/screen/caption", "overlay/tips/textTip/ground"};
    const LayoutFinding underStrip{Rule::overprinted, "content/screen/caption", "content/screen/strip"};
    const LayoutFinding smallRow{Rule::smallTarget, "popUps/noticeLanes/_moveCon0/Con/strip/_richText"};
    const auto left = unexcused({underTip, underStrip, smallRow}, "main/open");
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].message(), underStrip.message());
    EXPECT_TRUE(hasGivenSize("content/dialog/npcTalk/cards/card0/_npcImg"));
    EXPECT_FALSE(hasGivenSize("content/screen/close"));
    EXPECT_EQ(excuseFor(smallRow, "main/open"), "given size: a notice lane is 26 high, and its links lie within it");
}

} // namespace
} // namespace velbor
