// The tower's keeper opens it. The climb is the client's own, so there is nothing to keep.

#include "sandbox/feature.h"
#include "sandbox/game/story.h"

namespace velbor::sandbox {

void installTower(World& world) {
    world.when<NpcFunctionChosen>([](Player& player, const NpcFunctionChosen& chosen) {
        if (chosen.function == npcFunction::tower)
            player.send(CProtocol::MSG_GET_TOWER_FB_INF, Value::object({{"inf", Value::array({1, 1})}}));
    });
    world.on(CProtocol::MSG_STOP_TOWER_FIGHT, [](const Request&) {});
}

} // namespace velbor::sandbox
