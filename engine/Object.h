#pragma once
// Base of everything the engine creates and destroys: game objects and their
// components. Gives each a run-unique instance id and a liveness token that
// Ref<T> reads, so a kept pointer can tell that its object is gone.

#include <memory>
#include <vector>

namespace engine {

class GameObject;
class Template;
class Transform;

// The next run-unique instance id (objects and templates share the counter).
[[nodiscard]] int NewInstanceId();

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Unique within the run; never reused.
    [[nodiscard]] int GetInstanceID() const { return instanceId_; }
    // True once Destroy has been asked for (the object itself goes at the end of the frame).
    [[nodiscard]] bool IsDestroyRequested() const { return destroyRequested_; }

    // Deferred: the object (with its children) or component is destroyed at the
    // end of the current frame, after the end-of-frame sequences. Outside a frame
    // it is destroyed at the end of the next frame. Null is ignored.
    static void Destroy(Object* object);
    // Marks the root of the object's hierarchy to survive single-mode scene loads.
    static void DontDestroyOnLoad(Object* object);
    // Builds a copy of the template under the parent (at the top of the hierarchy
    // when there is none). The copy's Awake and OnEnable hooks have run on return.
    static GameObject* Instantiate(const Template& original, Transform* parent = nullptr);

    // The first component of kind T on an active object, in hierarchy order.
    template <class T>
    [[nodiscard]] static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    [[nodiscard]] static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    // For Ref<T>: expires when the object is freed.
    [[nodiscard]] std::weak_ptr<const int> LifeToken() const { return life_; }

protected:
    Object();

private:
    friend class Engine;
    int instanceId_;
    bool destroyRequested_ = false;
    std::shared_ptr<const int> life_;
};

// A non-owning pointer that reads null once its object has been freed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : ptr_(object) {  // NOLINT: implicit like a pointer
        if (object != nullptr) life_ = object->LifeToken();
    }
    [[nodiscard]] T* get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const int> life_;
};

}  // namespace engine
