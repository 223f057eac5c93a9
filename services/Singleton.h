#pragma once
// Base of the plain (non-scene) singletons. T makes its parameterless
// constructor private and befriends Singleton<T>; a T that anyone could
// construct is refused at first use with std::logic_error. Reset whenever a new
// engine is made.

#include <memory>
#include <mutex>
#include <stdexcept>
#include <type_traits>

#include "engine/Engine.h"
#include "engine/TypeName.h"

namespace game {

template <class T>
class Singleton {
public:
    static T* Instance() {
        std::lock_guard<std::recursive_mutex> lock(syncobj);
        if (!instance) {
            if constexpr (std::is_default_constructible_v<T> || std::is_copy_constructible_v<T>) {
                throw std::logic_error(engine::TypeName<T>() +
                                       " has at least one accesible ctor making it impossible to "
                                       "enforce singleton behaviour");
            } else {
                instance.reset(new T());
                RegisterReset();
            }
        }
        return instance.get();
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    virtual ~Singleton() = default;

private:
    static void RegisterReset() {
        if (resetRegistered) return;
        resetRegistered = true;
        engine::Engine::AddResetHook([] { instance.reset(); });
    }

    static inline std::unique_ptr<T> instance;
    static inline std::recursive_mutex syncobj;
    static inline bool resetRegistered = false;
};

}  // namespace game
