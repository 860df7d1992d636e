#pragma once

// How a request goes onto the wire.

#include "core/value.h"

#include <QByteArray>

#include <optional>

namespace velbor {

/// The JSON text {cookie, msg_id, content}, in UTF-8.
QByteArray envelopeOf(const Value& cookie, int id, const Value& content);

/// Writes every UTF-16 unit above 0xFF as a "\u" escape, as the server expects of a request.
QByteArray utf8ToUnicode(const QByteArray& json);

/// The text behind its length: two bytes, low byte first, that count themselves. Nothing when the text is too long.
std::optional<QByteArray> frameOf(const QByteArray& text);

} // namespace velbor
