/*
 * Covers the shell around the game: loading and closing modules, alerts and notices, sound
 * switches, text bundles and file addresses. The module tests share a fixture whose log collects
 * the manager's two load signals, and settled() turns the clock once and empties that log. The
 * alert tests build their own rig and work the boxes through its buttons. What is compared is
 * mostly order, such as which signal or callback comes first.
 */
#include "platform/files.h"
#include "shell/alert_show.h"
#include "shell/app_config.h"
#include "shell/bundle.h"
#include "shell/game_module_manager.h"
#include "shell/sound.h"
#include "stage/drawn.h"
#include "stage/shapes.h"
#include "stage/stage.h"
#include "tests/support/stage_rig.h"

namespace velbor {
namespace {

using namespace ModuleDictionary;

// FIGHTPVE and GROUPBATTLEPRE are given no maker here, which is how the tests below get a module
// that fails to load.
struct Modules : testing::Test {
    // A dialog that closeAllDialog() has to leave open because of its IDialogAlways base.
    struct Lasting : Dialog, IDialogAlways {};

    Modules() {
        for (const char* name : {LOGGING, MAPLOADER, MAINUI, CHATUI, FIGHTNEWEX})
            manager.addMaker<Module>(name);
        manager.addMaker<Dialog>(MALL);
        manager.addMaker<Lasting>(HEROCOPY);
        manager._onLoadComplete.add(owner, [this] { log << "complete"; });
        // The flag is false when a module that is already loaded is asked for once more, and the
        // log marks that as "again".
        manager._onLoadOneComplete.add(
            owner, [this](const QString& name, bool first) { log << name + (first ? "" : " again"); });
    }

    QStringList settled() {
        // An advance of 0 ms lets what is pending run without moving time. The log is emptied as
        // it is returned, so each check sees only what came since the last.
        Clock::get().advance(0ms);
        return std::exchange(log, {});
    }

    GameModuleManager& manager = GameModuleManager::get();
    Owner owner;
    QStringList log;
};

TEST_F(Modules, AListWaitsForTheMapsBackgroundAndForTheFight) {
    loadMultiModule({MAPLOADER, MAINUI, CHATUI});
    // Nothing is made inside the call itself; the module appears on the next turn of the clock.
    EXPECT_FALSE(findModule(MAPLOADER));
    EXPECT_THAT(settled(), ElementsAre(MAPLOADER));
    // Stands for the map's background being ready. Until then the list stays at MAPLOADER, and
    // MAINUI and CHATUI are not loaded.
    manager._loadMapComplete.dispatch();
    EXPECT_THAT(settled(), ElementsAre(MAINUI, CHATUI, "complete"));

    loadMultiModule({FIGHTNEWEX});
    // The fight arrives without a "complete", as its CREATE_COMPLETE has not been sent yet.
    EXPECT_THAT(settled(), ElementsAre(FIGHTNEWEX));
    manager.getDataByName(FIGHTNEWEX)->dispatch({.type = GameModuleEvent::CREATE_COMPLETE, .param = FIGHTPVE});
    loadMultiModule({MAINUI, CHATUI});
    EXPECT_THAT(settled(), ElementsAre("complete", "MainUI again", "complete", "ChatUI again"));
}

TEST_F(Modules, OneThatIsNotShippedFailsAndTakesTheBarAway) {
    loadMultiModule({FIGHTPVE, CHATUI});
    // The failure ends the list: CHATUI, which has a maker, is never reported, yet "complete"
    // still comes.
    EXPECT_THAT(settled(), ElementsAre("complete"));
    EXPECT_THAT(tracedLines(), Contains(HasText("module/FightPVE")));
    EXPECT_FALSE(findModule(FIGHTPVE));
}

TEST_F(Modules, AFailureOutsideTheListLetsTheListGoOn) {
    loadMultiModule({MAPLOADER, MAINUI});
    // Requested by itself while the list waits for the map. It has no maker, and its failure must
    // not be taken for one of the list's own.
    loadModule(GROUPBATTLEPRE);
    settled();
    manager._loadMapComplete.dispatch();
    EXPECT_THAT(settled(), ElementsAre(MAINUI, "complete"));
}

TEST_F(Modules, EachRequestKeepsOneRecordOfItsLoadUnderTheTablesPath) {
    manager.addMaker<Dialog>(NEWBACKPACK);
    loadModule(LOGGING);
    // Changed between the two requests, so the address for LOGGING lacks the suffix and the later
    // one carries it. The record's url below stays without it.
    AppConfig::get().APP_VERSION = "?v=1.0.1";
    loadModule(NEWBACKPACK);
    const auto* load = manager.getModuleByName(NEWBACKPACK);
    ASSERT_TRUE(load);
    EXPECT_EQ(manager.getModuleByName(LOGGING)->address, "module/Logging");
    EXPECT_EQ(load->address, "module/NewBackpack?v=1.0.1");
    const auto* record = manager.getModuleDataByInfo(load);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->name, NEWBACKPACK);
    EXPECT_EQ(record->url, "module/NewBackpack");
    // The record exists as soon as the load is requested; its module is filled in once the load
    // has settled.
    EXPECT_FALSE(record->module);

    settled();
    loadModule(NEWBACKPACK);
    // The second request finds the first load again instead of adding another, so pointers taken
    // earlier stay good.
    EXPECT_EQ(manager.getModuleByName(NEWBACKPACK), load);
    EXPECT_EQ(record->module.get(), manager.getDataByName(NEWBACKPACK));
    EXPECT_TRUE(record->module);
    // The last part of the path is no key, and a null load has no record; both lookups give null.
    EXPECT_FALSE(manager.getModuleByName("NewBackpack"));
    EXPECT_FALSE(manager.getModuleDataByInfo(nullptr));
}

TEST_F(Modules, ClosingAllSparesTheMarkedAndALoginsEndSparesTheLoginScreen) {
    loadMultiModule({LOGGING, MALL, HEROCOPY});
    settled();
    closeAllDialog();
    EXPECT_FALSE(isModuleShowing(MALL));
    // HEROCOPY stays for its marker, and LOGGING because it is a plain Module, not a Dialog.
    EXPECT_TRUE(isModuleShowing(HEROCOPY) && isModuleShowing(LOGGING));

    loadModule(MAINUI);
    // MAINUI is still pending here. Dropping the modules cancels it, so the log stays empty.
    manager.dropGameModules();
    EXPECT_THAT(settled(), IsEmpty());
    EXPECT_FALSE(findModule(HEROCOPY));
    EXPECT_TRUE(findModule(LOGGING));
}

TEST(Dialogs, AClosedScreenHandsBackOnceAfterItsLargePicturesArePacked) {
    StageRig rig;
    auto& dialog = Stage::get().content().add<Dialog>("dialog", {.size = {Stage::width, Stage::height}});
    dialog.add<Box>("panel", {.size = {Stage::width, Stage::height}, .fill = 0x336699});
    rig.frame();
    rig.settle();
    // Taken once the panel has been drawn and its work settled, so only what the closing causes is
    // counted.
    const int before = Drawn::handBacks();
    dialog.close();
    // A turn of the clock, but the packing on its worker has not come back.
    Clock::get().advance(0ms);
    EXPECT_EQ(Drawn::handBacks(), before) << "held until what the panel let go is packed";
    rig.settle();
    EXPECT_EQ(Drawn::handBacks(), before + 1) << "and then once";
}

TEST(Alerts, BoxesStackAndRunTheButtonsFunctionBeforeTheCallback) {
    StageRig rig;
    QStringList log;
    const Lifeline first = AlertShow::pop("<b>甲</b>",
        {.callback = [&] { log << "closed " + rig.alertText(); }, .onSure = [&] { log << "sure " + rig.alertText(); }});
    auto caller = std::make_unique<Owner>();
    // Its owner is gone before the button is pressed, so the box still closes but "cancel" is
    // never logged.
    AlertShow::pop("乙", {.onCancel = [&] { log << "cancel"; }, .owner = caller.get()});
    caller.reset();
    rig.cancelAlert();
    EXPECT_TRUE(first);
    EXPECT_EQ(rig.get("alert").pos(), QPointF(342, 237));
    rig.confirmAlert();
    // During onSure the box is still open and its text can be read; by the time of the callback it
    // has closed and the text is empty.
    EXPECT_THAT(log, ElementsAre("sure <b>甲</b>", "closed "));
    EXPECT_FALSE(first);
}

TEST(Alerts, AMessageThatRepeatsAnOpenOneStandsOnceAndAnyOtherOpensItsOwnBox) {
    StageRig rig;
    const auto boxes = [] {
        int count = 0;
        for (const Node* node : Stage::get().popUps().childNodes())
            count += node->nodeName() == "alert";
        return count;
    };
    const Lifeline first = AlertShow::pop("甲");
    const Lifeline again = AlertShow::pop("甲");
    // The repeated call opens nothing, yet its lifeline holds, as it shares the first box.
    EXPECT_EQ(boxes(), 1);
    EXPECT_TRUE(again);
    // Another text, other labels, or a function of its own, each asks for a box of its own.
    int sure = 0;
    AlertShow::pop("乙");
    AlertShow::pop("甲", {.sureLabel = "好"});
    AlertShow::pop("甲", {.onSure = [&] { ++sure; }});
    // The first 甲, then 乙, then 甲 with another label, then 甲 with a function.
    EXPECT_EQ(boxes(), 4);
    // Confirms the box opened last, the one with onSure.
    rig.confirmAlert();
    EXPECT_EQ(sure, 1);
    while (boxes() > 0)
        rig.confirmAlert();
    EXPECT_FALSE(first);
    EXPECT_FALSE(again);
    // Once the first has closed, the same text opens a box again.
    AlertShow::pop("甲");
    EXPECT_EQ(boxes(), 1);
}

TEST(Alerts, ASecondNoticeKeepsTheFirstsDeadline) {
    StageRig rig;
    AlertShow::info("甲");
    rig.wait(1s);
    AlertShow::info("乙");
    EXPECT_EQ(rig.noticeText(), "乙");
    // 1 s and 500 ms make the 1.5 s of the first notice. The second took over its place but not a
    // fresh span.
    rig.wait(500ms);
    EXPECT_EQ(rig.noticeText(), "");
}

TEST(Alerts, ANoticeStandsInTheBoxsPlaceAndLetsTapsThrough) {
    StageRig rig;
    bool confirmed = false;
    AlertShow::pop("甲", {.onSure = [&] { confirmed = true; }});
    AlertShow::info("乙");
    EXPECT_EQ(rig.get("notice").pos(), QPointF(342, 237));
    // The notice lies right over the button, so the confirmation below works only if the tap
    // passes through it.
    EXPECT_TRUE(rig.get("notice").areaOnStage().contains(rig.get("alert/_sureBtn").areaOnStage()));
    rig.confirmAlert();
    EXPECT_TRUE(confirmed);
}

TEST(Sound, MusicNeverPlaysTwiceAndTheStoredSwitchesHold) {
    const FakeDevice device;
    auto& sounds = SoundManager::get();
    AllGameSound::init();
    // Muted and then read back from storage, so the music must start silent.
    AllGameSound::BGMute(true);
    AllGameSound::readLocalStorage();
    sounds.playSound(AllGameSound::BG);
    sounds.playSound(AllGameSound::BG);
    // Starting the music a second time stops the first sound and makes another.
    EXPECT_TRUE(device->sounds.front().isStopped);
    const auto& music = device->sounds.back();
    EXPECT_EQ(music.volume, 0);

    playEffect(AllGameSound::OPEN);
    EXPECT_EQ(device->sounds.back().volume, 1);
    sounds.BGSoundMute(false);
    sounds.EffSoundMute(true);
    sounds.EffSoundMute(false);
    EXPECT_EQ(music.volume, 1);
    // The effect that sounded while effects were muted stays at 0 after they are switched on
    // again, whereas the music came back to 1.
    EXPECT_EQ(device->sounds.back().volume, 0);
}

TEST(Bundles, ReadListsAndSurviveAMissingKey) {
    // In the file itself, \n and \s are two characters each, and they become a line break and a
    // space. Only the first = splits a line, so the value of lines keeps its own "a=1", and the #
    // line is skipped.
    Files::get().substitute("locale/zh_CN/Test.ini", "# a=b\nnames = 甲, 乙 ,丙\nlines=a=1\\nb\\s\n");
    const Bundle text{"Test"};
    EXPECT_THAT(text.list("names"), ElementsAre("甲", "乙", "丙"));
    EXPECT_EQ(text("lines"), "a=1\nb ");
    allowContentFaults();
    // A missing key gives back its own name and leaves a trace, so the screen still shows
    // something.
    EXPECT_EQ(text("gone"), "gone");
    EXPECT_THAT(tracedLines(), Contains(HasText("gone")));
}

TEST(Files, NoAddressLeadsOutOfTheContent) {
    EXPECT_TRUE(Files::get().exists("locale/zh_CN/utils.ini?v=1"));
    // The .. would climb out of the content folder, so the read gives nothing.
    EXPECT_FALSE(Files::get().read("locale/../../velbor-tests"));
}

} // namespace
} // namespace velbor
