#pragma once

#include "core/lifetime.h"
#include "shell/assets/asset_queue.h"

namespace velbor {

/// Fetches the effects that one fight needs before it starts. One that fails to load counts as done, and the fight
/// is played without it.
class FightAniLoader : public PerRun<FightAniLoader> {
public:
    static constexpr auto RES_DIC = "assets/FightAni/";

    /// Whether any of them is new, so that the caller must wait for `loadComplete`. Empty ids are skipped.
    bool loadFightAnis(const QStringList& ids);
    /// Nothing for an id that was never listed.
    ClipClass getFightAni(const QString& aid) const { return queue.findClass(aid, aid); }

private:
    AssetQueue queue;

public:
    Signal<> loadStart;
    Signal<double>& loadProgress = queue.progressed;
    Signal<>& loadComplete = queue.finished;
};

} // namespace velbor
