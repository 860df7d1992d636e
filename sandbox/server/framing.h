#pragma once

#include "core/value.h"

class QIODevice;

// The server's side of the wire. It shares no code with the client's, so that a fault in either shows.
namespace velbor::sandbox {

/// Takes the next frame off the stream and gives its envelope, which is absent when the text is no JSON. Nothing
/// while the frame is incomplete. A length that can't be true closes the stream.
std::optional<Value> takeFrame(QIODevice& stream);

/// One record for the client, with a cookie if one is given.
QByteArray recordOf(int messageId, const Value& content, const Value& cookie = {});

} // namespace velbor::sandbox
