#pragma once

#include "shell/bundle.h"
#include "tests/support/game.h"

namespace velbor {

/// Taps a button of the main screen's activity panel, after sliding the panel open if it must.
inline void openActivity(Game& game, const QString& button) {
    if (game.get("MainUI/_scaleCon0").y() < 0) {
        game.tap("MainUI/_scaleBtn");
        game.wait(1100ms);
    }
    game.tap("MainUI/" + button);
}

/// Cuts every connection and lets the client make one again, and says how often it asked for the reply of the id
/// over it: what a screen still awaits is asked for again, and only that.
inline std::size_t askedOverAConnectionMadeAgain(Game& game, int replyId) {
    game.clearRequests();
    game.sandbox.server.cutConnections();
    game.wait(45s);
    return game.requests(replyId).size();
}

/// Opens again a screen that was left while the sandbox held its answer back: it asks once more and waits afresh, and
/// the answers, let come, fill it.
inline void expectToWaitAfreshWhenOpenedAgain(Game& game, const QString& button, const QString& screen, int replyId) {
    const Bundle common{"common"};
    const std::size_t asked = game.requests(replyId).size();
    openActivity(game, button);
    EXPECT_EQ(game.requests(replyId).size(), asked + 1);
    game.wait(1s);
    EXPECT_EQ(game.textOf(screen + "/wait/word"), common("waitingForAnswer")) << "a new question is not yet unanswered";
    game.sandbox.server.release(replyId);
    game.settle();
    EXPECT_FALSE(game.shows(screen + "/wait"));
}

} // namespace velbor
