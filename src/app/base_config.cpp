/*
 * Reads the attributes of a root element named `data` into a BaseConfig; any other root gives
 * nothing.
 */
#include "app/base_config.h"

#include "core/text.h"

#include <QXmlStreamReader>

namespace velbor {

std::optional<BaseConfig> BaseConfig::parse(const QByteArray& xml) {
    QXmlStreamReader reader{xml};
    if (!reader.readNextStartElement() || reader.name() != u"data")
        return std::nullopt;
    const auto attribute = [all = reader.attributes()](const QString& name) { return all.value(name).toString(); };
    // `host` counts only when `net` is 1: with `net` 0 it stays empty, whatever the attribute
    // says.
    return BaseConfig{.host = toInt(attribute("net")) == 1 ? attribute("host") : QString{},
        .port = toInt(attribute("port")),
        .version = attribute("version"),
        .language = attribute("language")};
}

} // namespace velbor
