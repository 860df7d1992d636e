#pragma once

#include "net/messages.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace velbor {

/// Hands each message to the one handler of its id. Every such object can also be found by a small handle.
class CMsgObject {
public:
    using CatchAll = std::function<void(int id, const Value& content)>;
    static constexpr int noHandle = -1;

    /// Takes the lowest free handle.
    CMsgObject();
    ~CMsgObject();
    CMsgObject(const CMsgObject&) = delete;
    CMsgObject& operator=(const CMsgObject&) = delete;

    /// See `onMessage`.
    void register_msg_func(const Owner& owner, int id, MessageHandler handler);
    void unregister_msg_func(int id) { m_dict_msg_form.erase(id); }
    /// Sets the callback that sees every message before its handler does.
    void set_msg_callback(const Owner& owner, CatchAll callback);
    /// Dispatches a message; one without a handler is dropped.
    void message(int id, const Value& content = nullptr);

    int get_handle() const { return m_n_handle; }
    static CMsgObject* get_instance_by_handle(int handle);
    static bool is_handle_valid(int handle) { return get_instance_by_handle(handle) != nullptr; }

    void map_event_target(const void* target);
    void unmap_event_target(const void* target);
    const void* get_event_target() const { return m_c_event_target; }
    static int get_handle_by_event_target(const void* target);

    // A message object takes no input and keeps no timer of its own: nodes and `Timer` do that.
    void register_mouse() {}
    void unregister_mouse() {}
    bool mouse_registered() const { return false; }
    void register_keyboard() {}
    void unregister_keyboard() {}
    bool keyboard_registered() const { return false; }
    void set_timer(int /*type*/, int /*times*/) {}
    void kill_timer() {}
    bool timer_set() const { return false; }
    void clear_msgs() {}
    void custom_message(int /*type*/, const QString& /*info*/, int /*fromHandle*/ = noHandle) {}

    static QString get_class() { return "CMsgObject"; }
    void set_id(int id) { m_n_id = id; }
    int get_id() const { return m_n_id; }
    void set_sid(int sid) { m_n_sid = sid; }
    int get_sid() const { return m_n_sid; }
    void set_name(const QString& name) { m_str_name = name; }
    const QString& get_name() const { return m_str_name; }

private:
    struct Registration {
        const Owner* owner;
        Lifeline alive;
        /// Shared, so that a running handler survives being replaced.
        std::shared_ptr<MessageHandler> handler;
    };

    std::shared_ptr<MessageHandler> handlerOf(int id);

    /// The registrations of each id, oldest first.
    std::unordered_map<int, std::vector<Registration>> m_dict_msg_form;
    CatchAll m_func_msg_callback;
    Lifeline callbackAlive;
    int m_n_handle = noHandle;
    const void* m_c_event_target = nullptr;
    int m_n_id = -1;
    int m_n_sid = -1;
    QString m_str_name;
};

} // namespace velbor
