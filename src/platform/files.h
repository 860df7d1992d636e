#pragma once

#include "core/lifetime.h"
#include "core/owner.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <functional>
#include <optional>

namespace velbor {

/// The files that ship beside the program. An address is a path within the content folder, with an optional query
/// such as "?v=1.0.1", which a local file ignores. No address leads out of the folder.
class Files : public PerRun<Files> {
public:
    using Bytes = std::optional<QByteArray>;

    Files();

    /// The full path of an existing file, or "".
    QString locate(const QString& address) const;
    bool exists(const QString& address) const;
    Bytes read(const QString& address) const;

    /// Reads the file in a later turn; `done` gets nothing when it cannot be read.
    void load(const Owner& owner, const QString& address, std::function<void(const Bytes&)> done) const;

    /// Serves these bytes in place of a file; nothing makes the file missing.
    void substitute(const QString& path, Bytes bytes) { substitutes.insert(path, std::move(bytes)); }
    void restore(const QString& path) { substitutes.remove(path); }

private:
    QString root;
    QHash<QString, Bytes> substitutes;
};

} // namespace velbor
