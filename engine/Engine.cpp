#include "engine/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Component.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SequenceRunner.h"

namespace engine {
namespace {

Engine* g_current = nullptr;

std::vector<std::function<void()>>& ResetHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

void RunResetHooks() {
    // Copy: a hook may register another one.
    auto hooks = ResetHooks();
    for (auto& hook : hooks) hook();
}

const std::string kDontDestroyOnLoadName = "DontDestroyOnLoad";
const std::string kNoSceneName;

}  // namespace

Engine::Engine()
    : sequences_(std::make_unique<SequenceRunner>()), eventSystem_(std::make_unique<EventSystem>()) {
    if (g_current != nullptr) throw std::logic_error("only one Engine may exist at a time");
    RunResetHooks();
    g_current = this;
}

Engine::~Engine() {
    Teardown();
    g_current = nullptr;
    RunResetHooks();
}

Engine& Engine::Current() {
    if (g_current == nullptr) throw std::logic_error("no Engine has been made");
    return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

void Engine::AddResetHook(std::function<void()> hook) { ResetHooks().push_back(std::move(hook)); }

// ---------------------------------------------------------------------------
// The frame. Every step of a frame is here, in order.
// ---------------------------------------------------------------------------
void Engine::Frame(float deltaTime) {
    if (inFrame_) {
        Log::Error("Engine::Frame called from inside a frame; ignored");
        return;
    }
    inFrame_ = true;

    // 1. Time: the frame time is the clock; nothing reads a real clock.
    ++frameCount_;
    deltaTime_ = deltaTime;
    time_ += deltaTime;

    // 2. Input snapshot: raw events pushed since the last frame become this frame's state.
    input_.BeginFrame();

    // 3. Start, once, for every active and enabled component that has not started,
    //    including ones created by other Start hooks in this step. An object asked
    //    to be destroyed before its first Start never starts.
    StartComponents();

    // 4. UI pointer events: down / up / click / drag / scroll for each touch or the mouse.
    eventSystem_->Process(input_);

    // 5. Update, for components that existed and had started when the step began.
    UpdateComponents(false);

    // 6. Sequences waiting for the next frame, for seconds or for a condition resume.
    sequences_->ResumeFrameWaits(frameCount_, time_);

    // 7. LateUpdate.
    UpdateComponents(true);

    // 8. Render: the backend draws this frame's DrawList.
    if (renderHook_) renderHook_();

    // 9. Sequences waiting for the end of the frame resume.
    sequences_->ResumeEndOfFrame();

    // 10. Deferred destroys: OnDisable, OnDestroy, then the objects are freed.
    ProcessDestroys();

    // 11. Scene activation: queued loads switch scenes here, in request order.
    ProcessSceneLoads();

    inFrame_ = false;
}

void Engine::RunFrames(int n, float deltaTime) {
    for (int i = 0; i < n; ++i) Frame(deltaTime);
}

void Engine::StartComponents() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c == nullptr || c->started_ || c->destroyed_ || !c->awoken_ || !c->enabled_) continue;
        GameObject* go = c->gameObject_;
        if (!go->activeInHierarchy_ || go->IsDestroyRequested() || c->IsDestroyRequested()) continue;
        c->started_ = true;
        c->Start();
    }
}

void Engine::UpdateComponents(bool late) {
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c == nullptr || !c->started_ || !c->enabled_ || c->destroyed_) continue;
        // Still called in the frame in which a destroy is asked for (it happens at the end).
        if (!c->gameObject_->activeInHierarchy_) continue;
        if (late) {
            c->LateUpdate();
        } else {
            c->Update();
        }
    }
}

void Engine::Pause(bool paused) {
    HookScope hooks(*this);
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c != nullptr && c->awoken_ && !c->destroyed_) c->OnApplicationPause(paused);
    }
}

void Engine::Quit() {
    HookScope hooks(*this);
    // Every quit hook first, so quit work (saving, flushing) can still reach the
    // managers; only then the managers' after-quit handlers close their lookups.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c != nullptr && c->awoken_ && !c->destroyed_) c->OnApplicationQuit();
    }
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c != nullptr && c->awoken_ && !c->destroyed_) c->OnAfterApplicationQuit();
    }
    quitRequested_ = true;
}

void Engine::SetScreenSize(int width, int height) {
    screenWidth_ = std::max(1, width);
    screenHeight_ = std::max(1, height);
}

// ---------------------------------------------------------------------------
// Templates
// ---------------------------------------------------------------------------
Template& Engine::RegisterTemplate(std::string name, Template::Builder builder) {
    templates_.push_back(std::make_unique<Template>(std::move(name), std::move(builder)));
    return *templates_.back();
}

Template* Engine::FindTemplate(std::string_view name) const {
    for (const auto& t : templates_) {
        if (t->name() == name) return t.get();
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// Objects
// ---------------------------------------------------------------------------
void Engine::ForEachObject(const std::function<void(GameObject*)>& visit) const {
    std::function<void(GameObject*)> walk = [&](GameObject* go) {
        visit(go);
        for (Transform* child : go->transform()->children()) walk(child->gameObject());
    };
    for (GameObject* root : roots_) walk(root);
}

GameObject* Engine::AdoptObject(std::unique_ptr<GameObject> object) {
    GameObject* raw = object.get();
    raw->scene_ = currentBuildScene();
    objects_.emplace(raw, std::move(object));
    roots_.push_back(raw);
    return raw;
}

void Engine::RegisterComponent(Component* component) {
    component->registryIndex_ = static_cast<int>(components_.size());
    components_.push_back(component);
}

void Engine::RequestDestroy(Object* object) {
    if (tearingDown_ || object->destroyRequested_) return;
    object->destroyRequested_ = true;
    destroyQueue_.emplace_back(object, object->LifeToken());
}

void Engine::MarkDontDestroyOnLoad(GameObject* object) {
    object->transform()->root()->gameObject()->scene_ = kDontDestroyOnLoadScene;
}

const std::string& Engine::SceneNameOf(int scene) const {
    if (scene == kDontDestroyOnLoadScene) return kDontDestroyOnLoadName;
    if (scene <= 0 || scene > static_cast<int>(sceneNames_.size())) return kNoSceneName;
    return sceneNames_[static_cast<std::size_t>(scene - 1)];
}

void Engine::OnParentChanged(GameObject* object, GameObject* oldRoot) {
    auto it = std::find(roots_.begin(), roots_.end(), object);
    if (object->transform()->parent() == nullptr) {
        if (it == roots_.end()) {
            roots_.push_back(object);
            object->scene_ = oldRoot->scene_;
        }
    } else if (it != roots_.end()) {
        roots_.erase(it);
    }
    Transform* parent = object->transform()->parent();
    PropagateActive(object, parent == nullptr || parent->gameObject()->activeInHierarchy_);
}

void Engine::PropagateActive(GameObject* object, bool parentActive) {
    HookScope hooks(*this);
    const bool nowActive = parentActive && object->activeSelf_;
    if (nowActive == object->activeInHierarchy_) return;
    object->activeInHierarchy_ = nowActive;
    // Index loops: a hook may add components or children.
    for (std::size_t i = 0; i < object->components_.size(); ++i) {
        Component* c = object->components_[i].get();
        if (c->destroyed_) continue;
        if (nowActive) {
            if (!c->awoken_) {
                c->awoken_ = true;
                c->Awake();
            }
            if (c->enabled_ && !c->enabledNotified_ && object->activeInHierarchy_) {
                c->enabledNotified_ = true;
                c->OnEnable();
            }
        } else {
            sequences_->StopAllOf(c);
            if (c->enabledNotified_) {
                c->enabledNotified_ = false;
                c->OnDisable();
            }
        }
    }
    std::vector<Transform*> children = object->transform()->children();
    for (Transform* child : children) {
        PropagateActive(child->gameObject(), object->activeInHierarchy_);
    }
}

void Engine::EnableComponent(Component* c) {
    HookScope hooks(*this);
    if (c->destroyed_ || !c->awoken_ || c->enabledNotified_) return;
    if (!c->gameObject_->activeInHierarchy_) return;
    c->enabledNotified_ = true;
    c->OnEnable();
}

void Engine::DisableComponent(Component* c) {
    HookScope hooks(*this);
    if (!c->enabledNotified_) return;
    c->enabledNotified_ = false;
    c->OnDisable();
}

void Engine::ProcessDestroys() {
    // OnDestroy hooks may ask for more destroys; those go in this same step.
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& [object, life] : queue) {
            if (life.expired()) continue;  // went with an object destroyed before it
            if (auto* go = dynamic_cast<GameObject*>(object)) {
                DestroyNow(go);
            } else if (auto* c = dynamic_cast<Component*>(object)) {
                DestroyComponentNow(c);
            }
        }
    }
    CompactComponents();
}

void Engine::RunDestroyHooks(GameObject* object) {
    HookScope hooks(*this);
    // OnDisable over the whole subtree first, then OnDestroy over it.
    std::function<void(GameObject*)> disable = [&](GameObject* go) {
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            sequences_->StopAllOf(c);
            if (c->enabledNotified_) {
                c->enabledNotified_ = false;
                c->OnDisable();
            }
        }
        std::vector<Transform*> children = go->transform()->children();
        for (Transform* child : children) disable(child->gameObject());
    };
    std::function<void(GameObject*)> destroy = [&](GameObject* go) {
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            Component* c = go->components_[i].get();
            if (c->awoken_ && !c->destroyed_) {
                c->destroyed_ = true;
                c->OnDestroy();
            }
            c->destroyed_ = true;
        }
        std::vector<Transform*> children = go->transform()->children();
        for (Transform* child : children) destroy(child->gameObject());
    };
    disable(object);
    destroy(object);
}

void Engine::Detach(GameObject* object) {
    Transform* t = object->transform();
    if (Transform* parent = t->parent()) {
        auto& siblings = parent->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), t), siblings.end());
        t->parent_ = nullptr;
    } else {
        roots_.erase(std::remove(roots_.begin(), roots_.end(), object), roots_.end());
    }
}

void Engine::DestroyNow(GameObject* object) {
    RunDestroyHooks(object);
    Detach(object);
    FreeObject(object);
}

void Engine::FreeObject(GameObject* object) {
    // Children first; the transform's child list is ours to empty now.
    std::vector<Transform*> children = object->transform()->children();
    for (Transform* child : children) {
        child->parent_ = nullptr;
        FreeObject(child->gameObject());
    }
    object->transform()->children_.clear();
    for (auto& c : object->components_) {
        sequences_->StopAllOf(c.get());
        if (c->registryIndex_ >= 0) components_[static_cast<std::size_t>(c->registryIndex_)] = nullptr;
        c->registryIndex_ = -1;
    }
    componentsDirty_ = true;
    objects_.erase(object);  // frees the object and its components
}

void Engine::DestroyComponentNow(Component* c) {
    HookScope hooks(*this);
    GameObject* go = c->gameObject_;
    sequences_->StopAllOf(c);
    if (c->enabledNotified_) {
        c->enabledNotified_ = false;
        c->OnDisable();
    }
    if (c->awoken_ && !c->destroyed_) {
        c->destroyed_ = true;
        c->OnDestroy();
    }
    c->destroyed_ = true;
    sequences_->StopAllOf(c);
    if (c->registryIndex_ >= 0) components_[static_cast<std::size_t>(c->registryIndex_)] = nullptr;
    componentsDirty_ = true;
    auto& list = go->components_;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [c](const std::unique_ptr<Component>& p) { return p.get() == c; }),
               list.end());
}

void Engine::CompactComponents() {
    if (!componentsDirty_) return;
    std::size_t out = 0;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c == nullptr) continue;
        c->registryIndex_ = static_cast<int>(out);
        components_[out++] = c;
    }
    components_.resize(out);
    componentsDirty_ = false;
}

void Engine::Teardown() {
    tearingDown_ = true;
    sequences_->Clear();
    // Hooks first while every object still exists, then free everything (also
    // what the hooks made).
    std::vector<GameObject*> roots = roots_;
    for (GameObject* root : roots) RunDestroyHooks(root);
    sequences_->Clear();
    roots_.clear();
    components_.clear();
    destroyQueue_.clear();
    for (auto& [raw, owned] : objects_) {
        owned->transform()->children_.clear();
        owned->transform()->parent_ = nullptr;
    }
    objects_.clear();
    eventSystem_->Clear();
}

// ---------------------------------------------------------------------------
// Scenes
// ---------------------------------------------------------------------------
void Engine::RegisterScene(std::string name, SceneManager::Builder builder) {
    for (auto& [n, b] : sceneBuilders_) {
        if (n == name) {
            b = std::move(builder);
            return;
        }
    }
    sceneBuilders_.emplace_back(std::move(name), std::move(builder));
}

bool Engine::IsSceneRegistered(std::string_view name) const {
    return std::any_of(sceneBuilders_.begin(), sceneBuilders_.end(),
                       [name](const auto& entry) { return entry.first == name; });
}

void Engine::RequestLoad(std::string_view name) {
    if (!IsSceneRegistered(name)) {
        Log::Error("LoadScene: no scene named " + std::string(name));
        return;
    }
    // At once only outside a frame, and never under a hook, a running sequence or
    // another load, whose objects the switch would free under their feet.
    if (!inFrame_ && !activating_ && hookDepth_ == 0 && !sequences_->busy() && pendingLoads_.empty()) {
        ActivateScene(std::string(name));
        return;
    }
    pendingLoads_.push_back({std::string(name), nullptr});
}

std::shared_ptr<AsyncOperation> Engine::RequestLoadAsync(std::string_view name) {
    if (!IsSceneRegistered(name)) {
        Log::Error("LoadSceneAsync: no scene named " + std::string(name));
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>(std::string(name));
    pendingLoads_.push_back({std::string(name), op});
    return op;
}

void Engine::ProcessSceneLoads() {
    while (!pendingLoads_.empty()) {
        PendingLoad& front = pendingLoads_.front();
        if (front.operation) {
            // Loading itself is instant here; a held load waits at 0.9.
            front.operation->progress_ = std::max(front.operation->progress_, 0.9f);
            if (!front.operation->allowSceneActivation) break;
        }
        PendingLoad load = std::move(front);
        pendingLoads_.erase(pendingLoads_.begin());
        ActivateScene(load.name);
        if (load.operation) {
            load.operation->progress_ = 1.0f;
            load.operation->isDone_ = true;
        }
    }
}

void Engine::ActivateScene(const std::string& name) {
    activating_ = true;
    // Single mode: everything not marked to survive goes, with its hooks.
    std::vector<GameObject*> roots = roots_;
    for (GameObject* root : roots) {
        if (root->scene_ != kDontDestroyOnLoadScene) DestroyNow(root);
    }
    CompactComponents();
    if (sceneClearedHook_) sceneClearedHook_();
    sceneNames_.push_back(name);
    activeScene_ = static_cast<int>(sceneNames_.size());
    activeSceneName_ = name;
    buildingScene_ = activeScene_;
    for (auto& [n, builder] : sceneBuilders_) {
        if (n == name) {
            auto build = builder;  // the builder may register scenes
            build();
            break;
        }
    }
    buildingScene_ = 0;
    activating_ = false;
}

}  // namespace engine
