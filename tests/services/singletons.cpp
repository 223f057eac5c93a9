// The managers' singleton bases: finding, making and refusing instances.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "services/MonoSingleton.h"
#include "services/Singleton.h"

namespace game {

// A manager with an initialisation that must run once.
class TestMgr : public MonoSingleton<TestMgr> {
public:
    // Static, so all copies of the manager add to one count, and it carries over from test to test
    // until SetUp zeroes it.
    static inline int initialised = 0;
    bool passed = false;

protected:
    void Awake() override {
        // InstanceCheck's answer decides whether this copy may do its set-up. A refused duplicate
        // keeps passed at false and leaves the count alone.
        passed = InstanceCheck();
        if (passed) ++initialised;
    }
};

// Quit work that reaches a manager still finds it.
class SaverAtQuit : public engine::Component {
public:
    bool reached = false;

protected:
    // The lookup is made from inside the quit hook and its result stored, because the test can
    // look at it only after Quit has returned.
    void OnApplicationQuit() override { reached = TestMgr::Instance() != nullptr; }
};

class Registry : public Singleton<Registry> {
    // The constructor below is private, so the base needs this friendship to build the one object.
    friend class Singleton<Registry>;
    Registry() = default;

public:
    int value = 0;
};

class OpenRegistry : public Singleton<OpenRegistry> {
public:
    // Being public, this constructor would let other code build a second object, which is what
    // makes Instance() throw in the test below.
    OpenRegistry() = default;
};

namespace {

using engine::GameObject;
using engine::Log;

class Singletons : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        TestMgr::initialised = 0;
        // Registering only stores the function. The manager is made when LoadScene runs it.
        engine::SceneManager::Register("MgrLoading", [] { GameObject::Create("TestMgr")->AddComponent<TestMgr>(); });
        engine::SceneManager::Register("Page1", [] {
            GameObject::Create("screen");
            GameObject::Create("TestMgr")->AddComponent<TestMgr>();  // a second copy in a later scene
        });
    }
    // The test framework builds a new fixture for each test, so each one gets its own engine,
    // already alive when SetUp registers scenes.
    engine::Engine engine;
};

TEST_F(Singletons, ALaterDuplicateDestroysItsOwnObjectAndTheFirstStays) {
    engine::SceneManager::LoadScene("MgrLoading");
    TestMgr* first = TestMgr::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->passed);
    EXPECT_EQ(first->gameObject()->sceneName(), "DontDestroyOnLoad");

    engine::SceneManager::LoadScene("Page1");
    // One whole frame runs before anything is counted, so a removal that waits for the end of the
    // frame is also done.
    engine.Frame(1.0f / 60.0f);
    EXPECT_EQ(TestMgr::Instance(), first);
    EXPECT_EQ(TestMgr::initialised, 1);
    EXPECT_EQ(engine::Object::FindObjectsOfType<TestMgr>().size(), 1u) << "the duplicate's object is gone";
    EXPECT_NE(GameObject::Find("screen"), nullptr);
}

TEST_F(Singletons, ALookupOfAManagerNoSceneHoldsMakesAnObjectNamedAfterTheClass) {
    TestMgr* made = TestMgr::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "game::TestMgr");
    EXPECT_EQ(TestMgr::FullName(), "game::TestMgr");
    // No frame has run yet, so Awake must have run inside the lookup itself.
    EXPECT_EQ(TestMgr::initialised, 1);
    EXPECT_EQ(TestMgr::Instance(), made);
    EXPECT_EQ(GameObject::Find("game::TestMgr"), made->gameObject());
}

TEST_F(Singletons, AnExistingObjectNamedAfterTheClassReceivesTheManager) {
    GameObject* named = GameObject::Create("game::TestMgr");
    EXPECT_EQ(TestMgr::Instance()->gameObject(), named);
}

TEST_F(Singletons, TwoCopiesInOneSceneInitialiseOnce) {
    GameObject* holder = GameObject::Create("holder");
    // With the parent inactive, both copies are attached before either wakes. Activating it then
    // wakes the two in one call, with no scene load between them.
    holder->SetActive(false);
    GameObject::Create("a", holder->transform())->AddComponent<TestMgr>();
    GameObject::Create("b", holder->transform())->AddComponent<TestMgr>();
    holder->SetActive(true);
    EXPECT_EQ(TestMgr::initialised, 1);
}

TEST_F(Singletons, ALookupAfterQuitReturnsNoneWithTheErrorLine) {
    GameObject::Create("saver")->AddComponent<SaverAtQuit>();
    // Makes the manager before quitting, so the hook looks up one that already exists.
    TestMgr::Instance();
    auto* saver = GameObject::Find("saver")->GetComponent<SaverAtQuit>();
    engine.Quit();
    EXPECT_TRUE(saver->reached) << "quit hooks run before the lookups close";
    EXPECT_TRUE(TestMgr::AppIsClosing());
    // Drops the lines logged so far, so the single line counted below must come from the lookup
    // after quit.
    Log::Clear();
    EXPECT_EQ(TestMgr::Instance(), nullptr);
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(Log::Lines()[0].text, "[Singleton<game::TestMgr>] : already destroyed on application quit");
}

TEST_F(Singletons, ADestroyedInstanceIsNotHandedOut) {
    TestMgr* first = TestMgr::Instance();
    engine::Object::Destroy(first->gameObject());
    engine.Frame(1.0f / 60.0f);
    TestMgr* second = TestMgr::Instance();
    ASSERT_NE(second, nullptr);
    // A count of 2 shows that a new manager was initialised. Comparing addresses would prove less,
    // since freed memory can be reused.
    EXPECT_EQ(TestMgr::initialised, 2);
}

TEST(PlainSingletons, MadeOnceThroughTheirHiddenConstructor) {
    Registry* r = Registry::Instance();
    r->value = 5;
    EXPECT_EQ(Registry::Instance()->value, 5);
}

TEST(PlainSingletons, APublicConstructorIsRefused) {
    try {
        OpenRegistry::Instance();
        // Reached only when Instance() returns without throwing.
        FAIL() << "expected a refusal";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "game::OpenRegistry has at least one accesible ctor making it impossible to enforce singleton "
                  "behaviour");
    }
}

TEST(PlainSingletons, ANewEngineStartsFresh) {
    {
        // The inner scope destroys this engine before the second is built, so the two never
        // overlap.
        engine::Engine first;
        Registry::Instance()->value = 9;
        TestMgr::Instance();
        first.Quit();
    }
    engine::Engine second;
    // The 9 written under the first engine is gone: plain singletons are renewed along with the
    // engine too.
    EXPECT_EQ(Registry::Instance()->value, 0);
    EXPECT_FALSE(TestMgr::AppIsClosing());
    Log::SetEcho(false);
    EXPECT_NE(TestMgr::Instance(), nullptr);
}

}  // namespace
}  // namespace game
