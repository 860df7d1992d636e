/*
 * Runs through the spreadsheets by index, requesting the next only after the current one has been
 * parsed. A failure leaves the index alone, so a retry asks for the same file and later parsers
 * wait.
 */
#include "shell/game_config_manager.h"

#include "shell/app_config.h"
#include "shell/bundle.h"
#include "shell/retry_box.h"

namespace velbor {

void GameConfigManager::loadConfigFile() {
    // Dropped before the index is reset, or an answer from the old run could be parsed as the
    // first file.
    Run::get().dropCallbacks();
    currConfigIndex = 0;
    _configLoadStart.dispatch();
    requestCurrentFile();
}

void GameConfigManager::requestCurrentFile() {
    // An empty list also ends here, with start and finish but no progress.
    if (currConfigIndex >= allConfigFiles.size()) {
        _configLoadFinish.dispatch();
        return;
    }
    Files::get().load(Run::get(), allConfigFiles[currConfigIndex].path + AppConfig::get().APP_VERSION,
        [this](const Files::Bytes& bytes) { loadComplete(bytes); });
    _configProgress.dispatch(0);
}

void GameConfigManager::loadComplete(const Files::Bytes& bytes) {
    const auto& file = allConfigFiles[currConfigIndex];
    const auto sheet = bytes ? Spreadsheet::parse(*bytes) : std::nullopt;
    if (!sheet) {
        offerRetry(file.path);
        return;
    }
    _configProgress.dispatch(1);
    file.parser(*sheet);
    ++currConfigIndex;
    requestCurrentFile();
}

void GameConfigManager::offerRetry(const QString& path) {
    offerRetryOrLeave(Bundle{"Velbor"}("ConfigFailed").arg(path), Run::get(), [this] { requestCurrentFile(); });
}

} // namespace velbor
