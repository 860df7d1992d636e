/*
 * Checks the loaders that fetch effects, figures, heads and pictures through queues while the game
 * runs. A first request returns nothing, the file comes in when the queue is run, and then screens
 * or signals are told. The tests record those calls and compare them in order, and they also pause
 * queues, end logins and replace files to see what still arrives.
 */
#include "contracts/fight.h"
#include "contracts/figures.h"
#include "contracts/guide.h"
#include "contracts/map.h"
#include "core/text.h"
#include "platform/files.h"
#include "shell/assets/fight_ani_loader.h"
#include "shell/assets/game_ani_loader.h"
#include "shell/assets/game_pic_loader.h"
#include "shell/assets/game_player_loader.h"
#include "tests/replies/replies_fixture.h"
#include "tests/support/fake_module.h"

namespace velbor {
namespace {

using namespace ModuleDictionary;

// Stands in for any screen that loaders report to. The calls of interest are noted with their own
// name through __func__, and the others are empty because the interfaces require them.
struct FigureScreen final : RecordingScreen, IFigureUser, IMapPictures, IFightPlayback, IGuide {
    void OnePlayerAniLoaded(const QString& id) override { note(__func__, id); }
    void OnePlayerAniLoader(const QString& id) override { note(__func__, id); }
    void OnePlayerHeadLoaded(const QString& name) override { note(__func__, name); }
    void BaseBGLoaded(int piece) override { note(__func__, piece); }
    void loadNpcPhotoComplete(const QString& name) override { note(__func__, name); }
    void setXSMCSize(double, double, int, bool) override {}
    void showMCVisible(bool, int, bool) override {}
    void setChildrenIndexFun() override {}
    void XSPromptBuZheng(bool) override {}
    void createNpcTalkWnd() override {}
};

class Loaders : public RepliesFixture {
protected:
    /// The calls that the screens get while the queues run dry.
    QStringList arrivals() {
        // Runs the queues first, then takes the noted lines and leaves the list empty, so that
        // each call returns just what is new.
        settle();
        return std::exchange(ReplyEffects::get().lines, {});
    }

    void record(Signal<>& signal, const QString& word) {
        // The word is captured by value because the listener outlives this call.
        signal.add(owner, [this, word] { heard << word; });
    }
    void record(Signal<double>& progress) {
        progress.add(owner, [this](double share) { heard << str(share); });
    }

    QStringList heard;
};

TEST_F(Loaders, EffectsArriveOnceTheChatStandsAndWaitOutAPause) {
    // One effect file gets a small clip of known content and the other is made to be missing, so
    // both outcomes can be seen.
    Files::get().substitute("assets/GameAni/Special.clip", R"({"clips": {"playerUpgrade": {"frames": 2}}})");
    Files::get().substitute("assets/GameAni/OpenNewFunc.clip", std::nullopt);
    auto& effects = GameAniLoader::get();
    // Resuming is not enough before the chat stands, and the lookup after settle still finds
    // nothing.
    effects.resume();
    settle();
    EXPECT_FALSE(effects.getSpecialAni("playerUpgrade"));

    // Added before the chat loads, so the pause falls at the very moment when loading would begin.
    GameModuleManager::get()._onChatReady.add(owner, [&] { effects.pause(); });
    loadFake<Module>(CHATUI);
    EXPECT_FALSE(effects.getSpecialAni("playerUpgrade"));

    effects.resume();
    settle();
    EXPECT_TRUE(effects.getSpecialAni("playerUpgrade"));
    EXPECT_FALSE(effects.getSpecialAni("noSuchClass"));
    EXPECT_FALSE(effects.getOpenFuncAni("PopTips"));
}

TEST_F(Loaders, AFigureIsFetchedOnceAndAnnouncedToTheScreensThatShow) {
    // The map hears of the figure although it is hidden. The hidden army screen does not, as the
    // list below shows.
    load<FigureScreen>(MAPLOADER).hide();
    load<FigureScreen>(FIGHTNEWEX);
    load<FigureScreen>(SETARMY).hide();
    auto& figures = GamePlayerLoader::get();

    // Asked twice before the file is in, yet each screen is told once.
    EXPECT_FALSE(figures.getPlayersClass("heroMC1"));
    EXPECT_FALSE(figures.getPlayersClass("heroMC1"));
    EXPECT_THAT(arrivals(),
        ElementsAre(R"(MapLoader.OnePlayerAniLoaded["heroMC1"])", R"(FightNewEx.OnePlayerAniLoader["heroMC1"])"));
    EXPECT_TRUE(figures.getPlayersClass("heroMC1"));

    // Neither a name without a file nor one that leads out of the figures' folder is announced.
    for (const char* id : {"noSuchFigure", "../builtin/daituMC"})
        figures.getPlayersClass(id);
    EXPECT_THAT(arrivals(), IsEmpty());
}

TEST_F(Loaders, TheLatestHeadComesFirstAndFiguresLast) {
    load<FigureScreen>(MAPLOADER);
    auto& figures = GamePlayerLoader::get();
    figures.loadOnePlayer("heroMC1");
    // The second request for 2303 does not move it to the front, so 2401 stays the latest and
    // arrives first. Until a head is in, its path is empty.
    for (const char* head : {"2303", "2401", "2303"})
        EXPECT_EQ(figures.getPlayerHead(head), "");
    // A paused queue keeps what it holds, and resuming delivers it in the same order.
    figures.pause();
    EXPECT_THAT(arrivals(), IsEmpty());

    figures.resume();
    EXPECT_THAT(
        arrivals(), ElementsAre(R"(MapLoader.OnePlayerHeadLoaded["2401"])", R"(MapLoader.OnePlayerHeadLoaded["2303"])",
                        R"(MapLoader.OnePlayerAniLoaded["heroMC1"])"));
    EXPECT_THAT(figures.getPlayerHead("2303"), HasText("DialogHead/2303_2"));

    // The main screen comes up after 2303 was loaded. Fetching 2402 brings it a call for 2303 as
    // well.
    load<FigureScreen>(MAINUI);
    figures.loadOneHead("2402");
    EXPECT_THAT(arrivals(), Contains(R"(MainUI.loadNpcPhotoComplete["2303"])"));
}

TEST_F(Loaders, AFightWaitsOnlyForNewEffectsAndNeverForAMissingOne) {
    auto& effects = FightAniLoader::get();
    record(effects.loadStart, "start");
    record(effects.loadProgress);
    record(effects.loadComplete, "complete");

    // Empty names leave nothing to wait for, so the answer is false and no signal is sent.
    EXPECT_FALSE(effects.loadFightAnis({"", ""}));
    // The repeated name counts once, which leaves two files and progress of 0.5 and 1. The missing
    // one counts as done, otherwise the fight would not begin.
    EXPECT_TRUE(effects.loadFightAnis({"HurtSpe1", "NoSuchEffect", "HurtSpe1"}));
    settle();
    // Both names have been dealt with, the missing one too, so a second fight starts without
    // waiting.
    EXPECT_FALSE(effects.loadFightAnis({"HurtSpe1", "NoSuchEffect"}));
    // Looking up an effect does not load it: after another settle it is still absent, and no
    // second start was heard.
    EXPECT_FALSE(effects.getFightAni("HurtSpe2"));
    settle();

    EXPECT_THAT(heard, ElementsAre("start", "0.5", "1", "complete"));
    EXPECT_TRUE(effects.getFightAni("HurtSpe1"));
    EXPECT_FALSE(effects.getFightAni("NoSuchEffect"));
    EXPECT_FALSE(effects.getFightAni("HurtSpe2"));
}

TEST_F(Loaders, EveryLoginLoadsThePictureFilesAndAnEndedOneHearsNothing) {
    auto& pictures = GamePicLoader::get();
    record(GameModuleManager::get()._onLoadStart, "start");
    record(pictures._onLoadProgress);
    record(pictures._onLoadComplete, "complete");

    pictures.loadPicRes();
    // The login ends before the queue runs, so the load under way is dropped together with its
    // completion.
    endLogin();
    settle();
    EXPECT_THAT(heard, Not(Contains("complete")));
    EXPECT_FALSE(pictures.getPicClass("ItemBomb"));

    for (int login = 0; login < 2; ++login) {
        heard.clear();
        pictures.loadPicRes();
        settle();
        // Progress runs from 0 to 1 twice before the completion, and the second login hears the
        // same again, because ending the first one let its pictures go.
        EXPECT_THAT(heard, ElementsAre("start", "0", "1", "0", "1", "complete"));
        EXPECT_TRUE(pictures.getPicClass("ItemBomb") && pictures.getHeadClass("HeadPic1"));
        endLogin();
    }
}

TEST_F(Loaders, ABrokenPictureFileIsNamedAndCanBeRetried) {
    Files::get().substitute("assets/GameAni/AllHead.clip", "not a clip");
    record(GamePicLoader::get()._onLoadComplete, "complete");
    GamePicLoader::get().loadPicRes();
    settle();
    // The alert names the file, and loading stops short of completion until it is answered.
    EXPECT_THAT(alertText(), HasText("assets/GameAni/AllHead"));
    EXPECT_THAT(heard, IsEmpty());

    // The good file has to be back before the alert is confirmed, since confirming starts the
    // retry.
    Files::get().restore("assets/GameAni/AllHead.clip");
    confirmAlert();
    EXPECT_THAT(heard, ElementsAre("complete"));
}

} // namespace
} // namespace velbor
