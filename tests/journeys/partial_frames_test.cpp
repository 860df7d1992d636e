#include "stage/stage_view.h"
#include "tests/journeys/social.h"
#include "tests/support/fights.h"

#include <QCoreApplication>

#include <string>

namespace velbor {
namespace {

/// Lets time pass frame by frame, the window painting only what changed, as on a phone: each turn runs what fell due
/// since the last frame, such as baking what waits for its turn, then the frame's moves, and then it is painted. A
/// figure whose new pose is not baked within a turn walks on with the earlier one.
void playFrames(Millis span) {
    for (auto left = span * Clock::framesPerSecond / 1s; left > 0; --left) {
        Clock::get().advanceFrames(1);
        QCoreApplication::processEvents();
    }
}

/// Opens the first fight of a sign-in from the chat and plays on to its result, the chat and the base, comparing what
/// the window shows at each moment with the stage painted whole. None of the fight's figures' poses has been baked yet,
/// so each new one waits its turn. Each moment's picture goes to the gallery under a name that ends in `shots`, if
/// given.
void playTheFirstFightComparingFrames(QSize window, const QString& shots = {}) {
    Game game{Account::veteran, {.window = window}};
    game.tap(chatButton);
    game.type("ChatUI/inputUI", "/fight 1406");
    QWidget& viewport = *game.window().viewport();
    // A picture for the gallery is painted whole; the window paints only what changed again after it.
    const auto shot = [&](const QString& name) {
        if (!shots.isEmpty())
            game.shot(name + shots);
        viewport.setUpdatesEnabled(true);
        game.settle();
    };
    viewport.setUpdatesEnabled(true);
    game.settle();
    game.tap("ChatUI/sendBtn");
    // Its figures walk on and change pose while they wait, as the chat closes over the fight's field.
    // Plays on frame by frame, then compares the window with the stage painted whole.
    const auto showsWhatAWholeFrameShows = [&](Millis span, const std::string& moment) {
        playFrames(span);
        game.settle();
        EXPECT_EQ(game.pixelsAstrayFromWhole(), 0) << moment;
    };
    for (int moment = 1; moment <= 6; ++moment)
        showsWhatAWholeFrameShows(500ms, "the fight at " + std::to_string(moment * 500) + " ms");
    shot("fight/opening");
    ASSERT_TRUE(game.shows("FightNewEx/skipBtn"));

    skipFight(game);
    showsWhatAWholeFrameShows(3s, "its result window");
    ASSERT_TRUE(game.shows("_score"));
    shot("fight/victory");
    game.tap("_score/_sureBtn");
    showsWhatAWholeFrameShows(3s, "the chat, which the fight was started from");
    ASSERT_TRUE(game.shows("ChatUI/closeBtn"));
    shot("social/chat_after_a_fight");
    game.tap("ChatUI/closeBtn");
    showsWhatAWholeFrameShows(3s, "the base after the fight");
    shot("map/base_after_a_fight");
    viewport.setUpdatesEnabled(false);
}

TEST(PartialFrames, TheFirstFightItsResultTheChatAndTheBaseShowWhatWholeFramesShowOnAPhone) {
    playTheFirstFightComparingFrames({2400, 1080}, "_on_a_phone");
}

TEST(PartialFrames, TheFirstFightItsResultTheChatAndTheBaseShowWhatWholeFramesShowOnTheStagesOwnSize) {
    playTheFirstFightComparingFrames({Stage::width, Stage::height});
}

} // namespace
} // namespace velbor
