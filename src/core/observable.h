#pragma once

#include "core/signal.h"

namespace velbor {

/// A field that screens can bind to. It reads and assigns like a plain `T`; a copy takes the value, not the listeners.
template <class T>
class Observable {
public:
    Observable(T initial = {}) : current(std::move(initial)) {}
    Observable(const Observable& other) : current(other.current) {}

    Observable& operator=(const Observable& other) { return *this = other.current; }
    Observable& operator=(const T& next) {
        if (!(next == current)) {
            current = next;
            changed.dispatch(next);
        }
        return *this;
    }
    Observable& operator+=(const T& amount) { return *this = current + amount; }
    Observable& operator-=(const T& amount) { return *this = current - amount; }

    const T& value() const { return current; }
    operator const T&() const { return current; }

    /// Calls `show` with the value now and after every change.
    void bind(const Owner& owner, typename Signal<T>::Listener show) const {
        show(current);
        changed.add(owner, std::move(show));
    }

    mutable Signal<T> changed;

private:
    T current;
};

} // namespace velbor
