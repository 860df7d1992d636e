#pragma once

#include "core/lifetime.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace velbor {

/// Looks texts up in `locale/<locale>/<bundle>.ini`, whose lines are `key=value` or `# comment`. In a value `\n` is
/// a line feed, `\t` a tab and `\s` a blank that would otherwise be trimmed.
class LocaleManager : public PerRun<LocaleManager> {
public:
    void setLocale(const QString& name);

    /// A missing text is a content fault, and reads as its key.
    QString getString(const QString& bundle, const QString& key);
    /// The text split at its commas, each item trimmed.
    QStringList getStringArray(const QString& bundle, const QString& key);
    bool has(const QString& bundle, const QString& key);

private:
    using Texts = QHash<QString, QString>;
    const Texts& textsOf(const QString& bundle);

    QString locale = "zh_CN";
    QHash<QString, Texts> bundles;
};

/// One bundle, as a screen holds it: `Bundle text{"HeroShop"};` and then `text("HeroShop6")`.
class Bundle {
public:
    constexpr explicit Bundle(const char* name) : name(name) {}

    QString operator()(const QString& key) const { return LocaleManager::get().getString(name, key); }
    QStringList list(const QString& key) const { return LocaleManager::get().getStringArray(name, key); }
    bool has(const QString& key) const { return LocaleManager::get().has(name, key); }

private:
    const char* name;
};

} // namespace velbor
