/*
 * Queues a fight's effects and announces loading only if at least one id was not held by the queue
 * before.
 */
#include "shell/assets/fight_ani_loader.h"

namespace velbor {

bool FightAniLoader::loadFightAnis(const QStringList& ids) {
    bool isAnyNew = false;
    for (const QString& aid : ids)
        if (!aid.isEmpty())
            isAnyNew |= queue.add({.id = aid, .path = RES_DIC + aid});
    queue.start();
    if (isAnyNew)
        loadStart.dispatch();
    return isAnyNew;
}

} // namespace velbor
