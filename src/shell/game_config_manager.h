#pragma once

#include "core/lifetime.h"
#include "core/signal.h"
#include "core/spreadsheet.h"
#include "platform/files.h"

#include <QString>

#include <functional>
#include <vector>

namespace velbor {

/// A spreadsheet, such as "cfg/task.xml", and what turns it into lookup tables.
struct ConfigFile {
    QString path;
    std::function<void(const Spreadsheet&)> parser;
};

/// Loads the game's spreadsheets one after another and hands each to its parser. The tables they fill last for one
/// login, so every login runs it anew. A file that is missing or malformed holds the run up with an alert.
class GameConfigManager : public PerRun<GameConfigManager> {
public:
    /// The files in the order of loading. The application gives them once, since the parsers lie on a higher floor.
    void setConfigFiles(std::vector<ConfigFile> files) { allConfigFiles = std::move(files); }

    /// Starts the run at the first file, abandoning one that is under way.
    void loadConfigFile();

    Signal<> _configLoadStart;
    /// How much of the file in flight has arrived, from 0 to 1.
    Signal<double> _configProgress;
    /// Comes after the last parser has returned.
    Signal<> _configLoadFinish;

private:
    /// Owns the request in flight or the alert, so that a run ends with the login that started it.
    struct Run : Owner, PerLogin<Run> {};

    void requestCurrentFile();
    void loadComplete(const Files::Bytes& bytes);
    void offerRetry(const QString& path);

    std::vector<ConfigFile> allConfigFiles;
    std::size_t currConfigIndex = 0;
};

} // namespace velbor
