/*
 * Turns an address into the bytes of a local file. exists and read look for a substitute first and
 * go to locate only when none is set; load defers the same read to a later turn.
 */
#include "platform/files.h"

#include "core/clock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velbor {
namespace {

// Cuts at the first '?', so "ui/a.png?v=2" becomes "ui/a.png". Substitutes are looked up by this
// result, so one stored under a key with a query is never found.
QString pathOf(const QString& address) {
    return address.section(u'?', 0, 0);
}

} // namespace

Files::Files() : root(QCoreApplication::applicationDirPath() + "/content/") {}

QString Files::locate(const QString& address) const {
    // The ".." parts are resolved before the prefix is compared: "../content2/a" ends up beside
    // the folder, and the closing slash of root keeps "content2" from matching.
    const QString full = QDir::cleanPath(root + pathOf(address));
    return full.startsWith(root) && !full.contains(QChar::Null) && QFileInfo{full}.isFile() ? full : QString{};
}

bool Files::exists(const QString& address) const {
    const auto substitute = substitutes.constFind(pathOf(address));
    // An entry that holds nothing reports the file as missing even when it is on the disk.
    return substitute != substitutes.cend() ? substitute->has_value() : !locate(address).isEmpty();
}

Files::Bytes Files::read(const QString& address) const {
    if (const auto substitute = substitutes.constFind(pathOf(address)); substitute != substitutes.cend())
        return *substitute;
    QFile file{locate(address)};
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

void Files::load(const Owner& owner, const QString& address, std::function<void(const Bytes&)> done) const {
    Clock::get().soon(owner, [this, address, done = std::move(done)] { done(read(address)); });
}

} // namespace velbor
