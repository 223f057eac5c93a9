#pragma once
// A named object in the scene: a transform in the hierarchy and the components
// it owns. Created with GameObject::Create (owned by the engine until destroyed).

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"

namespace engine {

class GameObject final : public Object {
public:
    // A new active object at the top of the hierarchy, or under parent. It belongs
    // to the scene being built, else to the active scene.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // The same with a RectTransform (a UI element).
    static GameObject* CreateUI(std::string name, Transform* parent = nullptr);

    ~GameObject() override;

    [[nodiscard]] const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] Transform* transform() const { return transform_.get(); }
    // The RectTransform of a UI element, or null.
    [[nodiscard]] RectTransform* rectTransform() const;

    [[nodiscard]] bool activeSelf() const { return activeSelf_; }
    [[nodiscard]] bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activating runs Awake (first time) and OnEnable on the subtree's enabled
    // components; deactivating runs OnDisable and stops their sequences.
    void SetActive(bool active);

    // Adds a component; Awake and OnEnable run at once when the object is active.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        AttachComponent(std::move(owned));
        return raw;
    }
    // Adds a component whose fields are set by configure before its Awake runs
    // (the way a scene builder wires references).
    template <class T, class Configure>
    T* AddComponentWith(Configure&& configure) {
        auto owned = std::make_unique<T>();
        T* raw = owned.get();
        configure(*raw);
        AttachComponent(std::move(owned));
        return raw;
    }
    template <class T>
    [[nodiscard]] T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        }
        return found;
    }
    // This object and its descendants, depth first in sibling order.
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren<T>(this, includeInactive, found);
        return found;
    }
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        auto all = GetComponentsInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    // This object or the nearest ancestor carrying a T.
    template <class T>
    [[nodiscard]] T* GetComponentInParent() const {
        for (const Transform* t = transform(); t != nullptr; t = t->parent()) {
            if (auto* c = t->gameObject()->GetComponent<T>()) return c;
        }
        return nullptr;
    }
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const {
        return components_;
    }

    // The first object active in the hierarchy with this name, searched in
    // hierarchy order over every loaded scene. A path "A/B" finds an active B that
    // is a child of an active A (A anywhere in the hierarchy).
    [[nodiscard]] static GameObject* Find(std::string_view nameOrPath);
    // Any object (inactive ones too) with this name, in hierarchy order.
    [[nodiscard]] static GameObject* FindIncludingInactive(std::string_view name);
    // The scene this object's hierarchy belongs to ("DontDestroyOnLoad" once marked).
    [[nodiscard]] const std::string& sceneName() const;

private:
    friend class Engine;
    friend class Transform;
    GameObject(std::string name, bool ui);
    void AttachComponent(std::unique_ptr<Component> component);
    template <class T>
    static void CollectInChildren(const GameObject* go, bool includeInactive, std::vector<T*>& out) {
        if (!includeInactive && !go->activeInHierarchy()) return;
        for (const auto& c : go->components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        for (Transform* child : go->transform()->children()) {
            CollectInChildren<T>(child->gameObject(), includeInactive, out);
        }
    }

    std::string name_;
    std::unique_ptr<Transform> transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    int scene_ = 0;  // meaningful on roots; children follow their root
};

}  // namespace engine

namespace engine {
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
}  // namespace engine

#include "engine/Engine.h"

namespace engine {
template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    for (GameObject* root : Engine::Current().roots()) {
        auto part = root->GetComponentsInChildren<T>(includeInactive);
        found.insert(found.end(), part.begin(), part.end());
    }
    return found;
}
template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
    for (GameObject* root : Engine::Current().roots()) {
        if (T* c = root->GetComponentInChildren<T>(includeInactive)) return c;
    }
    return nullptr;
}
}  // namespace engine
