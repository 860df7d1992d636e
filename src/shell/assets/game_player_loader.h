#pragma once

#include "core/lifetime.h"
#include "shell/assets/asset_queue.h"

namespace velbor {

/// Fetches figures and the heads of talk windows on demand. A lookup that misses gives nothing and queues the file;
/// its arrival is announced to the map, the fight, the set-army screen and the main screen, which then ask again.
class GamePlayerLoader : public PerRun<GamePlayerLoader>, private Owner {
public:
    static constexpr auto RES_DIC = "assets/player/";
    static constexpr auto HEAD_DIC = "assets/DialogHead/";

    GamePlayerLoader();

    ClipClass getPlayersClass(const QString& id);
    /// The source for a `Picture`, or "".
    QString getPlayerHead(const QString& pic);

    void loadOnePlayer(const QString& id);
    /// Heads come before figures, and the one asked for last comes first.
    void loadOneHead(const QString& pic);

    void pause() { queue.pause(); }
    void resume() { queue.start(); }

private:
    AssetQueue queue;
    int picPriority = 1;
};

} // namespace velbor
