#pragma once

#include "screens/army/guide/drag_move_movie_clip.h"

namespace velbor {

/// Leads a newcomer through the set-army screen, with its own hand and the main screen's arrow. One guide has a hero
/// placed, after the tavern; the other a mine, after the workshop. Other screens start them.
class ArmyGuide final : public Node {
public:
    /// The screen has opened.
    void createXSPrompt(bool hasRestingHero);
    void onMinesTab();
    void onHeroPlaced();
    void onMinePlaced();
    /// The screen has closed; a guide goes on at its next opening.
    void onClosed();
    /// The player has left by the close button, which ends a guide.
    void onQuit();

    /// Takes the hand away.
    void clearXSPrompt();
    /// Ends both guides.
    void clearXSPrompt2();

private:
    dragMoveMovieClip& hand();

    Weak<dragMoveMovieClip> xsPrompt;
};

} // namespace velbor
