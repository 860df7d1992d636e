/*
 * Splits the same bytes in two ways, whole and in small pieces, and aborts if the records differ.
 */
#include "net/record_stream.h"

#include <QByteArrayList>

#include <cstdlib>

namespace {

QByteArrayList recordsOf(std::string_view bytes, std::size_t pieceSize) {
    velbor::RecordStream stream;
    QByteArrayList records;
    for (std::size_t at = 0; at < bytes.size(); at += pieceSize) {
        stream.append(bytes.substr(at, pieceSize));
        while (const auto record = stream.next())
            records << record->toJson();
    }
    return records;
}

} // namespace

/// However the stream is split, the same records come out.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    // Pieces are 1 to 5 bytes long: 7 bytes go in threes. Empty input never enters the loop, so a
    // piece size of 0 does no harm.
    if (recordsOf({data, size}, size) != recordsOf({data, size}, 1 + size % 5))
        std::abort();
    return 0;
}
