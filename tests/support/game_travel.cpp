/*
 * Moves the player between maps and up to NPCs by taps alone. Talking builds on approaching, which
 * first travels to the NPC's map, and taps on map nodes go through one helper that waits, or turns
 * the home base's page, until the target can be reached.
 */
#include "core/text.h"
#include "data/map/map_data.h"
#include "screens/map/figures/simple_move_class.h"
#include "tests/support/game.h"

namespace velbor {
namespace {

int currentMap() {
    return MapData::get().currentMapID;
}

/// Walks towards one edge of the home base, where the camera turns the page.
void turnPage(Game& game, bool toTheRight) {
    const Node& ground = game.get("MapLoader/ui");
    for (int y = 440; y < 530; y += 20)
        for (int inset = 10; inset < 190; inset += 20) {
            const QPointF point(toTheRight ? Stage::width - inset : inset, y);
            // Only a point where the ground itself is hit will do, since another node there would
            // be hit instead.
            if (Stage::get().root().nodeAt(point) != &ground)
                continue;
            game.tapAt(point);
            game.waitUntil([&] { return !game.get<SimpleMoveClass>("MapLoader/velborPlayer").isMoving(); });
            return game.wait(3s);
        }
    // Other players stand in the way; they will move on.
    game.wait(3s);
}

void tapOnMap(Game& game, const QString& name) {
    Node& node = game.get("MapLoader/" + name);
    // After 20 failed tries the tap below is made regardless.
    for (int tries = 0; tries < 20 && !game.reach(node); ++tries) {
        if (currentMap() == MapName::BASE_ID)
            turnPage(game, node.scenePos().x() > Stage::width / 2);
        else
            game.wait(1s);
    }
    game.tap("MapLoader/" + name);
}

} // namespace

void Game::goToMap(int mapId) {
    const auto waitFor = [this](
                             int id) { waitUntil([id] { return currentMap() == id && !MapData::get().isChangeMap; }); };
    if (shows("showNpcTalk"))
        tap("showNpcTalk/_closeBtn");
    if (currentMap() != mapId && currentMap() != MapName::WORLD_ID) {
        tapOnMap(*this, "exit");
        waitFor(MapName::WORLD_ID);
    }
    // Already false when the world map was the goal, so the lowest name tapped is "map1", the home
    // base; map 3 is "map2".
    if (currentMap() != mapId) {
        tapOnMap(*this, "worldMap/map" + str(mapId - 1));
        waitFor(mapId);
    }
}

void Game::approach(int npcId) {
    goToMap(npcId / 100);
    // Id 304 leads to map 3 and "npc4".
    tapOnMap(*this, "npc" + str(npcId % 100));
    waitUntil([this] { return shows("showNpcTalk"); });
}

void Game::talkTo(int npcId, int function) {
    approach(npcId);
    tap("showNpcTalk/function" + str(function));
}

} // namespace velbor
