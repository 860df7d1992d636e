#pragma once

#include <memory>
#include <utility>

namespace velbor {

/// Tells whether an Owner is still there.
class Lifeline {
public:
    Lifeline() = default;
    explicit operator bool() const { return !token.expired(); }

private:
    friend class Owner;
    explicit Lifeline(std::weak_ptr<const void> token) : token(std::move(token)) {}
    std::weak_ptr<const void> token;
};

/// What a callback is tied to. Listeners, timers, tweens, loads and reply handlers end with their owner, so nothing
/// is unsubscribed by hand. Every node is one; other classes derive from it or hold one.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    Lifeline lifeline() const { return Lifeline{token}; }

    /// Ends every callback tied to this owner so far; later ones work as usual.
    void dropCallbacks() { token = std::make_shared<char>(); }

protected:
    /// Ends every callback, later ones too: for an object that is gone but not yet destroyed.
    void retire() { token.reset(); }

private:
    std::shared_ptr<const void> token = std::make_shared<char>();
};

/// A pointer to an Owner that turns null when the owner ends.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : object(object), alive(object ? object->lifeline() : Lifeline{}) {}

    T* get() const { return alive ? object : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* object = nullptr;
    Lifeline alive;
};

} // namespace velbor
