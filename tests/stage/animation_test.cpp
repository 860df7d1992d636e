/*
 * Checks how clips and tweens move with the clock, above all when nobody can see them. Most tests
 * put a subject under a cover, or in something hidden, beside a twin in view, advance the clock
 * and compare the two. The subject must reach the same frames, events and endings as the twin
 * while costing the clock as little as possible, and must be posed correctly once it shows. The
 * clock moves only when a test advances it, so frame counts can be compared exactly.
 */
#include "core/text.h"
#include "stage/clip.h"
#include "stage/tween.h"
#include "tests/support/clean_start.h"
#include "tests/support/stage_rig.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <random>

namespace velbor {
namespace {

// Stand is a loop of frames 1 to 10, left standing on 10 when "held" is set. Fire runs from 11 to
// 20, goes back to stand and then tells the holder "fired". From 11 to 19 the body moves 80 to the
// right, 10 a frame, and the banner has its first key on 11.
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

/// For each clip, the clock's frame and its own at each "fired" that its holder hears.
using Heard = std::map<const Clip*, std::vector<std::pair<std::int64_t, int>>>;

// The event goes to the clip's holder, so the clips passed in need holders of their own, or each
// would record the other's events. The handlers keep a reference to heard, which must outlive
// them.
void hearFired(std::initializer_list<Clip*> clips, Heard& heard) {
    for (Clip* each : clips)
        each->parentNode()->on("fired", [each, &heard](const Event&) {
            heard[each].emplace_back(Clock::get().frameCount(), each->currentFrame());
        });
}

/// Once its twin in view stops, a sleeping clip alone lets the clock sleep until its next actions.
void expectTheClockToSleepOnceTheTwinStops(Clip& twin) {
    twin.stop();
    // Gives the stopped twin time to drop out of the per-frame work before the clock is asked.
    Clock::get().advanceFrames(2);
    const auto due = Clock::get().nextDue();
    ASSERT_TRUE(due);
    // Due later than the very next frame means that nothing is being stepped frame by frame.
    EXPECT_GT(*due, Clock::timeOfFrame(Clock::get().frameCount() + 1));
}

TEST(Clip, FrameActionsLoopJumpAndReportToTheHolder) {
    Node holder;
    auto& clip = holder.add<Clip>("clip", soldier());
    QStringList log;
    holder.on("fired", [&](const Event&) { log << clip.currentLabel(); });
    clip.on("idle", [&](const Event&) { clip.stop(); });

    // Frame 10 keeps sending it back to 1, so however long it runs it never reaches fire or shows
    // the banner.
    Clock::get().advanceFrames(100);
    EXPECT_EQ(clip.currentLabel(), "stand");
    EXPECT_FALSE(clip.child("banner")->isVisible());
    // An unknown label is refused, and the clip goes on as it was.
    EXPECT_FALSE(clip.gotoAndPlay("fly"));
    clip.gotoAndPlay("fire");
    EXPECT_TRUE(clip.child("banner")->isVisible());
    // From 11, nine frames lead to 20. Its play comes before its send, so the holder already reads
    // "stand" when it hears "fired".
    Clock::get().advanceFrames(9);
    EXPECT_THAT(log, ElementsAre("stand"));

    clip.setClipFlag("held", true);
    Clock::get().advanceFrames(30);
    // Frame 10 now sends "idle" instead of looping, and the handler above stops the clip there,
    // which leaves the clock with nothing due.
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
    // Fully transparent is one of the ways to be out of sight; the clip keeps its time but not its
    // pose.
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
    // Eight frames would carry them from 1 to 9, so ending on 6 shows that the handler stopped
    // both on the frame of the event.
    Clock::get().advanceFrames(8);
    EXPECT_EQ(halts, 2);
    EXPECT_EQ(clip.currentFrame(), 6);
    // The stop must pose the clip even though it is still unseen, or it would keep the drawing
    // from before.
    EXPECT_EQ(clip.area(), twin.area());
    EXPECT_NE(clip.area(), start);
}

TEST(Clip, UnderACoverSleepsYetActsOnTheFramesThatATwinInViewDoes) {
    StageRig rig;
    // The order matters: the cover hides what was added before it and leaves what comes after in
    // view.
    Node& beneath = Stage::get().content().add<Node>("beneath");
    Stage::get().content().add<Node>("cover").setCoversStage(true);
    Node& above = Stage::get().content().add<Node>("above");
    // Lets the cover take effect before there are clips, so that the covered one is out of sight
    // from its start.
    Clock::get().advanceFrames(1);
    auto& clip = beneath.add<Clip>("clip", soldier());
    auto& twin = above.add<Clip>("twin", soldier());
    Heard heard;
    hearFired({&clip, &twin}, heard);
    for (Clip* each : {&clip, &twin})
        each->on("idle", [each](const Event&) { each->stop(); });
    // Each leg after the first begins on frame 11, nine frames from "fired". So 40 and 55 hear it
    // and 3 does not, while the first 7 pass in the stand loop: two in all.
    for (int frames : {7, 40, 3, 55}) {
        Clock::get().advanceFrames(frames);
        EXPECT_EQ(clip.currentFrame(), twin.currentFrame());
        EXPECT_EQ(clip.currentLabel(), twin.currentLabel());
        for (Clip* each : {&clip, &twin})
            each->gotoAndPlay("fire");
    }
    EXPECT_EQ(heard[&clip].size(), 2U);
    EXPECT_EQ(heard[&clip], heard[&twin]);

    expectTheClockToSleepOnceTheTwinStops(twin);

    // Held, it stops on frame 10 as the twin did, and once shown it is posed where it has come to.
    twin.gotoAndPlay(1);
    Clock::get().advanceFrames(3);
    // The covered clip is still in its fire run here and the twin is in stand, so they reach frame
    // 10 by different ways.
    for (Clip* each : {&clip, &twin})
        each->setClipFlag("held", true);
    Clock::get().advanceFrames(30);
    EXPECT_FALSE(clip.isPlaying());
    EXPECT_EQ(clip.currentFrame(), 10);
    // "held" is still set, so the legs are kept short: three frames lead to 7, and one more after
    // the cover goes, before frame 10 could stop them.
    clip.gotoAndPlay(4);
    twin.gotoAndPlay(4);
    Clock::get().advanceFrames(3);
    rig.get("cover").remove();
    Clock::get().advanceFrames(1);
    EXPECT_EQ(clip.currentFrame(), twin.currentFrame());
    EXPECT_EQ(clip.area(), twin.area());
}

TEST(Clip, UnderACoverItReadsNoNewDrawingUntilItShowsAndIsThenPosedAsATwinInView) {
    // A figure of the base's crowd that sets off under a fight: its walk's drawing is read only as it shows.
    const auto walkerFile = [] {
        // Parsed anew at each call, because drawings are counted per file and the two clips must
        // not share a count.
        return ClipFile::parse(R"({
            "parts": {"stand": "<rect width='10' height='20' fill='#ff0000'/>",
                "walk": "<rect x='-30' width='60' height='10' fill='#00ff00'/>"},
            "clips": {"walker": {"frames": 20, "labels": {"stand": 1, "walk": 11},
                "layers": [{"part": "stand", "keys": [{"frame": 1}]}, {"part": "walk", "keys": [{"frame": 11}]}]}}})");
    };
    StageRig rig;
    const auto coveredFile = walkerFile();
    const auto seenFile = walkerFile();
    auto& clip = Stage::get().content().add<Node>("beneath").add<Clip>("clip", coveredFile->findClass("walker"));
    // A plain node for now, so both clips are seen and read their first drawing; it starts to
    // cover later.
    Stage::get().content().add<Node>("cover");
    auto& twin = Stage::get().content().add<Node>("above").add<Clip>("twin", seenFile->findClass("walker"));
    for (Clip* each : {&clip, &twin})
        each->gotoAndStop("stand");
    rig.frame();
    const QRectF standing = clip.area();
    EXPECT_EQ(coveredFile->drawingsRead(), 1);

    rig.get("cover").setCoversStage(true);
    rig.frame();
    for (Clip* each : {&clip, &twin})
        each->gotoAndStop("walk");
    rig.frame();
    EXPECT_EQ(seenFile->drawingsRead(), 2);
    // The clip already stands at "walk" by its label, but the drawing for it stays unread while it
    // is covered.
    EXPECT_EQ(coveredFile->drawingsRead(), 1) << "nothing of it is painted beneath the cover";
    EXPECT_NE(twin.area(), standing);

    rig.get("cover").remove();
    rig.frame();
    EXPECT_EQ(coveredFile->drawingsRead(), 2);
    // The walk is 60 wide against 10 for the stand, so equal areas mean that the new drawing is
    // really in use.
    EXPECT_EQ(clip.area(), twin.area());
    EXPECT_EQ(clip.currentLabel(), "walk");
}

TEST(Clip, OnAClosedScreenSleepsYetActsWithATwinInViewAndShowsWhereItHasComeToWhenItOpens) {
    StageRig rig;
    // A screen that closes is only hidden; a clip deep within it is not visible either.
    Node& screen = Stage::get().content().add<Node>("screen");
    Node& panel = screen.add<Node>("panel");
    Node& shown = Stage::get().content().add<Node>("shown");
    auto& clip = panel.add<Clip>("clip", soldier());
    auto& twin = shown.add<Clip>("twin", soldier());
    std::map<const Clip*, std::vector<std::int64_t>> heard;
    for (Clip* each : {&clip, &twin})
        each->parentNode()->on(
            "fired", [each, &heard](const Event&) { heard[each].push_back(Clock::get().frameCount()); });
    // Both run in view first, so the clip falls asleep in mid-course and not at its beginning.
    Clock::get().advanceFrames(4);
    screen.hide();
    // From frame 11 it takes nine frames to "fired": the legs of 13 and 40 hear it, those of 1 and
    // 2 do not.
    for (int frames : {1, 13, 40, 2}) {
        Clock::get().advanceFrames(frames);
        EXPECT_EQ(clip.currentFrame(), twin.currentFrame());
        EXPECT_TRUE(clip.isPlaying());
        for (Clip* each : {&clip, &twin})
            each->gotoAndPlay("fire");
    }
    EXPECT_EQ(heard[&clip].size(), 2U);
    EXPECT_EQ(heard[&clip], heard[&twin]);

    // Alone, it lets the clock sleep: no frame of the closed screen is stepped.
    twin.stop();
    // Long enough to take the clip past "fired" and into the stand loop, which sends nothing. From
    // there the clock has no reason to wake.
    Clock::get().advanceFrames(12);
    EXPECT_EQ(Clock::get().frameHandlers(), 0U);
    const std::int64_t wakeUps = Clock::get().wakeUps();
    Clock::get().advanceFrames(200);
    EXPECT_EQ(Clock::get().wakeUps(), wakeUps);

    // Opened again, it is posed where it has come to at once, and ticks on.
    twin.gotoAndPlay(clip.currentFrame());
    Clock::get().advanceFrames(5);
    screen.show();
    // No frame passes between show() and this check, so opening the screen must itself pose the
    // clip.
    EXPECT_EQ(clip.currentFrame(), twin.currentFrame());
    EXPECT_EQ(clip.area(), twin.area());
    Clock::get().advanceFrames(3);
    EXPECT_EQ(clip.currentFrame(), twin.currentFrame());
    EXPECT_EQ(clip.area(), twin.area());
    // Both clips are stepped on every frame again.
    EXPECT_GE(Clock::get().frameHandlers(), 2U);
}

TEST(Clip, PutAwayItSleepsYetActsOnTheFramesThatATwinInViewDoesAndShowsWhereItHasComeTo) {
    // As in a closed screen, or a bubble put away: the clip shows again with its holder.
    StageRig rig;
    Node& closed = Stage::get().content().add<Node>("closed");
    Node& open = Stage::get().content().add<Node>("open");
    // Within a panel of the screen that closes, as a screen's figures lie.
    auto& clip = closed.add<Node>("panel").add<Clip>("clip", soldier());
    auto& twin = open.add<Clip>("twin", soldier());
    Heard heard;
    hearFired({&clip, &twin}, heard);
    Clock::get().advanceFrames(2);
    // Hides the outer node, two levels above the clip, so being out of sight has to be noticed
    // through the panel.
    closed.setVisible(false);
    Clock::get().advanceFrames(1);
    // The last, ten minutes put away, as a closed screen is: it comes to the twin's frame, not one off.
    for (int frames : {7, 40, 3, 55, 36'001}) {
        // Taken anew for each leg, since the area must not change while the clock runs, however
        // far the frame moves.
        const QRectF putAway = clip.area();
        Clock::get().advanceFrames(frames);
        EXPECT_EQ(clip.currentFrame(), twin.currentFrame());
        EXPECT_EQ(clip.area(), putAway) << "nothing is drawn for what no one can see";
        for (Clip* each : {&clip, &twin})
            each->gotoAndPlay("fire");
    }
    // The legs of 40, 55 and 36001 frames pass "fired" once each; those of 7 and 3 are too short.
    EXPECT_EQ(heard[&clip].size(), 3U);
    EXPECT_EQ(heard[&clip], heard[&twin]);

    expectTheClockToSleepOnceTheTwinStops(twin);

    // Into the march, where every frame stands elsewhere: put away, it still shows where it was put away.
    twin.gotoAndPlay("fire");
    clip.gotoAndPlay("fire");
    Clock::get().advanceFrames(4);
    // Makes sure that the two differ before the clip is shown, so that the equal areas afterwards
    // prove something.
    ASSERT_NE(clip.area(), twin.area());
    closed.setVisible(true);
    EXPECT_EQ(clip.currentFrame(), twin.currentFrame());
    EXPECT_EQ(clip.area(), twin.area()) << "shown, it is posed where its frames brought it";
    Clock::get().advanceFrames(2);
    EXPECT_EQ(clip.currentFrame(), twin.currentFrame());
    EXPECT_EQ(clip.area(), twin.area()) << "and it marches on";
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
    // Reading the frame and the flag of the sleeping clip has to give what the twin has, though no
    // frame of it was stepped.
    const auto inStep = [&] {
        EXPECT_EQ(clip.currentFrame(), twin.currentFrame());
        EXPECT_EQ(clip.clipFlag("left"), twin.clipFlag("left"));
    };
    // The first leg ends on frame 3, just as "left" is set. Other legs are one frame long, so
    // frames on both sides of a jump are looked at.
    for (int frames : {2, 1, 4, 9, 26, 1, 57})
        Clock::get().advanceFrames(frames), inStep();

    // Alone, it lets the clock sleep: nothing it does reaches beyond it.
    twin.stop();
    const std::int64_t wakeUps = Clock::get().wakeUps();
    Clock::get().advanceFrames(200);
    // Without "held" the course never gets to 14, the one frame that sends an event, so nothing at
    // all is due.
    EXPECT_FALSE(Clock::get().nextDue());
    EXPECT_EQ(Clock::get().wakeUps(), wakeUps);

    // A flag set from outside sends it out of the loop, to report on the same frame as its twin.
    for (Clip* each : {&clip, &twin}) {
        // Put on the same frame first, as the stopped twin has fallen behind.
        each->gotoAndPlay(2);
        each->setClipFlag("held", true);
    }
    for (int frames : {3, 11, 30})
        Clock::get().advanceFrames(frames), inStep();
    // From 2, the way is 3, 4, 5, 9, 10, 13, 14, with the jumps taken within a frame, so the first
    // report comes after 7 frames. A lap takes 10 frames, so the 44 frames hold reports at 7, 17,
    // 27 and 37.
    EXPECT_EQ(heard[&clip].size(), 4U);
    EXPECT_EQ(heard[&clip], heard[&twin]);
    rig.get("cover").remove();
    Clock::get().advanceFrames(1);
    EXPECT_EQ(clip.area(), twin.area());
}

/// Clips whose frames jump about, set and clear flags, jump by them, and now and then report, made up by dice.
std::vector<ClipClass> restlessClips(std::mt19937& dice, int count) {
    // Both ends are included. The seed fixes the numbers of mt19937, but the standard leaves the
    // distribution's method open, so another library may make other clips from the same seed.
    const auto roll = [&dice](int low, int high) { return std::uniform_int_distribution{low, high}(dice); };
    const QStringList flags{"a", "b"};
    QJsonObject clips;
    for (int each = 0; each < count; ++each) {
        // The first runs longer than a sleeping clip works out ahead, with few actions.
        const int frames = each == 0 ? 2500 : roll(2, 40);
        QJsonObject actions;
        for (int frame = 1; frame <= frames; ++frame) {
            QJsonArray onFrame;
            // The first clip draws actions on about one frame in 200, so long stretches of it have
            // none; the others draw up to two on any frame.
            for (int action = each == 0 && roll(0, 199) > 0 ? 0 : roll(0, 2); action > 0; --action) {
                QJsonObject one;
                // Out of 20: eight jump, eight set or clear a flag, three do nothing and one
                // reports. Reports are rare so that most courses can be slept through.
                const int what = roll(0, 19);
                if (what < 8)
                    one["play"] = roll(1, frames);
                else if (what < 16)
                    one["set"] = flags[roll(0, 1)], one["value"] = roll(0, 1) == 1;
                else if (what < 19)
                    continue;
                else
                    one["send"] = "report";
                // One action in six depends on a flag being set and one in six on its being clear;
                // the rest run regardless.
                if (const int condition = roll(0, 5); condition < 2)
                    one[condition == 0 ? "if" : "unless"] = flags[roll(0, 1)];
                onFrame.append(one);
            }
            if (!onFrame.isEmpty())
                actions[QString::number(frame)] = onFrame;
        }
        // The body moves across the whole length, so its area tells frames apart. A clip has at
        // least 2 frames, which keeps the two keys on different ones.
        clips["c" + QString::number(each)] = QJsonObject{{"frames", frames}, {"actions", actions},
            {"layers",
                QJsonArray{QJsonObject{{"part", "body"}, {"keys", QJsonArray{QJsonObject{{"frame", 1}, {"tween", true}},
                                                                      QJsonObject{{"frame", frames}, {"x", 100}}}}}}}};
    }
    const auto file = ClipFile::parse(QJsonDocument{
        QJsonObject{{"parts", QJsonObject{{"body", "<rect width='10' height='10' fill='#0000ff'/>"}}},
            {"clips", clips}}}.toJson());
    std::vector<ClipClass> classes;
    for (int each = 0; each < count; ++each)
        classes.push_back(file->findClass("c" + QString::number(each)));
    return classes;
}

TEST(Clip, ASleepingClipComesToWhereTickingWouldHaveBroughtItAfterAnyStretchAndAnythingDoneToIt) {
    // A fixed seed, so a failure comes back when the test is run again.
    std::mt19937 dice{20};
    const auto roll = [&dice](int low, int high) { return std::uniform_int_distribution{low, high}(dice); };
    const std::vector<ClipClass> classes = restlessClips(dice, 20);
    StageRig rig;
    Node& beneath = Stage::get().content().add<Node>("beneath");
    Node& cover = Stage::get().content().add<Node>("cover");
    cover.setCoversStage(true);
    Node& above = Stage::get().content().add<Node>("above");
    Clock::get().advanceFrames(1);
    std::vector<std::pair<Clip*, Clip*>> pairs;
    std::map<const Clip*, std::vector<std::pair<std::int64_t, int>>> heard;
    for (const ClipClass& each : classes) {
        // A holder for each clip keeps the reports of the pairs apart.
        Clip& clip = beneath.add<Node>("holder").add<Clip>("clip", each);
        Clip& twin = above.add<Node>("holder").add<Clip>("twin", each);
        pairs.emplace_back(&clip, &twin);
        for (Clip* one : {&clip, &twin})
            one->parentNode()->on("report", [one, &heard](const Event&) {
                heard[one].emplace_back(Clock::get().frameCount(), one->currentFrame());
            });
    }
    // An ASSERT inside a lambda leaves only the lambda, so the test goes on after a failure; the
    // text passed in tells at which point it happened.
    const auto expectInStep = [&](const char* after) {
        for (const auto& [clip, twin] : pairs) {
            ASSERT_EQ(clip->currentFrame(), twin->currentFrame()) << after;
            ASSERT_EQ(clip->currentLabel(), twin->currentLabel()) << after;
            for (const QString flag : {"a", "b"})
                ASSERT_EQ(clip->clipFlag(flag), twin->clipFlag(flag)) << after;
            ASSERT_EQ(clip->isPlaying(), twin->isPlaying()) << after;
            ASSERT_EQ(heard[clip], heard[twin]) << after;
        }
    };
    // Stretches of a few frames, of 3 s, 17.3 s and 10 minutes, some looked at as they pass and some not.
    for (const int frames : {1, 2, 5, 180, 1038, 7, 36000, 3, 1100, 13, 2500, 1, 64}) {
        for (int step = 0; step < 3; ++step) {
            // Three parts that add up to the stretch, the last taking the remainder: 5 becomes 1,
            // 1 and 3, and 1 becomes 0, 0 and 1.
            Clock::get().advanceFrames(frames / 3 + (step == 2 ? frames % 3 : 0));
            // Looking makes the sleeper work out where it is, which could hide a mistake in a
            // stretch slept through unasked. So it is looked at about half the time.
            if (roll(0, 1) == 0)
                expectInStep("looked at on the way");
        }
        expectInStep("after a stretch");
        // Done to both from outside: flags, jumps, a stop and a start, a new class.
        for (const auto& [clip, twin] : pairs) {
            // Rolled once for the pair, outside the inner loop, so both get the same treatment. An
            // 8 or a 9 leaves them alone.
            const int what = roll(0, 9);
            // Taken from the clip's present class, so the jump stays within its frames even after
            // setClass has given it another.
            const int frame = roll(1, clip->totalFrames());
            const QString flag = roll(0, 1) == 0 ? "a" : "b";
            const bool value = roll(0, 1) == 1;
            const ClipClass& other = classes[static_cast<std::size_t>(roll(0, int(classes.size()) - 1))];
            for (Clip* one : {clip, twin})
                if (what < 3)
                    one->setClipFlag(flag, value);
                else if (what < 5)
                    one->gotoAndPlay(frame);
                else if (what == 5)
                    one->gotoAndStop(frame);
                else if (what == 6)
                    one->play();
                else if (what == 7)
                    one->setClass(other);
        }
        expectInStep("after what was done to them");
        // Shown again for a few frames now and then, in the middle of their courses.
        if (roll(0, 2) == 0) {
            // Areas are compared only while the cover is away, as a sleeping clip is not posed.
            // Covering it again sends it back to sleep in mid-course.
            cover.setVisible(false);
            Clock::get().advanceFrames(roll(1, 4));
            expectInStep("shown");
            for (const auto& [clip, twin] : pairs)
                ASSERT_EQ(clip->area(), twin->area());
            cover.setVisible(true);
        }
    }
    // Guards against a test that proves nothing: if no clip reported, the empty lists would be
    // equal as well.
    std::size_t reports = 0;
    for (const auto& [clip, twin] : pairs)
        reports += heard[clip].size();
    EXPECT_GT(reports, 100U) << "the dice make clips that report";
}

TEST(Clip, ASleepingClipThatIsGivenNoClassStandsStill) {
    StageRig rig;
    Node& beneath = Stage::get().content().add<Node>("beneath");
    Stage::get().content().add<Node>("cover").setCoversStage(true);
    Clock::get().advanceFrames(1);
    auto& clip = beneath.add<Clip>("clip", soldier());
    Clock::get().advanceFrames(5);
    // Given while the clip sleeps with its next actions still ahead. They must go with the old
    // class, and the clip rests on frame 1, stopped.
    clip.setClass({});
    EXPECT_FALSE(clip.isPlaying());
    EXPECT_EQ(clip.currentFrame(), 1);
    Clock::get().advanceFrames(5);
    EXPECT_EQ(clip.currentFrame(), 1);
}

TEST(Clip, IsDrawnTweenedMirroredAndShadedAtTheWindowsScale) {
    StageRig rig{{2500, 1300}};
    auto& clip = Stage::get().content().add<Clip>("clip", {.at = {200, 200}, .of = soldier()});
    // Frame 15 is halfway between the keys on 11 and 19, so x is 40 and the body covers 230 to 250
    // by 180 to 200 on the stage. The pixel at 240, 190 is its middle, doubled for the window's
    // scale.
    clip.gotoAndStop(15);
    EXPECT_EQ(rig.screenshot().pixel(2 * 240, 2 * 190), 0xFFFF0000);
    clip.setMirrored(true);
    clip.setEffects({.brightness = 0.5});
    const QImage image = rig.screenshot();
    EXPECT_EQ(image.pixel(2 * 240, 2 * 190), 0xFF000000);
    // Mirrored, the body's middle moves from 200 + 40 to 200 - 40, and half the brightness turns
    // red 0xFF into 0x7F.
    EXPECT_EQ(image.pixel(2 * 160, 2 * 190), 0xFF7F0000);
}

TEST(Clip, ReadsAllItsDrawingsAtOnceWhenPrepared) {
    allowContentFaults();
    // Neither smoke nor pennant is among the parts. Each leaves a trace when it is looked for,
    // which shows how far prepare() reads, even into the nested flag.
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
    // Neither a second prepare() nor showing frame 11 looks for the missing parts again.
    EXPECT_EQ(faults(), once);
}

TEST(Tween, EndsExactlyOnItsTargetUnlessReplacedOrRemoved) {
    Node holder;
    Node& node = holder.add<Node>("node");
    QStringList log;
    tween(node, {.duration = 1s, .x = 500, .onComplete = [&] { log << "first"; }});
    Clock::get().advance(500ms);
    // Starts while the first is halfway. It takes over x, and the replaced tween's onComplete
    // never runs.
    tween(node, {.duration = 1s, .x = -217, .easing = QEasingCurve::OutExpo, .onComplete = [&] { log << "second"; }});
    Clock::get().advance(2s);
    // Compared for equality, so the last step must land on the target itself and not merely close
    // to it.
    EXPECT_EQ(node.x(), -217);
    tween(node, {.alpha = 0, .onComplete = [&] { log << "third"; }});
    // The removed node takes its tween along: "third" is not logged and the clock has nothing left
    // to do.
    node.remove();
    Clock::get().advance(1s);
    EXPECT_THAT(log, ElementsAre("second"));
    EXPECT_FALSE(Clock::get().nextDue());
}

TEST(Tween, UnderACoverSleepsYetEndsInTimeAndShowsWhereItsTimeHasBroughtIt) {
    StageRig rig;
    LayersAroundACover layers;
    Node& node = layers.beneath.add<Node>("node");
    Node& swinging = layers.beneath.add<Node>("swinging");
    Node& twin = layers.above.add<Node>("twin");
    Node& swingingTwin = layers.above.add<Node>("swingingTwin");
    QStringList ended;
    for (auto [each, name] : {std::pair{&node, "node"}, {&twin, "twin"}})
        tween(*each, {.duration = 6s, .x = 600, .easing = QEasingCurve::InOutQuad, .onComplete = [&ended, name] {
                          ended << name + QString{" at "} + str(Clock::get().frameCount());
                      }});
    for (Node* each : {&swinging, &swingingTwin})
        tween(*each, {.duration = 700ms, .y = 90, .yoyo = true});
    const auto expectLikeTheTwins = [&] {
        EXPECT_EQ(node.x(), twin.x());
        EXPECT_EQ(swinging.y(), swingingTwin.y());
    };
    Clock::get().advanceFrames(20);
    layers.cover();
    // The cover takes effect in this frame; the 90 after it are slept through.
    Clock::get().advanceFrames(1);
    Clock::get().advanceFrames(90);
    EXPECT_EQ(Clock::get().frameHandlers(), 2U) << "only the twins in view step on every frame";
    // The sleeping node still has the x it had when it was covered. It is brought up to date when
    // shown, not when its x is read.
    EXPECT_LT(node.x(), twin.x()) << "asleep";

    layers.uncover();
    Clock::get().advanceFrames(1);
    // By now 112 of the 360 frames in 6 s have passed, so the node is caught up in mid-course,
    // before its end.
    expectLikeTheTwins();
    Clock::get().advanceFrames(33);
    expectLikeTheTwins();

    // Covered again, it ends on the frame that its twin ends, and on its target.
    layers.cover();
    // Takes the count from 145 to 445 frames, past the end at 360, with the node covered all the
    // while.
    Clock::get().advanceFrames(300);
    ASSERT_EQ(ended.size(), 2);
    EXPECT_EQ(ended[0].section(' ', 1), ended[1].section(' ', 1));
    EXPECT_EQ(node.x(), 600);
    // Once its twin stops, the swing beneath the cover leaves the clock nothing to do.
    stopTweens(swingingTwin);
    Clock::get().advanceFrames(1);
    // The swing has no end to report, so asleep it needs no wake-up at all.
    EXPECT_FALSE(Clock::get().nextDue());
    layers.uncover();
    Clock::get().advanceFrames(1);
    tween(swingingTwin, {.duration = 700ms, .y = 90, .yoyo = true});
    EXPECT_GT(Clock::get().frameHandlers(), 1U) << "shown, the swing steps again";
}

TEST(Tween, AsleepEndsOnItsTwinsFrameAndLeavesNoWakeUpOnceStoppedOrGone) {
    StageRig rig;
    LayersAroundACover layers;
    Node& beneath = layers.beneath;
    std::vector<std::pair<Millis, std::int64_t>> ended;
    const auto onEnd = [&ended] { ended.emplace_back(Clock::get().now(), Clock::get().frameCount()); };
    // 1240 ms ends between two frames: the one asleep ends on the frame that its twin in view ends on.
    tween(beneath.add<Node>("node"), {.duration = 1240ms, .x = 600, .onComplete = onEnd});
    // At 60 frames a second 1240 ms are 74.4 frames, so both should end on the first frame after
    // that. The pair of time and frame would show the sleeper ending at the bare deadline instead.
    tween(layers.above.add<Node>("twin"), {.duration = 1240ms, .x = 600, .onComplete = onEnd});
    layers.cover();
    Clock::get().advanceFrames(100);
    ASSERT_EQ(ended.size(), 2U);
    EXPECT_EQ(ended[0], ended[1]);
    EXPECT_FALSE(Clock::get().nextDue());

    // The layers are still covered, so each new tween falls asleep with its end in 5 s as its only
    // wake-up.
    for (const bool gone : {false, true}) {
        Node& node = beneath.add<Node>("node");
        tween(node, {.duration = 5s, .x = 600, .onComplete = onEnd});
        Clock::get().advanceFrames(2);
        ASSERT_EQ(Clock::get().frameHandlers(), 0U) << "asleep";
        gone ? node.remove() : stopTweens(node);
        // One turn without any time passing is enough for that wake-up to be dropped.
        Clock::get().advance(0ms);
        EXPECT_FALSE(Clock::get().nextDue()) << (gone ? "gone" : "stopped") << ", it leaves the clock nothing to do";
        Clock::get().advance(6s);
        // The 6 s run past the tween's end, and still its onComplete adds nothing to the two from
        // before.
        EXPECT_EQ(ended.size(), 2U);
    }
}

} // namespace
} // namespace velbor
