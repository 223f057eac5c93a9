#pragma once
// Base of the managers that live on a scene object once for the whole run.
// Instance finds the manager in the loaded scenes, or makes an object named
// after the class with the manager on it. A manager calls InstanceCheck when it
// is created: a later duplicate destroys its own object and gets false.
//
// The class's full name is its C++ name with namespaces, e.g. "game::SoundMgr"
// (the object a lookup makes carries it, and so does the after-quit error line).
// Class-wide state is reset whenever a new engine is made.

#include <mutex>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/TypeName.h"

namespace game {

template <class T>
class MonoSingleton : public engine::Component {
public:
    // The instance, found or made; null (logged) once the app is quitting.
    static T* Instance() {
        RegisterReset();
        if (appIsClosing) {
            engine::Log::Error("[Singleton<" + FullName() + ">] : already destroyed on application quit");
            return nullptr;
        }
        std::lock_guard<std::recursive_mutex> lock(syncobj);
        if (instance.get() == nullptr) {
            T* found = engine::Object::FindObjectOfType<T>();
            if (found == nullptr) {
                engine::GameObject* go = engine::GameObject::Find(FullName());
                if (go == nullptr) go = engine::GameObject::Create(FullName());
                // Adding runs T's Awake, and with it the instance check.
                found = go->AddComponent<T>();
            }
            if (instance.get() == nullptr) instance = found;
        }
        return instance.get();
    }

    [[nodiscard]] static bool AppIsClosing() { return appIsClosing; }
    [[nodiscard]] static const std::string& FullName() {
        static const std::string name = engine::TypeName<T>();
        return name;
    }

protected:
    // True for the one instance (its object now survives scene changes); false for
    // a duplicate, whose whole object is destroyed.
    bool InstanceCheck() {
        RegisterReset();
        T* self = static_cast<T*>(this);
        std::lock_guard<std::recursive_mutex> lock(syncobj);
        T* current = instance.get();
        if (current != nullptr && current != self) {
            engine::Object::Destroy(gameObject());
            return false;
        }
        engine::Object::DontDestroyOnLoad(gameObject());
        // The instance is this manager. (Looking it up again could pick another
        // copy placed in the same scene that has not run its check yet, and then
        // both would initialise.)
        instance = self;
        return true;
    }

    // The quit handler: after every quit hook of the run has been called, lookups refuse.
    void OnAfterApplicationQuit() final { appIsClosing = true; }

    static inline engine::Ref<T> instance;

private:
    static void RegisterReset() {
        if (resetRegistered) return;
        resetRegistered = true;
        engine::Engine::AddResetHook([] {
            instance = engine::Ref<T>();
            appIsClosing = false;
        });
    }

    static inline std::recursive_mutex syncobj;
    static inline bool appIsClosing = false;
    static inline bool resetRegistered = false;
};

}  // namespace game
