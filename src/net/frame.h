#pragma once

// How a request goes onto the wire.

#include "core/value.h"

#include <QByteArray>

#include <optional>
#include <vector>

namespace velbor {

/// The JSON text {cookie, msg_id, content}, in UTF-8.
QByteArray envelopeOf(const Value& cookie, int id, const Value& content);

/// The small helpers of the connection.
namespace GCommon {

/// The number of bytes of the text in UTF-8.
inline int str_len(const QString& text) {
    return static_cast<int>(text.toUtf8().size());
}

/// Writes every UTF-16 unit above 0xFF as a "\u" escape, as the server expects of a request.
QByteArray utf8ToUnicode(const QByteArray& json);

/// The present time in whole seconds since 1970, by the game's clock.
qint64 now();

/// Empties a list in place.
template <class T>
void vector_clear(std::vector<T>& list) {
    list.clear();
}

} // namespace GCommon

/// The text behind its length: two bytes, low byte first, that count themselves. Nothing when the text is too long.
std::optional<QByteArray> frameOf(const QByteArray& text);

} // namespace velbor
