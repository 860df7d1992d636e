/*
 * Dispatches a message first to the catch-all callback and then to the handler of its id, passing
 * over either once its owner has ended. Two registries shared by all objects lead from handle to
 * object and from event target to handle; objects enter themselves there, and _del takes them out.
 */
#include "net/message_object.h"

#include "core/lifetime.h"

#include <algorithm>
#include <map>

namespace velbor {
namespace {

// The object pointers do not own: _del removes an object's entry before the object is gone.
struct Handles : PerRun<Handles> {
    std::map<int, CMsgObject*> instances;
    std::map<const void*, int> ofEventTarget;
};

} // namespace

CMsgObject::CMsgObject() : m_n_handle(0) {
    // emplace fails on a taken handle and changes nothing: with 0 and 2 in use, 0 fails and 1 is
    // taken.
    while (!Handles::get().instances.emplace(m_n_handle, this).second)
        ++m_n_handle;
}

CMsgObject::~CMsgObject() {
    // noHandle means that _del has already run.
    if (m_n_handle != noHandle)
        CMsgObject::_del();
}

void CMsgObject::_del() {
    clear_msgs();
    m_c_event_target = nullptr;
    m_func_msg_callback = {};
    m_dict_msg_form.clear();
    auto& handles = Handles::get();
    // After dispose the same number may belong to a newer object, whose entry must stay.
    if (const auto found = handles.instances.find(m_n_handle);
        found != handles.instances.end() && found->second == this)
        handles.instances.erase(found);
    std::erase_if(handles.ofEventTarget, [this](const auto& entry) { return entry.second == m_n_handle; });
    m_n_handle = noHandle;
}

void CMsgObject::dispose() {
    Handles::get().instances.clear();
    Handles::get().ofEventTarget.clear();
}

void CMsgObject::register_msg_func(const Owner& owner, int id, MessageHandler handler) {
    if (!handler)
        return;
    // The new handler takes the place of the old one for good: when its owner ends, the id has none.
    m_dict_msg_form.insert_or_assign(
        id, Registration{owner.lifeline(), std::make_shared<MessageHandler>(std::move(handler))});
}

void CMsgObject::set_msg_callback(const Owner& owner, CatchAll callback) {
    m_func_msg_callback = std::move(callback);
    callbackAlive = owner.lifeline();
}

void CMsgObject::message(int id, const Value& content) {
    // Runs a copy, so that the callback may replace itself while it runs.
    if (m_func_msg_callback && callbackAlive)
        CatchAll{m_func_msg_callback}(id, content);
    // Looked up only now, so a handler that the callback has just registered gets this message.
    if (const auto handler = handlerOf(id))
        (*handler)(content);
}

std::shared_ptr<MessageHandler> CMsgObject::handlerOf(int id) {
    const auto found = m_dict_msg_form.find(id);
    if (found == m_dict_msg_form.end())
        return nullptr;
    // Dead registrations are cleared out here, on the next message of their id.
    if (!found->second.alive) {
        m_dict_msg_form.erase(found);
        return nullptr;
    }
    return found->second.handler;
}

CMsgObject* CMsgObject::get_instance_by_handle(int handle) {
    const auto& instances = Handles::get().instances;
    return instances.contains(handle) ? instances.at(handle) : nullptr;
}

void CMsgObject::map_event_target(const void* target) {
    Handles::get().ofEventTarget[target] = m_n_handle;
    m_c_event_target = target;
}

void CMsgObject::unmap_event_target(const void* target) {
    if (Handles::get().ofEventTarget.erase(target) > 0)
        m_c_event_target = nullptr;
}

int CMsgObject::get_handle_by_event_target(const void* target) {
    const auto& handles = Handles::get().ofEventTarget;
    return handles.contains(target) ? handles.at(target) : noHandle;
}

} // namespace velbor
