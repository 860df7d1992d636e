/*
 * Forwards both free functions to the one game socket, which keeps the connection's header out of
 * their callers.
 */
#include "net/messages.h"

#include "net/connection.h"

namespace velbor {

void onMessage(const Owner& owner, int id, MessageHandler handler) {
    GNetIns::get().gm_socket.register_msg_func(owner, id, std::move(handler));
}

void sendMessage(int id, const Value& content) {
    GNetIns::get().gm_socket.send_data(id, content);
}

} // namespace velbor
