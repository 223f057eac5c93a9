// Hooks that change the world while the engine is walking it: every case must
// end without touching freed memory (run under the sanitizers) and with the
// engine still consistent.
#include <gtest/gtest.h>

#include <functional>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Runs a given action from one chosen hook.
class Meddler : public Component {
public:
    std::function<void(Meddler&)> onEnable, onStart, onUpdate, onDisable, onDestroy;

protected:
    void OnEnable() override { Run(onEnable); }
    void Start() override { Run(onStart); }
    void Update() override { Run(onUpdate); }
    void OnDisable() override { Run(onDisable); }
    void OnDestroy() override { Run(onDestroy); }

private:
    void Run(const std::function<void(Meddler&)>& f) {
        if (f) f(*this);
    }
};

Task Forever() {
    for (;;) co_await NextFrame{};
}

class Reentrancy : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        SceneManager::Register("A", [] { GameObject::Create("a-root"); });
        SceneManager::Register("B", [] { GameObject::Create("b-root"); });
        SceneManager::LoadScene("A");
    }
    Meddler* Make(const char* name, Transform* parent = nullptr) {
        return GameObject::Create(name, parent)->AddComponent<Meddler>();
    }
    Engine engine;
};

TEST_F(Reentrancy, HooksThatDestroyCreateAndLoad) {
    GameObject* root = GameObject::Create("root");
    Meddler* a = Make("a", root->transform());
    Meddler* b = Make("b", root->transform());
    Meddler* c = Make("c");
    // a: on disable destroys b (already going) and c, and makes a new object.
    a->onDisable = [c = Ref<Meddler>(c)](Meddler&) {
        if (c) Object::Destroy(c->gameObject());
        GameObject::Create("made in OnDisable");
    };
    // b: on destroy starts a sequence (refused) and asks for a scene load.
    b->onDestroy = [](Meddler& self) {
        self.StartCoroutine(Forever());
        SceneManager::LoadScene("B");
    };
    // c: when it starts, deactivates the root of a and b, then reactivates it.
    c->onStart = [root](Meddler& self) {
        root->SetActive(false);
        root->SetActive(true);
        self.StartCoroutine(Forever());
    };
    c->onUpdate = [root](Meddler&) { Object::Destroy(root); };
    engine.RunFrames(3, kFrame);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "B");
    EXPECT_EQ(GameObject::Find("root"), nullptr);
    EXPECT_EQ(GameObject::Find("c"), nullptr);
    EXPECT_NE(GameObject::Find("b-root"), nullptr);
}

TEST_F(Reentrancy, AComponentThatDeactivatesItsOwnObjectAndAddsComponentsInItsHooks) {
    Meddler* m = Make("m");
    int extra = 0;
    m->onUpdate = [&extra](Meddler& self) {
        self.gameObject()->SetActive(false);  // OnDisable runs inside Update
        self.gameObject()->AddComponent<Meddler>()->onEnable = [&extra](Meddler&) { ++extra; };
        self.gameObject()->SetActive(true);
        Object::Destroy(&self);
    };
    engine.RunFrames(3, kFrame);
    EXPECT_EQ(extra, 1) << "added while the object was inactive: its OnEnable waits for the reactivation";
    EXPECT_EQ(GameObject::Find("m")->components().size(), 1u);
}

TEST_F(Reentrancy, EveryObjectDestroyedInOneFrameFromManyPlaces) {
    for (int i = 0; i < 20; ++i) {
        Meddler* m = Make("many");
        m->StartCoroutine(Forever());
        m->onUpdate = [](Meddler& self) {
            for (GameObject* root : std::vector<GameObject*>(Engine::Current().roots())) Object::Destroy(root);
            Object::Destroy(&self);
        };
        m->onDestroy = [](Meddler&) { GameObject::Create("late")->AddComponent<Meddler>(); };
    }
    engine.Frame(kFrame);
    EXPECT_EQ(GameObject::Find("many"), nullptr);
    EXPECT_NE(GameObject::Find("late"), nullptr) << "made in OnDestroy: kept";
    engine.Frame(kFrame);
}

TEST_F(Reentrancy, AFrameAskedForInsideAFrameIsRefused) {
    Meddler* m = Make("m");
    int frames = 0;
    m->onUpdate = [&frames](Meddler&) {
        ++frames;
        Engine::Current().Frame(kFrame);
    };
    engine.Frame(kFrame);
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(Engine::Current().frameCount(), 1);
    ASSERT_FALSE(Log::Lines().empty());
    EXPECT_EQ(Log::Lines().back().level, LogLevel::Error);
}

TEST_F(Reentrancy, TheEngineGoesAwayInTheMiddleOfEverything) {
    Meddler* m = Make("m");
    m->StartCoroutine(Forever());
    m->onDisable = [](Meddler& self) { self.StartCoroutine(Forever()); };
    m->onDestroy = [](Meddler&) { GameObject::Create("at teardown")->AddComponent<Meddler>(); };
    auto later = SceneManager::LoadSceneAsync("B");
    later->allowSceneActivation = false;
    engine.Frame(kFrame);
    SUCCEED();  // the fixture's engine is destroyed with all of this pending
}

}  // namespace
}  // namespace engine
