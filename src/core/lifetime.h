#pragma once

namespace velbor {

/// Drops every PerLogin object. Call it in a turn of its own, when no handler holds a reference to one.
void endLogin();

/// Drops every PerLogin and PerRun object: the program ends, or the next test starts.
void endRun();

namespace detail {

enum class Span { login, run };

void dropAtEndOf(Span span, void (*drop)());

/// The one `T` of a span: made on first use, dropped at the span's end in the reverse order of making.
template <class T, Span span>
T& sharedInstance() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        dropAtEndOf(span, [] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

} // namespace detail

/// Base of class-wide game data, which lasts for one login: `RoleData::get().currYY`.
template <class T>
struct PerLogin {
    static T& get() { return detail::sharedInstance<T, detail::Span::login>(); }
};

/// Base of a service that lasts as long as the program: `SoundManager::get().playSound(id)`.
template <class T>
struct PerRun {
    static T& get() { return detail::sharedInstance<T, detail::Span::run>(); }
};

} // namespace velbor
