/*
 * Puts figures on the map and checks what they show while clips load, idle, pause and change, and
 * which task marker wins. Tests that use a figure add it through addFigure under the name npc,
 * then look its parts up by path beneath that name. Loading finishes in settle() and idling moves
 * with the clock, so where a test places those calls decides what it sees. Two tests leave the
 * figure out and drive the sprite and the clip loader directly.
 */
#include "shell/assets/new_swc_as_manage.h"

#include "contracts/figures.h"
#include "shell/assets/swf_manage.h"
#include "stage/label.h"
#include "tests/replies/replies_fixture.h"

namespace velbor {
namespace {

// Loaded under MapLoader in the marker test, where each status it is handed becomes a line such as
// "MapLoader.taskTitle[1]".
struct MarkerScreen final : RecordingScreen, ITaskMarkerWatcher {
    void taskTitle(int status) override { note(__func__, status); }
    void taskTitleEx(int status) override { note(__func__, status); }
};

/// Stands for six frames, and then says so.
ClipClass idler(const QString& label = "_stand") {
    // The %1 takes the caller's label, which always marks frame 2. Frame 8 sends LoopCurrentAction
    // to the clip itself, and only while its isFlag is set.
    const QString file = R"({"clips": {"idler": {"frames": 8, "labels": {"%1": 2},
        "actions": {"8": [{"send": "LoopCurrentAction", "to": "self", "if": "isFlag"}]}}}})";
    return ClipFile::parse(file.arg(label).toUtf8())->findClass("idler");
}

class MapFigure : public RepliesFixture {
protected:
    NewSwcASManage& addFigure(const NewSwcASManage::Options& options) {
        return Stage::get().content().add<NewSwcASManage>("npc", options);
    }
};

TEST_F(MapFigure, TheDefaultClipStandsInUntilItsOwnFileArrives) {
    auto& npc = addFigure({.at = {300, 300}});
    npc.onlyCreateMC("CityNpc1");
    npc.createYingZi();
    npc.createNPCNameText("方政委");
    npc.changeMoveClass("CityNpc1");
    settle();
    // No settle() follows, so the file for CityNpc2 has not arrived and the default clip must
    // stand in.
    npc.changeMoveClass("CityNpc2");
    EXPECT_TRUE(npc.isDefault);

    // This file arrived in the earlier settle(), so the figure changes within the call.
    npc.changeMoveClass("CityNpc1");
    const Clip* figure = npc.getCurrentMC();
    // Asking for the class already shown must keep the very same clip, which the pointer check
    // proves.
    npc.changeMoveClass("CityNpc1");
    EXPECT_FALSE(npc.isDefault);
    EXPECT_EQ(npc.getCurrentMC(), figure);
    EXPECT_EQ(figure->clipClass().file, ClipFile::find("assets/player/CityNpc1"));
    EXPECT_THAT(npc.childNodes(), ElementsAre(npc.yingziMC.get(), figure));
    EXPECT_THAT(textsOf("npc"), ElementsAre("方政委"));
}

TEST_F(MapFigure, TheCityExitIsNeverRemade) {
    auto& exit = addFigure({.of = builtinClip("CityExit")});
    // Set before the two calls below, which must then both leave the sign alone.
    exit.classid = NewSwcASManage::cityExit;
    const Clip* sign = exit.getCurrentMC();
    exit.onlyDestroyMC();
    exit.onlyCreateMC(NewSwcASManage::cityExit);
    EXPECT_EQ(exit.getCurrentMC(), sign);
}

TEST_F(MapFigure, ItStandsTwiceThenPausesAndTheWaitEndsWithTheClip) {
    auto& npc = addFigure({.of = idler(), .ismcDirection = true});
    const Clip& figure = *npc.getCurrentMC();
    // Two rounds of six frames make twelve: after 11 it still plays, and the twelfth starts the
    // pause.
    Clock::get().advanceFrames(11);
    EXPECT_TRUE(figure.isPlaying());
    Clock::get().advanceFrames(1);
    wait(900ms);
    EXPECT_FALSE(figure.isPlaying());
    waitUntil([&] { return figure.isPlaying(); }, 2200ms);
    waitUntil([&] { return !figure.isPlaying(); }, 1s);

    // The clip has just paused, so its wait is still pending. Destroying the clip has to take that
    // wait along, or the clock would still have something due.
    npc.onlyDestroyMC();
    settle();
    EXPECT_FALSE(Clock::get().nextDue());
}

TEST_F(MapFigure, ANameReadsForwardsWhicheverWayItsFigureFaces) {
    std::set<bool> facings;
    // The facing varies from figure to figure and both must turn up. If each were equally likely,
    // sixteen would all agree about once in 32768 runs.
    for (int made = 0; made < 16; ++made) {
        auto& npc = addFigure({.at = {300, 300}, .of = idler(), .ismcDirection = true});
        npc.createNPCNameText("老钱", 12, 4);
        const bool facesLeft = npc.getCurrentMC()->isMirrored();
        facings.insert(facesLeft);
        // A positive m11 means the text is not flipped, even when the figure is.
        EXPECT_GT(get<Label>("npc/npcName").sceneTransform().m11(), 0);
        EXPECT_EQ(get("npc/namePlate").scenePos(), QPointF(312, 304));

        npc.setNpcDirection();
        EXPECT_EQ(npc.getCurrentMC()->isMirrored(), facesLeft);
        npc.removeMySelf();

        // With _stand2 in place of _stand, the figure takes that pose and is not mirrored, though
        // ismcDirection is set.
        const Clip* posed = addFigure({.of = idler("_stand2"), .ismcDirection = true}).getCurrentMC();
        EXPECT_EQ(posed->currentLabel(), "_stand2");
        EXPECT_FALSE(posed->isMirrored());
    }
    EXPECT_THAT(facings, SizeIs(2));
}

TEST_F(MapFigure, ATaskReadyToHandInOutranksTheOtherMarkers) {
    // The screen has to be there before the first status, or it would miss the reports compared at
    // the end.
    load<MarkerScreen>(ModuleDictionary::MAPLOADER);
    auto& npc = addFigure({.at = {300, 300}});
    npc.initTaskContainer();
    const auto marker = [&] { return get<Clip>("npc/taskMarker").clipClass().timeline; };

    npc.showTaskStatus(1);
    npc.showTaskStatusEx(3);
    EXPECT_EQ(marker(), builtinClip("task3").timeline);
    npc.showTaskStatus(2);
    // The repeated 2 and the -1 after it reach no watcher: the list below holds four lines for six
    // calls.
    npc.showTaskStatus(2);
    npc.showTaskStatusEx(-1);
    EXPECT_EQ(marker(), builtinClip("task2").timeline);
    // A status without a marker leaves the clip in place with an empty class, so its timeline
    // reads null.
    npc.showTaskStatus(99);
    EXPECT_EQ(marker(), nullptr);
    EXPECT_THAT(ReplyEffects::get().lines, ElementsAre("MapLoader.taskTitle[1]", "MapLoader.taskTitleEx[3]",
                                               "MapLoader.taskTitle[2]", "MapLoader.taskTitle[99]"));
}

TEST_F(MapFigure, ASpriteIgnoresALabelThatItsClipLacks) {
    GameSprite sprite{idler()};
    EXPECT_TRUE(sprite.changeLabel("_stand"));
    EXPECT_FALSE(sprite.changeAni("_move"));
    wait(1s);
    EXPECT_EQ(sprite.currLabel, "_stand");
    // Frame 2 is where _stand begins; after a whole second the sprite is still held there.
    EXPECT_EQ(sprite.mc.currentFrame(), 2);
}

TEST_F(MapFigure, AClipLoadedByAddressListsItsLabels) {
    const auto holder = SwfManage::create();
    QStringList labels;
    // Registered before the address is set, and the labels are read inside the handler, once the
    // clip is there.
    holder->on(SwfManage::loadSWFComplete, [&](const Event&) { labels = holder->getMCLabelList; });
    holder->setURLAndClass("assets/player/heroMC1", "heroMC1");
    EXPECT_FALSE(holder->getCurrentMC);
    settle();
    EXPECT_THAT(labels, Contains("_stand"));
}

} // namespace
} // namespace velbor
