#pragma once

#include "core/lifetime.h"
#include "shell/assets/asset_queue.h"

namespace velbor {

/// Fetches the two files of effect animations once the game stands. Until a file is there its lookups give nothing.
class GameAniLoader : public PerRun<GameAniLoader> {
public:
    void loadAllGameAni();
    void pause() { queue.pause(); }
    void resume() { queue.start(); }

    /// A class of "assets/GameAni/Special".
    ClipClass getSpecialAni(const QString& name) const;
    /// A class of "assets/GameAni/OpenNewFunc", which announces a newly unlocked function.
    ClipClass getOpenFuncAni(const QString& name) const;

    // No file is shipped for these kinds, so their callers always use a fallback.
    ClipClass getHeroAni(const QString&) const { return {}; }
    ClipClass getEnemyAni(const QString&) const { return {}; }
    ClipClass getSkillAni(const QString&) const { return {}; }
    ClipClass getHelpPicDef(const QString&) const { return {}; }
    ClipClass getVelborAction(const QString&) const { return {}; }
    ClipClass getDialogHead(const QString&) const { return {}; }

private:
    AssetQueue queue;
};

} // namespace velbor
