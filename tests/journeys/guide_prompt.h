#pragma once

#include "stage/clip.h"
#include "tests/support/game.h"
#include "widgets/guide_prompt.h"

#include <gtest/gtest.h>

// What the journeys that meet the newbie guide's prompt share.
namespace velbor {

/// Every screen shows the one prompt clip for its step of the guide: its own parts are a frame of a left, a middle and
/// a right piece, and an arrow, so that its caller can hide the frame or stretch it.
inline void expectGuidePrompt(const Game& game, const QString& path) {
    const auto& prompt = game.get<Clip>(path);
    EXPECT_EQ(prompt.clipClass().timeline, GuidePrompt::promptClip().timeline) << path;
    const Clip* kuang = prompt.child("kuang");
    ASSERT_TRUE(kuang) << path;
    for (const QString piece : {"left", "middle", "right"})
        EXPECT_TRUE(kuang->child(piece)) << path << " has no " << piece;
    EXPECT_TRUE(prompt.child("jiantou")) << path;
}

/// A prompt shown without its frame: its arrow shows, and none of the pieces that paint the frame (the frame itself
/// paints nothing, so it never counts as shown).
inline void expectArrowWithoutFrame(const Game& game, const QString& path) {
    EXPECT_TRUE(game.shows(path + "/jiantou")) << path;
    for (const QString piece : {"left", "middle", "right"})
        EXPECT_FALSE(game.shows(path + "/kuang/" + piece)) << path << " shows its frame's " << piece;
}

} // namespace velbor
