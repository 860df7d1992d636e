/*
 * Loads the ground picture by name from the main folder, then from the fallback folder, and ends
 * in `loaded` either way, so whoever waits for the map is not held up by a lacking picture.
 */
#include "screens/map/scene/map_background.h"

#include "core/clock.h"
#include "screens/map/map_config.h"
#include "shell/app_config.h"
#include "stage/picture_source.h"
#include "stage/stage.h"
#include "stage/theme.h"

namespace velbor {
namespace {

constexpr auto BG_PATH = "/assets/BG/";
constexpr auto fallbackPath = "assets/BG/";
constexpr QSizeF widestMap{MapConfig::baseWidth, Stage::height};

} // namespace

MapBackground::MapBackground()
    : plainGround(add<Box>("plainGround", {.size = widestMap, .fill = theme::khaki, .visible = false})) {
    setSize(widestMap);
}

void MapBackground::loadBG(const QString& name) {
    // Both the pending progress signal and the picture callback belong to `loading`, so an
    // abandoned request can no longer report anything.
    loading.dropCallbacks();
    bgLoader.setSource({});
    request(name, false);
}

void MapBackground::request(const QString& name, bool isRetry) {
    const QString address = (isRetry ? fallbackPath : BG_PATH) + name + AppConfig::get().APP_VERSION;
    // Told in a later turn, as the load itself is.
    Clock::get().soon(loading, [this] { progressed.dispatch(0); });
    PictureSource::load(loading, address, [this, name, address, isRetry](const PictureSource::Shared& picture) {
        // The first failure sends no `loaded`; progress merely starts at 0 again for the second
        // attempt.
        if (!picture && !isRetry)
            return request(name, true);
        plainGround.setVisible(!picture);
        if (picture)
            bgLoader.setSource(address);
        progressed.dispatch(1);
        loaded.dispatch();
    });
}

} // namespace velbor
