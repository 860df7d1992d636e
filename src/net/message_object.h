#pragma once

#include "net/messages.h"

#include <memory>
#include <unordered_map>

namespace velbor {

/// What can be let go of before its end.
class IBaseObject {
public:
    virtual ~IBaseObject() = default;
    virtual void _del() = 0;
};

/// What a message object answers to: its messages, and hooks for input and timers of its own.
class IMsgInstance {
public:
    virtual ~IMsgInstance() = default;
    virtual void message(int id, const Value& content) = 0;
    virtual void register_mouse() = 0;
    virtual void unregister_mouse() = 0;
    virtual bool mouse_registered() const = 0;
    virtual void register_keyboard() = 0;
    virtual void unregister_keyboard() = 0;
    virtual bool keyboard_registered() const = 0;
    virtual void set_timer(int type, int times) = 0;
    virtual void kill_timer() = 0;
    virtual bool timer_set() const = 0;
};

/// Hands each message to the one handler of its id. Every such object can also be found by a small handle.
class CMsgObject : public IMsgInstance, public IBaseObject {
public:
    using CatchAll = std::function<void(int id, const Value& content)>;
    static constexpr int noHandle = -1;

    /// Takes the lowest free handle.
    CMsgObject();
    ~CMsgObject() override;
    CMsgObject(const CMsgObject&) = delete;
    CMsgObject& operator=(const CMsgObject&) = delete;

    /// See `onMessage`.
    void register_msg_func(const Owner& owner, int id, MessageHandler handler);
    void unregister_msg_func(int id) { m_dict_msg_form.erase(id); }
    /// Sets the callback that sees every message before its handler does.
    void set_msg_callback(const Owner& owner, CatchAll callback);
    /// Dispatches a message; one without a handler is dropped.
    void message(int id, const Value& content = nullptr) override;

    int get_handle() const { return m_n_handle; }
    static CMsgObject* get_instance_by_handle(int handle);
    static bool is_handle_valid(int handle) { return get_instance_by_handle(handle) != nullptr; }

    void map_event_target(const void* target);
    void unmap_event_target(const void* target);
    const void* get_event_target() const { return m_c_event_target; }
    static int get_handle_by_event_target(const void* target);

    // A message object takes no input and keeps no timer of its own: nodes and `Timer` do that.
    void register_mouse() override {}
    void unregister_mouse() override {}
    bool mouse_registered() const override { return false; }
    void register_keyboard() override {}
    void unregister_keyboard() override {}
    bool keyboard_registered() const override { return false; }
    void set_timer(int /*type*/, int /*times*/) override {}
    void kill_timer() override {}
    bool timer_set() const override { return false; }
    void clear_msgs() {}
    void custom_message(int /*type*/, const QString& /*info*/, int /*fromHandle*/ = noHandle) {}

    /// Forgets every handler and the event target, and frees the handle for the next object. Destruction does the
    /// same.
    void _del() override;
    /// Forgets which object holds which handle and which event target.
    static void dispose();

    static QString get_class() { return "CMsgObject"; }
    void set_id(int id) { m_n_id = id; }
    int get_id() const { return m_n_id; }
    void set_sid(int sid) { m_n_sid = sid; }
    int get_sid() const { return m_n_sid; }
    void set_name(const QString& name) { m_str_name = name; }
    const QString& get_name() const { return m_str_name; }

private:
    struct Registration {
        Lifeline alive;
        /// Shared, so that a running handler survives being replaced.
        std::shared_ptr<MessageHandler> handler;
    };

    std::shared_ptr<MessageHandler> handlerOf(int id);

    /// The one registration of each id.
    std::unordered_map<int, Registration> m_dict_msg_form;
    CatchAll m_func_msg_callback;
    Lifeline callbackAlive;
    int m_n_handle = noHandle;
    const void* m_c_event_target = nullptr;
    int m_n_id = -1;
    int m_n_sid = -1;
    QString m_str_name;
};

} // namespace velbor
