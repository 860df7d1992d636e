/*
 * Checks frame by frame that each animation ends where it should, tells its holder and goes on
 * with the right segment. The tables give the last frame of every segment, and a table's index is
 * the number in the clip's name. Holder collects the events, playTo runs the clip to a frame, and
 * expectSegments repeats this for each label of a model. Clock::get() drives the frames, so no
 * real time passes. The last test checks the hp bar instead of a clip.
 */
#include "core/text.h"
#include "shell/assets/game_sprite.h"
#include "shell/assets/my_movie_clip_class.h"
#include "tests/support/stage_rig.h"

namespace velbor {
namespace {

/// The last frames of "_stand", "_move", "_hurt", "_attack", "_dead" and, where there is one, "_stand2".
using LastFrames = std::vector<int>;

// Frames count through the whole clip, not from the start of a segment: the first model's move
// ends on 39, after its idle on 17.
const std::vector<LastFrames> heroModels{
    {17, 39, 62, 82, 115}, {16, 38, 61, 83, 119}, {21, 46, 70, 96, 136}, {23, 45, 66, 91, 127}, {21, 43, 68, 91, 124}};
const std::vector<LastFrames> enemyModels{{22, 42, 62, 80, 111, 126}, {24, 40, 58, 76, 104}, {23, 43, 62, 82, 112},
    {23, 40, 60, 79, 112}, {24, 43, 62, 82, 113, 130}, {25, 47, 67, 85, 119}, {17, 43, 68, 90, 116, 133},
    {16, 42, 70, 92, 125}, {22, 44, 62, 84, 116, 131}, {23, 41, 61, 83, 112}, {22, 44, 66, 84, 113, 128},
    {23, 45, 66, 91, 121}, {20, 36, 56, 85, 118}, {22, 41, 57, 74, 104, 119}, {22, 39, 58, 75, 104, 119},
    {23, 43, 62, 85, 116}, {17, 36, 55, 78, 110, 123}, {24, 48, 66, 85, 116}, {23, 42, 62, 82, 113, 128},
    {21, 37, 53, 72, 103, 118}, {23, 39, 53, 71, 102}, {23, 43, 61, 80, 111}, {22, 38, 58, 77, 108, 123},
    {24, 44, 61, 79, 110}, {23, 41, 58, 81, 114, 129}};

/// A holder that notes what its clip sends.
struct Holder : GameSprite {
    // Some events are sent by the holder and others by its clip, so both are listened to. The
    // handlers keep this, so a Holder has to stay where it was built.
    explicit Holder(const ClipClass& clipClass) : GameSprite(clipClass) {
        for (const char* type :
            {"HurtActionFinish", "AttackActionFinish", "DeadActionFinish", "HurtSpeEnd", "BoomActionOver"})
            on(type, [this](const Event& event) { heard << event.type; });
        for (const char* type : {"LoopCurrentAction", "startfight"})
            mc.on(type, [this](const Event& event) { heard << event.type; });
    }

    /// What is sent on reaching that frame; nothing may be sent before it.
    QString playTo(int frame) {
        // Stops one frame short first, then takes the last step. From frame 1 to 17 that is 15
        // frames with nothing heard and one more that may send. The clip must therefore stand
        // before the target frame. Joining all events makes a double one fail the comparison.
        heard.clear();
        Clock::get().advanceFrames(frame - 1 - mc.currentFrame());
        EXPECT_EQ(mc.currentFrame(), frame - 1);
        EXPECT_THAT(heard, IsEmpty());
        Clock::get().advanceFrames(1);
        return heard.join(' ');
    }

    QStringList heard;
};

void expectSegments(const ClipClass& model, const LastFrames& last) {
    const struct {
        const char* label;
        const char* event;
        // The order follows LastFrames, whose length decides how many rows are used: one for map
        // figures, two for most walkers, six for enemies with a second idle.
        const char* next;
    } segments[] = {{"_stand", "", "_stand"}, {"_move", "", "_move"}, {"_hurt", "HurtActionFinish", "_stand"},
        {"_attack", "AttackActionFinish", "_stand"}, {"_dead", "DeadActionFinish", "_dead"},
        {"_stand2", "", "_stand2"}};
    Holder holder{model};
    for (std::size_t index = 0; index < last.size(); ++index) {
        const auto& [label, event, next] = segments[index];
        SCOPED_TRACE(label);
        ASSERT_TRUE(holder.changeAni(label));
        EXPECT_EQ(holder.playTo(last[index]), event);
        // On its last frame a segment has already jumped: loops are back at their own start, a
        // hurt or an attack is in _stand. A death remains on its last frame, which is what the
        // next check distinguishes.
        EXPECT_EQ(holder.mc.currentLabel(), next);
        EXPECT_EQ(holder.mc.isPlaying(), holder.mc.currentFrame() != last[index]) << "only a death stays on its end";
    }
}

ClipClass modelNamed(const QString& name) {
    return requireClip("assets/player/" + name, name);
}

TEST(TroopClips, EveryActionEndsOnItsFrameAndTellsItsHolder) {
    for (const auto& [family, models] : {std::pair{"heroMC", heroModels}, {"EnemyMC", enemyModels}})
        for (std::size_t number = 0; number < models.size(); ++number) {
            SCOPED_TRACE(family + std::to_string(number));
            expectSegments(modelNamed(family + str(number)), models[number]);
        }
    for (const char* standIn : {"default_hero", "default_enemy"})
        expectSegments(builtinClip(standIn), {54, 116, 83, 145, 191});
}

TEST(TroopClips, AFlaggedEnemyLeavesItsIdleLoopToItsHolder) {
    for (std::size_t number = 0; number < enemyModels.size(); ++number) {
        Holder holder{modelNamed("EnemyMC" + str(number))};
        // With this flag the clip no longer jumps back by itself. It stops on the last idle frame
        // and sends LoopCurrentAction, leaving the holder to decide.
        holder.mc.setClipFlag("isFlag", true);
        // Models without a second idle refuse the label and stay in the first one, so the expected
        // frame is then the end of _stand.
        const bool hasSecondIdle = holder.changeAni("_stand2");
        const int last = hasSecondIdle ? enemyModels[number].back() : enemyModels[number].front();
        EXPECT_EQ(holder.playTo(last), "LoopCurrentAction") << number;
        EXPECT_EQ(holder.mc.currentFrame(), last) << number;
    }
}

TEST(MapClips, FiguresLoopWhereTheMapPlaysThemAndAFlaggedNpcHandsItsLoopOver) {
    const int areaPeople[] = {17, 17, 30, 45, 25, 21, 46, 19, 17, 23, 32, 28, 28, 33, 19, 17, 17, 17, 19, 17, 17};
    // The names count from MapNPC1, while the hero and enemy models count from 0.
    for (int number = 1; const int last : areaPeople) {
        const QString name = "MapNPC" + str(number++);
        SCOPED_TRACE(name.toStdString());
        expectSegments(modelNamed(name), {last});
        // A fresh clip is needed, since the one above has already played and carries no flag.
        Holder flagged{modelNamed(name)};
        flagged.mc.setClipFlag("isFlag", true);
        ASSERT_TRUE(flagged.changeAni("_stand"));
        EXPECT_EQ(flagged.playTo(last), "LoopCurrentAction");
    }
    const std::pair<const char*, LastFrames> walkers[] = {{"BoySmallPlayer0", {14, 38}}, {"GirlSmallPlayer1", {14, 38}},
        {"BoySmallPlayer2", {30, 54}}, {"BoySmallPlayer3", {30, 54}}, {"GirlSmallPlayer3", {30, 54}},
        {"BoySmallPlayer4", {30, 54}}, {"GirlSmallPlayer5", {33, 54}}, {"BoyBigPlayer", {7, 31, 55, 62, 71}}};
    for (const auto& [name, last] : walkers) {
        SCOPED_TRACE(name);
        expectSegments(modelNamed(name), last);
    }
}

TEST(FightClips, EffectsReportOnTheirLastFrame) {
    for (int number = 1; const int last : {21, 13, 21, 21, 18}) {
        const QString name = "HurtSpe" + str(number++);
        Holder holder{requireClip("assets/FightAni/" + name, name)};
        EXPECT_EQ(holder.playTo(last), "HurtSpeEnd");
        // An effect does not stop by itself after its report.
        EXPECT_TRUE(holder.mc.isPlaying());
    }
    EXPECT_EQ(Holder{builtinClip("BombAffect")}.playTo(30), "BoomActionOver");
    EXPECT_EQ(Holder{builtinClip("StartFight")}.playTo(41), "startfight");
}

TEST(FightClips, AHoldersHpBarStaysWithinItsTrack) {
    MyMovieClipClass holder{builtinClip("default_hero")};
    holder.addHpView();
    const double full = holder.hpMC()->fullWidth();
    // Too much hp fills the bar and no more, negative hp leaves it empty, and a maximum of 0 also
    // gives an empty bar instead of a division by zero.
    for (const auto& [hp, maxHp, share] : {std::tuple{50, 100, 0.5}, {500, 100, 1}, {-5, 100, 0}, {5, 0, 0}}) {
        // Set before the hp, so that the share is reckoned from the new maximum.
        holder.maxHp = maxHp;
        holder.setHp(hp);
        EXPECT_NEAR(holder.hpMC()->fillWidth(), full * share, 0.99) << hp << " of " << maxHp;
    }
    // Without a real width the comparisons above would pass for any share.
    EXPECT_GT(full, 20);
}

} // namespace
} // namespace velbor
