#pragma once
// The engine: owns every object, the scenes, the sequences, the input and the
// clock, and runs one frame at a time. Exactly one Engine is current; making one
// starts from a clean slate (tests make one each), destroying it frees everything.
//
// The frame order (Engine::Frame, written out there step by step):
//   1. time advances by the frame time
//   2. input snapshot from the raw events pushed since the last frame
//   3. Start of components that have not started yet
//   4. UI pointer events (down / up / click / drag) for each touch or the mouse
//   5. Update
//   6. sequences resumed (NextFrame, WaitSeconds, WaitUntil)
//   7. LateUpdate
//   8. render hook (the backend draws the DrawList)
//   9. end-of-frame sequences (WaitEndOfFrame)
//  10. deferred destroys
//  11. scene activation (pending loads)

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/InputState.h"
#include "engine/SceneManager.h"
#include "engine/Task.h"
#include "engine/Template.h"

namespace engine {

class Component;
class EventSystem;
class GameObject;
class Object;
class SequenceRunner;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    [[nodiscard]] static Engine& Current();
    [[nodiscard]] static bool HasCurrent();

    // Runs one whole frame with the given frame time in seconds.
    void Frame(float deltaTime);
    // Runs n frames of the same frame time.
    void RunFrames(int n, float deltaTime);

    // OnApplicationPause(paused) on every awake component.
    void Pause(bool paused);
    // OnApplicationQuit on every awake component, then the after-quit hook; sets quitRequested.
    void Quit();
    [[nodiscard]] bool quitRequested() const { return quitRequested_; }
    // The game asks to end the run (for example the exit button); the backend stops its loop.
    void RequestQuit() { quitRequested_ = true; }

    // Called at the render step of each frame.
    void SetRenderHook(std::function<void()> hook) { renderHook_ = std::move(hook); }
    // Called when a scene change has cleared the old scene, before the new one
    // is built: a renderer lets go of the old scene's pictures then, so they
    // and the new scene's are never held at once.
    void SetSceneClearedHook(std::function<void()> hook) { sceneClearedHook_ = std::move(hook); }
    void SetScreenSize(int width, int height);
    [[nodiscard]] int screenWidth() const { return screenWidth_; }
    [[nodiscard]] int screenHeight() const { return screenHeight_; }
    [[nodiscard]] bool inFrame() const { return inFrame_; }

    // Templates by name, kept for the engine's life.
    Template& RegisterTemplate(std::string name, Template::Builder builder);
    [[nodiscard]] Template* FindTemplate(std::string_view name) const;

    // Hooks run when an engine is made or destroyed, so class-wide state (singleton
    // instances, quit flags) never leaks from one run or test into the next.
    static void AddResetHook(std::function<void()> hook);

    // Every live object in hierarchy order (roots in creation order, depth first).
    void ForEachObject(const std::function<void(GameObject*)>& visit) const;
    [[nodiscard]] const std::vector<GameObject*>& roots() const { return roots_; }
    [[nodiscard]] InputState& input() { return input_; }
    [[nodiscard]] SequenceRunner& sequences() { return *sequences_; }
    [[nodiscard]] EventSystem& eventSystem() { return *eventSystem_; }
    [[nodiscard]] std::size_t objectCount() const { return objects_.size(); }

    // Time (read through engine::Time).
    [[nodiscard]] float deltaTime() const { return deltaTime_; }
    [[nodiscard]] double time() const { return time_; }
    [[nodiscard]] long long frameCount() const { return frameCount_; }

    // Scenes (used through engine::SceneManager).
    void RegisterScene(std::string name, SceneManager::Builder builder);
    [[nodiscard]] bool IsSceneRegistered(std::string_view name) const;
    void RequestLoad(std::string_view name);
    std::shared_ptr<AsyncOperation> RequestLoadAsync(std::string_view name);
    [[nodiscard]] const std::string& activeSceneName() const { return activeSceneName_; }
    [[nodiscard]] const std::string& SceneNameOf(int scene) const;
    static constexpr int kDontDestroyOnLoadScene = -1;

    // Object bookkeeping (used by GameObject, Component and Object).
    GameObject* AdoptObject(std::unique_ptr<GameObject> object);
    void RegisterComponent(Component* component);
    void RequestDestroy(Object* object);
    void MarkDontDestroyOnLoad(GameObject* object);
    void OnParentChanged(GameObject* object, GameObject* oldRootBefore);
    // Runs Awake/OnEnable or OnDisable for a subtree whose activeInHierarchy changed.
    void PropagateActive(GameObject* object, bool parentActive);
    void EnableComponent(Component* component);
    void DisableComponent(Component* component);
    // Marks engine-called hooks on the stack: a load asked for from a hook outside
    // a frame waits for the next frame instead of freeing the caller under its feet.
    class HookScope {
    public:
        explicit HookScope(Engine& e) : engine_(e) { ++engine_.hookDepth_; }
        ~HookScope() { --engine_.hookDepth_; }
        HookScope(const HookScope&) = delete;
        HookScope& operator=(const HookScope&) = delete;

    private:
        Engine& engine_;
    };
    [[nodiscard]] int currentBuildScene() const { return buildingScene_ != 0 ? buildingScene_ : activeScene_; }

private:
    struct PendingLoad {
        std::string name;
        std::shared_ptr<AsyncOperation> operation;  // null for a plain LoadScene
    };
    void StartComponents();
    void UpdateComponents(bool late);
    void ProcessDestroys();
    void ProcessSceneLoads();
    void ActivateScene(const std::string& name);
    void DestroyNow(GameObject* object);
    void RunDestroyHooks(GameObject* object);
    void Detach(GameObject* object);
    void DestroyComponentNow(Component* component);
    void FreeObject(GameObject* object);
    void CompactComponents();
    void Teardown();

    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> objects_;  // ownership
    std::vector<GameObject*> roots_;                    // top-level objects in creation order
    std::vector<Component*> components_;                // creation order; null when gone
    bool componentsDirty_ = false;
    std::vector<std::pair<Object*, std::weak_ptr<const int>>> destroyQueue_;
    std::vector<std::unique_ptr<Template>> templates_;

    std::vector<std::pair<std::string, SceneManager::Builder>> sceneBuilders_;
    std::vector<std::string> sceneNames_;  // by scene id - 1
    std::vector<PendingLoad> pendingLoads_;
    std::string activeSceneName_;
    int activeScene_ = 0;
    int buildingScene_ = 0;

    InputState input_;
    std::unique_ptr<SequenceRunner> sequences_;
    std::unique_ptr<EventSystem> eventSystem_;
    std::function<void()> renderHook_;
    std::function<void()> sceneClearedHook_;

    float deltaTime_ = 0.0f;
    double time_ = 0.0;
    long long frameCount_ = 0;
    int screenWidth_ = 1080;
    int screenHeight_ = 1920;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    bool tearingDown_ = false;
    bool activating_ = false;
    int hookDepth_ = 0;
};

}  // namespace engine
