#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

// A run is one launch of the game, from its first scene to its quit. It has at most one of each service, and a new
// run in the same process starts with none.

// Runs the clean-up when the run ends, before those that were registered earlier.
void AtEndOfRun(std::function<void()> cleanUp);
void EndRun();

namespace Detail {
template <class T>
inline T* service = nullptr;
}

// Hands the run a service that the host owns and keeps alive until the run has ended.
template <class T>
void Provide(std::type_identity_t<T>& service) {
    Detail::service<T> = &service;
    AtEndOfRun([] { Detail::service<T> = nullptr; });
}

// Null when the run has no T yet.
template <class T>
T* FindService() {
    return Detail::service<T>;
}

// The run's one T. A T that needs no arguments is made on first use.
template <class T>
T& Service() {
    if (!Detail::service<T>) [[unlikely]] {
        if constexpr (std::is_default_constructible_v<T>) {
            Detail::service<T> = new T();
            AtEndOfRun([] {
                delete Detail::service<T>;
                Detail::service<T> = nullptr;
            });
        } else {
            throw std::logic_error(std::string("the host provides no ") + typeid(T).name());
        }
    }
    return *Detail::service<T>;
}

// A global value that every run finds at its initial value.
template <class T>
class RunLocal {
public:
    constexpr explicit RunLocal(T initial = {}) : initial(initial), value(initial) {}
    RunLocal(const RunLocal&) = delete;

    operator const T&() const { return value; }
    RunLocal& operator=(T newValue) {
        if (!changed) {
            changed = true;
            AtEndOfRun([this] {
                value = initial;
                changed = false;
            });
        }
        value = std::move(newValue);
        return *this;
    }

private:
    T initial;
    T value;
    bool changed = false;
};
