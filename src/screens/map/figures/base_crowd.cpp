/*
 * Keeps one wandering figure per player id on the layer it was given, and adds, hides or removes
 * them as players come and go. The map holds plain pointers to nodes of that layer, so an entry
 * leaves it before its figure is removed.
 */
#include "screens/map/figures/base_crowd.h"

#include "data/map/map_data.h"
#include "screens/map/map_config.h"

#include <ranges>

namespace velbor {
namespace {

/// Lower than the zone where they wander, by 35: the first walk brings a newcomer into the street.
constexpr QRect spawnZone{0, 385, static_cast<int>(MapConfig::baseWidth), 240};
constexpr Rgb nameColour = 0xFFFFCC;

} // namespace

void BaseCrowd::createOtherPlayer(int uid) {
    const MapPlayer* player = MapData::get().findPlayer(uid);
    // With 50 figures held one more still gets in; at 51 the next is refused. A second call for
    // the same id changes nothing.
    if (!player || saveAllPlayers.contains(uid) || std::ssize(saveAllPlayers) > MAX_PLAYER_IN_BASE)
        return;
    auto& figure = layer.add<OneMoveClass>("player" + str(uid), uid, player->shape, OneMoveClass::Build::big);
    figure.placeAt(randomSpot(spawnZone));
    figure.createPlayerName(player->name, nameColour);
    figure.createPlayerJunxian(player->junxian);
    figure.creatPlayerJuntuan(player->juntuan);
    // A newcomer follows the present choice, so one who arrives while the crowd is hidden stays
    // hidden and still.
    applyShown(figure);
    saveAllPlayers.emplace(uid, &figure);
}

void BaseCrowd::deleteOtherPlayer(int uid) {
    if (const auto entry = saveAllPlayers.extract(uid))
        entry.mapped()->removeMySelf();
}

void BaseCrowd::deleteTempPlays() {
    for (const auto& [uid, figure] : std::exchange(saveAllPlayers, {}))
        figure->removeMySelf();
}

void BaseCrowd::hiderPlayers() {
    areShown = !areShown;
    for (const auto& [uid, figure] : saveAllPlayers)
        applyShown(*figure);
}

void BaseCrowd::OnePlayerAniLoaded(const QString& classId) {
    for (const auto& [uid, figure] : saveAllPlayers)
        figure->changeMoveClass(classId);
}

std::vector<OneMoveClass*> BaseCrowd::shownFigures() const {
    if (!areShown)
        return {};
    const auto figures = std::views::values(saveAllPlayers);
    return {figures.begin(), figures.end()};
}

void BaseCrowd::applyShown(OneMoveClass& figure) const {
    figure.setVisible(areShown);
    // Hidden figures also lose their wander timer, and begin with a fresh pause when shown again.
    areShown ? figure.startAutoMove() : figure.stopAutoMove();
}

} // namespace velbor
