#pragma once

#include "net/messages.h"
#include "shell/tell.h"

namespace velbor {

/// Where a receiver enters its handlers, a row for each message. A row's name is what the trace calls it.
class ReplyTable {
public:
    explicit ReplyTable(const Owner& owner) : owner(owner) {}

    /// The handler gets every message of that id, with or without content.
    void always(int id, const char* name, MessageHandler handler) const;
    /// A message whose content is absent or null is ignored.
    void withContent(int id, const char* name, MessageHandler handler) const;

private:
    const Owner& owner;
};

/// The handler of a reply that is expected and has no effect.
inline void ignoreReply(const Value&) {}

/// A handler that hands the content to a screen, if that is loaded.
template <class Contract>
MessageHandler toScreen(const char* module, void (Contract::*operation)(const Value&)) {
    return [=](const Value& content) { tell(module, operation, content); };
}

/// The same for an operation that needs only to know that the reply came.
template <class Contract>
MessageHandler toScreen(const char* module, void (Contract::*operation)()) {
    return [=](const Value&) { tell(module, operation); };
}

/// The same for a content that is one number.
template <class Contract>
MessageHandler toScreen(const char* module, void (Contract::*operation)(int)) {
    return [=](const Value& content) { tell(module, operation, content.toInt()); };
}

/// A handler that hands the content to the data of the present login. Name `Data` when it inherits the operation.
template <class Data>
MessageHandler toData(void (Data::*operation)(const Value&)) {
    return [=](const Value& content) { (Data::get().*operation)(content); };
}

/// The same for a content that is one number.
template <class Data>
MessageHandler toData(void (Data::*operation)(int)) {
    return [=](const Value& content) { (Data::get().*operation)(content.toInt()); };
}

} // namespace velbor
