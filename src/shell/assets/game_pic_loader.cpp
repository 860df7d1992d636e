/*
 * Loads the files in a chain, where each arrival requests the next index until `fileCount` ends
 * the run. A failed file halts the chain at its index until a retry requests it again.
 */
#include "shell/assets/game_pic_loader.h"

#include "shell/bundle.h"
#include "shell/game_module_manager.h"
#include "shell/retry_box.h"

namespace velbor {
namespace {

// The order must match `itemFile` and `headFile`, which index this array.
constexpr std::array paths = {"assets/GameAni/allitems", "assets/GameAni/AllHead"};

} // namespace

void GamePicLoader::loadPicRes() {
    // Without this, an earlier run's callback could continue its own chain beside the new one.
    Run::get().dropCallbacks();
    GameModuleManager::get()._onLoadStart.dispatch();
    request(itemFile);
}

void GamePicLoader::request(std::size_t index) {
    if (index == fileCount)
        return _onLoadComplete.dispatch();
    ClipFile::load(Run::get(), paths[index], [this, index](const ClipFile::Shared& file) {
        if (!file)
            return offerRetry(index);
        files[index] = file;
        _onLoadProgress.dispatch(1);
        request(index + 1);
    });
    _onLoadProgress.dispatch(0);
}

void GamePicLoader::offerRetry(std::size_t index) {
    offerRetryOrLeave(
        Bundle{"Velbor"}("PicturesFailed").arg(paths[index]), Run::get(), [this, index] { request(index); });
}

// A new run does not clear `files`, so a file loaded earlier keeps answering until its replacement
// arrives.
ClipClass GamePicLoader::findClass(std::size_t index, const QString& name) const {
    return files[index] ? files[index]->findClass(name) : ClipClass{};
}

} // namespace velbor
