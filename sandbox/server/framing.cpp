/*
 * Cuts the client's byte stream into JSON envelopes by a two-byte length that counts itself, and
 * builds the bracketed records that go back.
 */
#include "sandbox/server/framing.h"

#include <QIODevice>
#include <QtEndian>

namespace velbor::sandbox {

std::optional<Value> takeFrame(QIODevice& stream) {
    constexpr int headSize = 2;
    if (stream.bytesAvailable() < headSize)
        return std::nullopt;
    // peek leaves the head in the stream, so an incomplete frame is tried again from its start on
    // the next call.
    const int length = qFromLittleEndian<quint16>(stream.peek(headSize).constData());
    if (length < headSize)
        stream.close();
    if (!stream.isOpen() || stream.bytesAvailable() < length)
        return std::nullopt;
    // A length of 12 means 2 bytes of head and 10 of JSON.
    return Value::parse(stream.read(length).sliced(headSize).toStdString()).value_or(Value{});
}

QByteArray recordOf(int messageId, const Value& content, const Value& cookie) {
    Value envelope = Value::object({{"msg_id", messageId}, {"content", content}});
    if (cookie.isPresent())
        envelope.set("cookie", cookie);
    // "})" ends a record, so inside a string its bracket is escaped.
    return '(' + envelope.toJson().replace("})", "}\\u0029") + ')';
}

} // namespace velbor::sandbox
