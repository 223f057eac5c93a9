/*
 * Creates scene objects, switches them on and off, attaches their components and finds them by
 * name. The engine takes ownership of a new object, while the object itself owns its transform and
 * components. Creation, activation, attachment and lookup go through Engine::Current(), so
 * activation state and hook order are worked out there, with the flags kept on the objects.
 */
#include "engine/GameObject.h"

#include "engine/Engine.h"
#include "engine/RectTransform.h"

namespace engine {

GameObject::GameObject(std::string name, bool ui) : name_(std::move(name)) {
    if (ui) {
        transform_ = std::make_unique<RectTransform>(this);
    } else {
        transform_ = std::make_unique<Transform>(this);
    }
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    // The constructor is private, so std::make_unique could not call it; the raw pointer returned
    // is a non-owning view of what the engine adopted.
    GameObject* go = Engine::Current().AdoptObject(std::unique_ptr<GameObject>(new GameObject(std::move(name), false)));
    if (parent != nullptr) go->transform_->SetParent(parent, false);
    return go;
}

GameObject* GameObject::CreateUI(std::string name, Transform* parent) {
    GameObject* go = Engine::Current().AdoptObject(std::unique_ptr<GameObject>(new GameObject(std::move(name), true)));
    if (parent != nullptr) go->transform_->SetParent(parent, false);
    return go;
}

// The cast is unchecked at run time and relies on isRect() being true just for a transform built
// as a RectTransform.
RectTransform* GameObject::rectTransform() const {
    return transform_->isRect() ? static_cast<RectTransform*>(transform_.get()) : nullptr;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Transform* parent = transform_->parent();
    // A root counts as having an active parent. Switching on a child of an inactive parent passes
    // false, so activeSelf_ and activeInHierarchy_ can differ.
    Engine::Current().PropagateActive(this, parent == nullptr || parent->gameObject()->activeInHierarchy_);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // The back pointer and the list entry come before the hooks, so an Awake that calls
    // GetComponent finds its siblings and itself.
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    Engine& engine = Engine::Current();
    engine.RegisterComponent(c);
    if (!activeInHierarchy_) return;  // Awake waits for the first activation
    Engine::HookScope hooks(engine);
    // Set before the call, so code reached from inside Awake already sees the component as awoken.
    c->awoken_ = true;
    c->Awake();
    engine.EnableComponent(c);
}

namespace {

GameObject* FindActiveByName(std::string_view name) {
    GameObject* found = nullptr;
    std::function<bool(GameObject*)> walk = [&](GameObject* go) {
        // Prunes the whole subtree, since nothing below an inactive object is active in the
        // hierarchy.
        if (!go->activeInHierarchy()) return false;
        if (go->name() == name) {
            found = go;
            return true;
        }
        for (Transform* child : go->transform()->children()) {
            if (walk(child->gameObject())) return true;
        }
        return false;
    };
    for (GameObject* root : Engine::Current().roots()) {
        if (walk(root)) break;
    }
    return found;
}

}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
    std::size_t slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) return FindActiveByName(nameOrPath);
    // A path: the first active object named like its head whose child path exists and is active.
    std::string_view head = nameOrPath.substr(0, slash);
    // Only the first slash splits: "A/B/C" gives the head "A" and leaves "B/C" to Transform::Find.
    std::string_view rest = nameOrPath.substr(slash + 1);
    GameObject* result = nullptr;
    Engine::Current().ForEachObject([&](GameObject* go) {
        // The callback cannot stop the walk, so later objects are skipped once there is a result.
        // An "A" without a matching child leaves it null and the next "A" is tried.
        if (result != nullptr || !go->activeInHierarchy() || go->name() != head) return;
        Transform* t = go->transform()->Find(rest);
        if (t != nullptr && t->gameObject()->activeInHierarchy()) result = t->gameObject();
    });
    return result;
}

GameObject* GameObject::FindIncludingInactive(std::string_view name) {
    GameObject* result = nullptr;
    Engine::Current().ForEachObject([&](GameObject* go) {
        if (result == nullptr && go->name() == name) result = go;
    });
    return result;
}

const std::string& GameObject::sceneName() const {
    // Only the root's scene_ counts, so a child's own value is never read here.
    const Transform* t = transform_.get();
    while (t->parent() != nullptr) t = t->parent();
    return Engine::Current().SceneNameOf(t->gameObject()->scene_);
}

}  // namespace engine
