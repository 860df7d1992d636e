/*
 * Wraps each handler so that its reply is traced first; the content check sits inside that
 * wrapper, so an ignored reply is traced too.
 */
#include "replies/reply_table.h"

#include "core/trace.h"

namespace velbor {

void ReplyTable::always(int id, const char* name, MessageHandler handler) const {
    // `name` is kept as a bare pointer, so it must outlive the handler, as a literal does.
    onMessage(owner, id, [id, name, handler = std::move(handler)](const Value& content) {
        trace(QString{"Reply %1: %2"}.arg(id).arg(name));
        handler(content);
    });
}

void ReplyTable::withContent(int id, const char* name, MessageHandler handler) const {
    always(id, name, [handler = std::move(handler)](const Value& content) {
        if (content.isPresent())
            handler(content);
    });
}

} // namespace velbor
