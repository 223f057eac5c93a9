// Scene loads: single mode, objects kept across loads, the held asynchronous
// load, and where in the frame the switch happens.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"

namespace engine {
namespace {

// Nothing here depends on how long a frame lasts; the tests count frames.
constexpr float kFrame = 1.0f / 60.0f;

// The hooks write into one flat list, so a test can compare their order across objects and scenes.
// At namespace scope it outlives the fixture's engine and is still there for an OnDestroy that
// runs while the engine goes down.
std::vector<std::string> g_events;

class Marker : public Component {
protected:
    void Awake() override { g_events.push_back(name() + ".Awake"); }
    void Start() override { g_events.push_back(name() + ".Start"); }
    void OnDestroy() override { g_events.push_back(name() + ".OnDestroy"); }
};

class Scenes : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        g_events.clear();
        // Each scene's builder makes one root named after it, such as "Page1Root", whose Marker
        // reports its life in g_events. The lambda copies the pointer to a string literal, so it
        // stays valid after the loop.
        for (const char* scene : {"Page1", "Page2", "PagePlay"}) {
            SceneManager::Register(scene, [scene] {
                GameObject::Create(std::string(scene) + "Root")->AddComponent<Marker>();
            });
        }
    }
    Engine engine;
};

// With no frame or hook running there is nothing to protect, so the switch is complete when the
// call returns. The other tests rely on this to set up their first scene.
TEST_F(Scenes, OutsideAFrameALoadHappensAtOnce) {
    SceneManager::LoadScene("Page1");
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Page1");
    ASSERT_NE(GameObject::Find("Page1Root"), nullptr);
    EXPECT_EQ(GameObject::Find("Page1Root")->sceneName(), "Page1");
}

TEST_F(Scenes, InAFrameTheSwitchWaitsForTheEndOfTheFrameAndUnloadsTheOldScene) {
    SceneManager::LoadScene("Page1");
    GameObject* kept = GameObject::Create("Manager");
    kept->AddComponent<Marker>();
    Object::DontDestroyOnLoad(kept);
    // Drops the Awake lines of the setup. The Start calls are still to come, because they wait for
    // the first frame.
    g_events.clear();

    class Loader : public Component {
    protected:
        void Update() override {
            // This only queues the switch: the active scene is still Page1 on the next line.
            SceneManager::LoadScene("Page2");
            g_events.push_back("asked in Update, still " + SceneManager::ActiveSceneName());
            SetEnabled(false);
        }
    };
    GameObject::Create("loader")->AddComponent<Loader>();
    // A renderer lets go of the old scene's pictures between the two scenes.
    engine.SetSceneClearedHook([] { g_events.push_back("cleared"); });
    engine.Frame(kFrame);
    engine.SetSceneClearedHook(nullptr);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Page2");
    // The order within one frame: pending Start calls, Update, then at the end the old scene's
    // OnDestroy, the cleared hook and the new scene's Awake. The kept Manager has no OnDestroy
    // line, and the loader carries no Marker, so its going is checked by Find.
    EXPECT_EQ(g_events, (std::vector<std::string>{"Page1Root.Start", "Manager.Start", "asked in Update, still Page1",
                                                  "Page1Root.OnDestroy", "cleared", "Page2Root.Awake"}));
    EXPECT_EQ(GameObject::Find("Page1Root"), nullptr);
    EXPECT_EQ(GameObject::Find("loader"), nullptr);
    EXPECT_EQ(GameObject::Find("Manager"), kept);
    // A kept object leaves the scene it was made in and reports this name instead, which is how it
    // escapes the unload.
    EXPECT_EQ(kept->sceneName(), "DontDestroyOnLoad");
    g_events.clear();
    engine.Frame(kFrame);
    // The new root woke after the Start step had passed, so its Start falls in the following
    // frame. The Manager is not started again.
    EXPECT_EQ(g_events, (std::vector<std::string>{"Page2Root.Start"}));
}

TEST_F(Scenes, AChildOfAKeptObjectSurvivesAndAKeptChildTakesItsRootAlong) {
    SceneManager::LoadScene("Page1");
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root->transform());
    Object::DontDestroyOnLoad(child);  // marks the whole hierarchy
    SceneManager::LoadScene("Page2");
    EXPECT_EQ(GameObject::Find("root"), root);
    EXPECT_EQ(GameObject::Find("child"), child);
}

TEST_F(Scenes, AHeldAsyncLoadWaitsAtNinetyPercentUntilActivationIsAllowed) {
    SceneManager::LoadScene("Page1");
    std::shared_ptr<AsyncOperation> op = SceneManager::LoadSceneAsync("PagePlay");
    ASSERT_NE(op, nullptr);
    // Has to be cleared before the next frame, which would otherwise make the switch. Unlike
    // LoadScene, the asynchronous load does not switch at once outside a frame.
    op->allowSceneActivation = false;
    EXPECT_FLOAT_EQ(op->progress(), 0.0f);
    // Progress jumps from 0 to 0.9 at the first frame and stays there. A caller that waits for
    // isDone while holding activation back would wait forever; it has to watch for 0.9.
    for (int i = 0; i < 10; ++i) {
        engine.Frame(kFrame);
        EXPECT_FLOAT_EQ(op->progress(), 0.9f);
        EXPECT_FALSE(op->isDone());
        EXPECT_EQ(SceneManager::ActiveSceneName(), "Page1");
    }
    op->allowSceneActivation = true;
    engine.Frame(kFrame);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "PagePlay");
    EXPECT_NE(GameObject::Find("PagePlayRoot"), nullptr);
}

// Requests form a queue and a held one blocks it. Letting PagePlay overtake would make the older
// Page2 load replace it later.
TEST_F(Scenes, AHeldLoadHoldsBackTheLoadsAskedForAfterIt) {
    SceneManager::LoadScene("Page1");
    auto held = SceneManager::LoadSceneAsync("Page2");
    held->allowSceneActivation = false;
    engine.Frame(kFrame);
    class Later : public Component {
    protected:
        void Update() override {
            SceneManager::LoadScene("PagePlay");
            // Removes the component after its one request; left in place, it would queue another
            // load in the next frame.
            Destroy(this);
        }
    };
    GameObject::Create("later")->AddComponent<Later>();
    engine.RunFrames(2, kFrame);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Page1");
    held->allowSceneActivation = true;
    // One frame works through the whole queue: Page2 is switched to and then PagePlay, which is
    // left as the active scene.
    engine.Frame(kFrame);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "PagePlay") << "both switches in request order, at one step";
}

TEST_F(Scenes, UnknownNamesAreLoggedAndChangeNothing) {
    SceneManager::LoadScene("Page1");
    SceneManager::LoadScene("Nowhere");
    // The asynchronous form reports an unknown name with a null result, so callers must test it
    // before touching the operation.
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Page1");
    ASSERT_GE(Log::Lines().size(), 2u);
    // SetUp cleared the log, so the first line is the failed LoadScene; the asynchronous call adds
    // its own after it.
    EXPECT_EQ(Log::Lines()[0].text, "LoadScene: no scene named Nowhere");
    EXPECT_EQ(Log::Lines()[0].level, LogLevel::Error);
}

TEST_F(Scenes, ReloadingTheActiveSceneBuildsItAfresh) {
    SceneManager::LoadScene("PagePlay");
    GameObject* first = GameObject::Find("PagePlayRoot");
    // The Ref turns null when its object is destroyed. The raw pointer would dangle, and comparing
    // addresses proves nothing, since a new object may get the old one's memory.
    Ref<GameObject> firstRef(first);
    class Reloader : public Component {
    protected:
        // Asking for the scene that is already active is a full reload, not a no-op. The Reloader
        // goes with the old root and the builder adds none, so the reload does not repeat.
        void Update() override { SceneManager::LoadScene(SceneManager::ActiveSceneName()); }
    };
    first->AddComponent<Reloader>();
    engine.Frame(kFrame);
    EXPECT_EQ(firstRef.get(), nullptr);
    EXPECT_NE(GameObject::Find("PagePlayRoot"), nullptr);
}

TEST_F(Scenes, ALoadAskedForByAHookOutsideAFrameWaitsForTheFrame) {
    SceneManager::LoadScene("Page1");
    class EagerLoader : public Component {
    protected:
        // Awake runs inside AddComponent, here with no frame under way. Switching at once would
        // destroy the caller in the middle of its own hook, so the request waits for the next
        // frame.
        void Awake() override { SceneManager::LoadScene("Page2"); }
    };
    Ref<GameObject> caller(GameObject::Create("eager"));
    caller->AddComponent<EagerLoader>();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Page1");
    EXPECT_NE(caller.get(), nullptr);
    engine.Frame(kFrame);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Page2");
    EXPECT_EQ(caller.get(), nullptr);
}

}  // namespace
}  // namespace engine
