#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace velbor {

/// What `cfg/base.xml` says.
struct BaseConfig {
    /// Empty for this device.
    QString host;
    int port = 0;
    QString version;
    QString language;

    /// Nothing when the text holds no `data` element.
    static std::optional<BaseConfig> parse(const QByteArray& xml);
};

} // namespace velbor
