#include "screens/map/figures/base_crowd.h"

#include "data/map/map_data.h"
#include "screens/map/map_config.h"

#include <ranges>

namespace velbor {
namespace {

constexpr QRect spawnZone{0, 385, static_cast<int>(MapConfig::baseWidth), 240};
constexpr Rgb nameColour = 0xFFFFCC;

} // namespace

void BaseCrowd::createOtherPlayer(int uid) {
    const MapPlayer* player = MapData::get().findPlayer(uid);
    if (!player || saveAllPlayers.contains(uid) || std::ssize(saveAllPlayers) > MAX_PLAYER_IN_BASE)
        return;
    auto& figure = layer.add<OneMoveClass>("player" + str(uid), uid, player->shape, OneMoveClass::Build::big);
    figure.placeAt(freeSpot(spawnZone));
    figure.chooseSpot = [this](const QRect& zone) { return freeSpot(zone); };
    figure.createPlayerName(player->name, nameColour);
    figure.createPlayerJunxian(player->junxian);
    figure.creatPlayerJuntuan(player->juntuan);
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

QPointF BaseCrowd::freeSpot(const QRect& zone) const {
    std::vector<QPointF> taken;
    for (const auto& [uid, figure] : saveAllPlayers)
        taken.push_back(figure->destination());
    return roomySpot(zone, taken);
}

void BaseCrowd::applyShown(OneMoveClass& figure) const {
    figure.setVisible(areShown);
    areShown ? figure.startAutoMove() : figure.stopAutoMove();
}

} // namespace velbor
