/*
 * Finds the picture for a fight's background, tries two addresses for it and falls back to plain
 * ground. Both outcomes end in `showGround`, which raises `onComplete`, so a fight that waits for
 * its background goes on even when no picture comes.
 */
#include "screens/fight/fight_bg_loader.h"

#include "core/clock.h"
#include "shell/app_config.h"
#include "shell/game_module_manager.h"
#include "stage/picture_source.h"
#include "stage/stage.h"

namespace velbor {
namespace {

/// By id, from 1.
constexpr const char* files[] = {"CunZhuang.jpg", "XiaoShanCun.jpg", "gucheng.jpg", "wuchao.jpg", "shouchun.jpg",
    "shiji.jpg", "xinye.jpg", "huarongdao.jpg", "nanjun.jpg", "xiaojiujia.jpg", "hanzhong.jpg", "xuchang.jpg",
    "baidicheng.jpg"};
constexpr auto plainGround = "images/fight/plainGround.png";

QStringList addressesOf(int id) {
    // Ids run from 1 to 13: 1 gives `files[0]`, while 0 or 14 gives no address and so plain
    // ground.
    if (id < 1 || id > std::ssize(files))
        return {};
    const QString file = files[id - 1] + AppConfig::get().APP_VERSION;
    return {"/assets/BG/" + file, "assets/BG/" + file};
}

} // namespace

void FightBGLoader::loadFightBG(int id) {
    clearFightBG();
    fetch(addressesOf(id));
}

void FightBGLoader::clearFightBG() {
    request.dropCallbacks();
    _FBLoader.setSource({});
}

void FightBGLoader::fetch(QStringList addresses) {
    // Deferred under `request`, so that `clearFightBG` can still call it off, as it does a picture
    // on its way.
    if (addresses.isEmpty())
        return Clock::get().soon(request, [this] { showGround(plainGround); });
    const QString address = addresses.takeFirst();
    PictureSource::load(request, address, [this, address, addresses](const PictureSource::Shared& picture) {
        picture ? showGround(address) : fetch(addresses);
    });
}

void FightBGLoader::showGround(const QString& source) {
    _FBLoader.setSize(Stage::bounds.size());
    _FBLoader.setSource(source);
    GameModuleManager::get()._onLoadProgress.dispatch(1);
    onComplete.dispatch();
}

} // namespace velbor
