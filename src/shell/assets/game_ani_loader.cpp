/*
 * Queues two effect files under fixed ids and looks their classes up by the same ids. Loading
 * again adds no second entry, because the queue refuses ids it already holds.
 */
#include "shell/assets/game_ani_loader.h"

namespace velbor {
namespace {

constexpr auto specialEffects = "Special";
constexpr auto newFunctions = "OpenNewFunc";

} // namespace

void GameAniLoader::loadAllGameAni() {
    for (const QString file : {specialEffects, newFunctions})
        queue.add({.id = file, .path = "assets/GameAni/" + file});
    queue.start();
}

ClipClass GameAniLoader::getSpecialAni(const QString& name) const {
    return queue.findClass(specialEffects, name);
}

ClipClass GameAniLoader::getOpenFuncAni(const QString& name) const {
    return queue.findClass(newFunctions, name);
}

} // namespace velbor
