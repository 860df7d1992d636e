#pragma once

#include "bench/played/running.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <functional>

namespace velbor::bench::played {

/// A copy of the built program that speaks to a sandbox of its own.
class Installation {
public:
    Installation();

    QString path() const { return folder.path(); }

    /// A text of the program's bundles, as the program shows it.
    QString text(const QString& bundle, const QString& key) const;

private:
    /// The copy is linked to the built file; a file that changes must be a file of its own.
    void rewrite(const QString& file, const std::function<QString(QString)>& change) const;

    QTemporaryDir folder{QDir::tempPath() + "/velbor-played-XXXXXX"};
    quint16 port = 0;
    quint16 httpPort = 0;
    Running sandbox;
};

} // namespace velbor::bench::played
