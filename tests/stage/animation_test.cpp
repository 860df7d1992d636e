#include "stage/clip.h"
#include "stage/tween.h"
#include "tests/support/clean_start.h"
#include "tests/support/stage_rig.h"

namespace velbor {
namespace {

ClipClass soldier() {
    return ClipFile::parse(R"({
        "parts": {"body": "<rect x='-10' y='-20' width='20' height='20' fill='#ff0000'/>"},
        "clips": {
            "flag": {"layers": [{"part": "body", "keys": [{"frame": 1}]}]},
            "soldier": {"frames": 20, "labels": {"stand": 1, "fire": 11},
                "actions": {
                    "10": [{"play": "stand", "unless": "held"}, {"send": "idle", "to": "self", "if": "held"}],
                    "20": [{"play": "stand"}, {"send": "fired"}]},
                "layers": [
                    {"part": "body", "keys": [{"frame": 1}, {"frame": 11, "tween": true}, {"frame": 19, "x": 80}]},
                    {"name": "banner", "clip": "flag", "keys": [{"frame": 11, "y": -50}]}]}}})")
        ->findClass("soldier");
}

TEST(Clip, FrameActionsLoopJumpAndReportToTheHolder) {
    Node holder;
    auto& clip = holder.add<Clip>("clip", soldier());
    QStringList log;
    holder.on("fired", [&](const Event&) { log << clip.currentLabel(); });
    clip.on("idle", [&](const Event&) { clip.stop(); });

    Clock::get().advanceFrames(100);
    EXPECT_EQ(clip.currentLabel(), "stand");
    EXPECT_FALSE(clip.child("banner")->isVisible());
    EXPECT_FALSE(clip.gotoAndPlay("fly"));
    clip.gotoAndPlay("fire");
    EXPECT_TRUE(clip.child("banner")->isVisible());
    Clock::get().advanceFrames(9);
    EXPECT_THAT(log, ElementsAre("stand"));

    clip.setClipFlag("held", true);
    Clock::get().advanceFrames(30);
    EXPECT_EQ(clip.currentFrame(), 10);
    EXPECT_FALSE(Clock::get().nextDue());
}

TEST(Clip, KeepsItsTimeAndActionsUnseenAndIsDrawnWhenItShowsOrStops) {
    const ClipClass marcher = ClipFile::parse(R"({
        "parts": {"body": "<rect x='0' y='0' width='10' height='10' fill='#ff0000'/>"},
        "clips": {"marcher": {"frames": 10, "actions": {"6": [{"send": "halfway"}]},
            "layers": [{"part": "body", "keys": [{"frame": 1, "tween": true}, {"frame": 10, "x": 90}]}]}}})")
                                  ->findClass("marcher");
    Node covered;
    Node seen;
    auto& clip = covered.add<Clip>("clip", marcher);
    auto& twin = seen.add<Clip>("twin", marcher);
    covered.setOpacity(0);
    const QRectF start = clip.area();

    Clock::get().advanceFrames(3);
    EXPECT_EQ(clip.currentFrame(), twin.currentFrame());
    EXPECT_EQ(clip.area(), start) << "no one can see it, so nothing is drawn";
    covered.setOpacity(1);
    Clock::get().advanceFrames(1);
    EXPECT_EQ(clip.area(), twin.area());

    // One that stops while unseen shows the frame on which it stopped.
    covered.setOpacity(0);
    clip.gotoAndPlay(1);
    twin.gotoAndPlay(1);
    int halts = 0;
    for (Clip* each : {&clip, &twin})
        each->parentNode()->on("halfway", [each, &halts](const Event&) {
            each->stop();
            ++halts;
        });
    Clock::get().advanceFrames(8);
    EXPECT_EQ(halts, 2);
    EXPECT_EQ(clip.currentFrame(), 6);
    EXPECT_EQ(clip.area(), twin.area());
    EXPECT_NE(clip.area(), start);
}

TEST(Clip, UnderACoverSleepsYetActsOnTheFramesThatATwinInViewDoes) {
    StageRig rig;
    Node& beneath = Stage::get().content().add<Node>("beneath");
    Stage::get().content().add<Node>("cover").setCoversStage(true);
    Node& above = Stage::get().content().add<Node>("above");
    Clock::get().advanceFrames(1);
    auto& clip = beneath.add<Clip>("clip", soldier());
    auto& twin = above.add<Clip>("twin", soldier());
    std::map<const Clip*, std::vector<std::pair<std::int64_t, int>>> heard;
    for (Clip* each : {&clip, &twin}) {
        each->parentNode()->on("fired", [each, &heard](const Event&) {
            heard[each].emplace_back(Clock::get().frameCount(), each->currentFrame());
        });
        each->on("idle", [each](const Event&) { each->stop(); });
    }
    for (int frames : {7, 40, 3, 55}) {
        Clock::get().advanceFrames(frames);
        EXPECT_EQ(clip.currentFrame(), twin.currentFrame());
        EXPECT_EQ(clip.currentLabel(), twin.currentLabel());
        for (Clip* each : {&clip, &twin})
            each->gotoAndPlay("fire");
    }
    EXPECT_EQ(heard[&clip].size(), 2U);
    EXPECT_EQ(heard[&clip], heard[&twin]);

    // Alone, it lets the clock sleep until its next actions.
    twin.stop();
    Clock::get().advanceFrames(2);
    const auto due = Clock::get().nextDue();
    ASSERT_TRUE(due);
    EXPECT_GT(*due, Clock::timeOfFrame(Clock::get().frameCount() + 1));

    // Held, it stops on frame 10 as the twin did, and once shown it is posed where it has come to.
    twin.gotoAndPlay(1);
    Clock::get().advanceFrames(3);
    for (Clip* each : {&clip, &twin})
        each->setClipFlag("held", true);
    Clock::get().advanceFrames(30);
    EXPECT_FALSE(clip.isPlaying());
    EXPECT_EQ(clip.currentFrame(), 10);
    clip.gotoAndPlay(4);
    twin.gotoAndPlay(4);
    Clock::get().advanceFrames(3);
    rig.get("cover").remove();
    Clock::get().advanceFrames(1);
    EXPECT_EQ(clip.currentFrame(), twin.currentFrame());
    EXPECT_EQ(clip.area(), twin.area());
}

TEST(Clip, UnderACoverItFollowsItsJumpsAndFlagsByItselfAndWakesOnlyToSendAnEvent) {
    // It marches 1 to 5, turns on 6 to 9 to 11, and goes back by 12 to 3, which sets the flag that turns it on 6;
    // held, it leaves the loop on 11 and reports on 14.
    const ClipClass drill = ClipFile::parse(R"({
        "parts": {"body": "<rect width='10' height='10' fill='#00ff00'/>"},
        "clips": {"drill": {"frames": 16, "labels": {"march": 1, "turn": 9},
            "actions": {
                "3": [{"set": "left", "value": true}], "6": [{"play": "turn", "if": "left"}], "8": [{"play": 1}],
                "9": [{"set": "left", "value": false}], "11": [{"play": 13, "if": "held"}], "12": [{"play": 3}],
                "14": [{"send": "done"}], "16": [{"play": "march"}]},
            "layers": [{"part": "body", "keys": [{"frame": 1, "tween": true}, {"frame": 16, "x": 150}]}]}}})")
                                ->findClass("drill");
    StageRig rig;
    Node& beneath = Stage::get().content().add<Node>("beneath");
    Stage::get().content().add<Node>("cover").setCoversStage(true);
    Node& above = Stage::get().content().add<Node>("above");
    Clock::get().advanceFrames(1);
    auto& clip = beneath.add<Clip>("clip", drill);
    auto& twin = above.add<Clip>("twin", drill);
    std::map<const Clip*, std::vector<std::int64_t>> heard;
    for (Clip* each : {&clip, &twin})
        each->parentNode()->on(
            "done", [each, &heard](const Event&) { heard[each].push_back(Clock::get().frameCount()); });
    const auto inStep = [&] {
        EXPECT_EQ(clip.currentFrame(), twin.currentFrame());
        EXPECT_EQ(clip.clipFlag("left"), twin.clipFlag("left"));
    };
    for (int frames : {2, 1, 4, 9, 26, 1, 57})
        Clock::get().advanceFrames(frames), inStep();

    // Alone, it lets the clock sleep: nothing it does reaches beyond it.
    twin.stop();
    const std::int64_t wakeUps = Clock::get().wakeUps();
    Clock::get().advanceFrames(200);
    EXPECT_FALSE(Clock::get().nextDue());
    EXPECT_EQ(Clock::get().wakeUps(), wakeUps);

    // A flag set from outside sends it out of the loop, to report on the same frame as its twin.
    for (Clip* each : {&clip, &twin}) {
        each->gotoAndPlay(2);
        each->setClipFlag("held", true);
    }
    for (int frames : {3, 11, 30})
        Clock::get().advanceFrames(frames), inStep();
    EXPECT_EQ(heard[&clip].size(), 4U);
    EXPECT_EQ(heard[&clip], heard[&twin]);
    rig.get("cover").remove();
    Clock::get().advanceFrames(1);
    EXPECT_EQ(clip.area(), twin.area());
}

TEST(Clip, ASleepingClipThatIsGivenNoClassStandsStill) {
    StageRig rig;
    Node& beneath = Stage::get().content().add<Node>("beneath");
    Stage::get().content().add<Node>("cover").setCoversStage(true);
    Clock::get().advanceFrames(1);
    auto& clip = beneath.add<Clip>("clip", soldier());
    Clock::get().advanceFrames(5);
    clip.setClass({});
    EXPECT_FALSE(clip.isPlaying());
    EXPECT_EQ(clip.currentFrame(), 1);
    Clock::get().advanceFrames(5);
    EXPECT_EQ(clip.currentFrame(), 1);
}

TEST(Clip, IsDrawnTweenedMirroredAndShadedAtTheWindowsScale) {
    StageRig rig{{2500, 1300}};
    auto& clip = Stage::get().content().add<Clip>("clip", {.at = {200, 200}, .of = soldier()});
    clip.gotoAndStop(15);
    EXPECT_EQ(rig.screenshot().pixel(2 * 240, 2 * 190), 0xFFFF0000);
    clip.setMirrored(true);
    clip.setEffects({.brightness = 0.5});
    const QImage image = rig.screenshot();
    EXPECT_EQ(image.pixel(2 * 240, 2 * 190), 0xFF000000);
    EXPECT_EQ(image.pixel(2 * 160, 2 * 190), 0xFF7F0000);
}

TEST(Clip, ReadsAllItsDrawingsAtOnceWhenPrepared) {
    allowContentFaults();
    const ClipClass kind = ClipFile::parse(R"({
        "parts": {"body": "<rect width='20' height='20'/>"},
        "clips": {
            "flag": {"layers": [{"part": "pennant", "keys": [{"frame": 1}]}]},
            "soldier": {"frames": 20, "layers": [
                {"part": "body", "keys": [{"frame": 1}, {"frame": 11, "part": "smoke"}]},
                {"name": "banner", "clip": "flag", "keys": [{"frame": 11}]}]}}})")
                               ->findClass("soldier");
    const auto faults = [] {
        return std::ranges::count_if(tracedLines(), [](const QString& line) { return line.contains("part"); });
    };
    kind.prepare();
    EXPECT_THAT(tracedLines(), AllOf(Contains(HasText("smoke")), Contains(HasText("pennant"))))
        << "the frames that show them have not been reached";
    const auto once = faults();
    kind.prepare();
    Node holder;
    holder.add<Clip>("clip", kind).gotoAndStop(11);
    EXPECT_EQ(faults(), once);
}

TEST(Tween, EndsExactlyOnItsTargetUnlessReplacedOrRemoved) {
    Node holder;
    Node& node = holder.add<Node>("node");
    QStringList log;
    tween(node, {.duration = 1s, .x = 500, .onComplete = [&] { log << "first"; }});
    Clock::get().advance(500ms);
    tween(node, {.duration = 1s, .x = -217, .easing = QEasingCurve::OutExpo, .onComplete = [&] { log << "second"; }});
    Clock::get().advance(2s);
    EXPECT_EQ(node.x(), -217);
    tween(node, {.alpha = 0, .onComplete = [&] { log << "third"; }});
    node.remove();
    Clock::get().advance(1s);
    EXPECT_THAT(log, ElementsAre("second"));
    EXPECT_FALSE(Clock::get().nextDue());
}

} // namespace
} // namespace velbor
