#pragma once
// A piece of behaviour or data on a game object. The engine calls the hooks
// below; an override never needs to call the base. Order for one component:
// Awake (when added to, or first activation of, an active object), OnEnable,
// Start (at the start of the frame before its first Update), then Update and
// LateUpdate every frame while active and enabled, OnDisable, OnDestroy.

#include <string>

#include "engine/Coroutine.h"
#include "engine/Object.h"
#include "engine/Task.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    // The engine kinds the draw list and the event system look for, so that they
    // need no cast per component and frame.
    enum class Role : unsigned char {
        Other, Camera, Canvas, CanvasScaler, Image, Text, SpriteRenderer, LineRenderer, RectMask
    };
    [[nodiscard]] Role role() const { return role_; }

    [[nodiscard]] GameObject* gameObject() const { return gameObject_; }
    [[nodiscard]] Transform* transform() const;
    [[nodiscard]] const std::string& name() const;

    // A disabled component gets no Start, Update or LateUpdate; its sequences keep running.
    [[nodiscard]] bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    [[nodiscard]] bool isActiveAndEnabled() const;

    template <class T>
    [[nodiscard]] T* GetComponent() const;

    // Runs the task at once up to its first wait; the engine resumes it after that.
    // The sequence belongs to this component: it stops when the component or its
    // object is destroyed, or the object is deactivated. Refused (logged) while the
    // object is inactive.
    Coroutine StartCoroutine(Task task);
    void StopCoroutine(Coroutine sequence);
    void StopAllCoroutines();

protected:
    Component() = default;
    explicit Component(Role role) : role_(role) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // For engine-level base classes (the managers' singleton base): called on every
    // component after all OnApplicationQuit hooks have run, so quit work can still
    // reach other components.
    virtual void OnAfterApplicationQuit() {}

private:
    friend class Engine;
    friend class GameObject;

    GameObject* gameObject_ = nullptr;
    Role role_ = Role::Other;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledNotified_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyed_ = false;        // OnDestroy ran
    int registryIndex_ = -1;        // place in the engine's per-frame list
};

}  // namespace engine

// GameObject defines Component::GetComponent once both classes are complete.
#include "engine/GameObject.h"
