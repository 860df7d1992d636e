#pragma once

#include <map>
#include <memory>
#include <type_traits>

namespace velbor::sandbox {

/// Holds one object of any type that is asked for, so that a feature keeps state which no shared header names.
class StateStore {
public:
    /// Makes the object on first use: from the host if it has such a constructor, else by default.
    template <class T, class Host>
    T& get(Host& host) {
        auto& object = objects[&key<T>];
        if (!object) {
            if constexpr (std::is_constructible_v<T, Host&>)
                object = std::make_shared<T>(host);
            else
                object = std::make_shared<T>();
        }
        return *static_cast<T*>(object.get());
    }

private:
    /// An address of its own for each type, also for two file-local types of the same name.
    template <class T>
    static constexpr char key = 0;

    std::map<const void*, std::shared_ptr<void>> objects;
};

} // namespace velbor::sandbox
