/*
 * Serves texts from bundle files, each parsed at its first lookup and then kept until the locale
 * changes. Every lookup goes through textsOf, which fills that cache.
 */
#include "shell/bundle.h"

#include "core/trace.h"
#include "platform/files.h"

namespace velbor {

void LocaleManager::setLocale(const QString& name) {
    if (std::exchange(locale, name) != name)
        bundles.clear();
}

QString LocaleManager::getString(const QString& bundle, const QString& key) {
    if (!has(bundle, key))
        traceContentFault("Bundle " + bundle + " has no text " + key);
    return textsOf(bundle).value(key, key);
}

// An empty text gives a list with one empty item, not an empty list.
QStringList LocaleManager::getStringArray(const QString& bundle, const QString& key) {
    QStringList items = getString(bundle, key).split(u',');
    for (auto& item : items)
        item = item.trimmed();
    return items;
}

bool LocaleManager::has(const QString& bundle, const QString& key) {
    return textsOf(bundle).contains(key);
}

const LocaleManager::Texts& LocaleManager::textsOf(const QString& bundle) {
    if (const auto known = bundles.constFind(bundle); known != bundles.cend())
        return *known;
    // The entry is made before reading, so an absent file counts as an empty bundle and is not
    // read again.
    Texts& texts = bundles[bundle];
    const auto file = Files::get().read("locale/" + locale + "/" + bundle + ".ini");
    for (const QString& line : QString::fromUtf8(file.value_or("")).split(u'\n')) {
        if (line.startsWith(u'#') || !line.contains(u'='))
            continue;
        // Trimming comes before the escapes, so a blank written as \s survives. Only the first "="
        // splits: "a=b=c" gives key "a" and value "b=c".
        QString value = line.section(u'=', 1).trimmed();
        value.replace("\\n", "\n").replace("\\t", "\t").replace("\\s", " ");
        texts.insert(line.section(u'=', 0, 0).trimmed(), value);
    }
    return texts;
}

} // namespace velbor
