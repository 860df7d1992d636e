#pragma once

#include "stage/picture.h"

namespace velbor {

/// Fetches a fight's background and shows it. When there is none to be had, it shows plain ground.
class FightBGLoader : public Node {
public:
    /// Takes the old picture away at once, and raises `onComplete` in a later turn.
    void loadFightBG(int id);
    void clearFightBG();

    Signal<> onComplete;

private:
    /// Tries the addresses in turn.
    void fetch(QStringList addresses);
    void showGround(const QString& source);

    Picture& _FBLoader = add<Picture>("_FBLoader");
    Owner request;
};

} // namespace velbor
