/*
 * Builds a request's bytes in three steps: the JSON envelope, the escaping of its text, and the
 * length in front.
 */
#include "net/frame.h"

#include "core/clock.h"

#include <QtEndian>

#include <limits>

namespace velbor {

QByteArray envelopeOf(const Value& cookie, int id, const Value& content) {
    return Value::object({{"cookie", cookie}, {"msg_id", id}, {"content", content}}).toJson();
}

QByteArray GCommon::utf8ToUnicode(const QByteArray& json) {
    QString escaped;
    escaped.reserve(json.size());
    for (const QChar unit : QString::fromUtf8(json))
        if (unit.unicode() <= 0xff)
            escaped += unit;
        else
            escaped += "\\u" + QString::number(unit.unicode(), 16).rightJustified(4, '0');
    return escaped.toUtf8();
}

qint64 GCommon::now() {
    return Clock::get().timeOfDay().toSecsSinceEpoch();
}

std::optional<QByteArray> frameOf(const QByteArray& text) {
    // The prefix is part of the size: 300 bytes of text give 302, written as 2E 01. The longest
    // text that fits has 65533 bytes.
    QByteArray frame = QByteArray{sizeof(quint16), '\0'} + text;
    if (frame.size() > std::numeric_limits<quint16>::max())
        return std::nullopt;
    qToLittleEndian(static_cast<quint16>(frame.size()), frame.data());
    return frame;
}

} // namespace velbor
