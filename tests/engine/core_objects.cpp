// Objects, components, hierarchy and transforms, templates and deferred destroys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Exercises the object model in small hierarchies: activation, deferred destroys, lookups,
// transforms, templates and application hooks. Probe writes its object's name with each hook call
// to a shared list, which SetUp empties, so the tests can compare the order across objects.
// Creating, activating and reparenting take effect at once, whereas Start and destroys need a
// frame, which is why some tests never call engine.Frame and others check both before and after
// it.
constexpr float kFrame = 1.0f / 60.0f;

std::vector<std::string> g_calls;

class Probe : public Component {
protected:
    void Awake() override { g_calls.push_back(name() + ".Awake"); }
    void OnEnable() override { g_calls.push_back(name() + ".OnEnable"); }
    void Start() override { g_calls.push_back(name() + ".Start"); }
    void OnDisable() override { g_calls.push_back(name() + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(name() + ".OnDestroy"); }
};

// Carries no behaviour; it gives the lookup and template tests a second type to search for.
class Other : public Component {};

class Objects : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        g_calls.clear();
    }
    Engine engine;
};

TEST_F(Objects, AwakeWaitsForTheFirstActivationAndRunsOnce) {
    GameObject* go = GameObject::Create("p");
    // Switched off before the component is added; on an active object Awake would run during
    // AddComponent.
    go->SetActive(false);
    go->AddComponent<Probe>();
    EXPECT_TRUE(g_calls.empty());
    go->SetActive(true);
    go->SetActive(false);
    go->SetActive(true);
    // The second activation enables again without a second Awake. Start is absent because no frame
    // has run.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.OnDisable", "p.OnEnable"}));
}

TEST_F(Objects, ConfiguredComponentsAreWiredBeforeAwake) {
    class Wired : public Component {
    public:
        int value = 0;
        int seenInAwake = -1;

    protected:
        void Awake() override { seenInAwake = value; }
    };
    // The callback runs between construction and Awake. Setting the value after a plain
    // AddComponent would be too late, and Awake would have seen 0.
    auto* w = GameObject::Create("w")->AddComponentWith<Wired>([](Wired& c) { c.value = 7; });
    EXPECT_EQ(w->seenInAwake, 7);
}

TEST_F(Objects, DestroysAreDeferredToTheEndOfTheFrameAndTakeTheChildren) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    parent->AddComponent<Probe>();
    child->AddComponent<Probe>();
    // A Ref reads as null once its object is destroyed, whereas the raw pointers parent and child
    // would be left dangling.
    Ref<GameObject> parentRef(parent), childRef(child);
    engine.Frame(kFrame);
    g_calls.clear();

    class Killer : public Component {
    public:
        GameObject* target = nullptr;
        bool stillThere = false;

    protected:
        void Update() override {
            Destroy(target);
            Destroy(target);  // twice is harmless
            stillThere = GameObject::Find("child") != nullptr;
        }
        // Combined with the result from Update, so a failure seen there cannot be overwritten by a
        // later success.
        void LateUpdate() override { stillThere = stillThere && GameObject::Find("parent") != nullptr; }
    };
    auto* killer = GameObject::Create("killer")->AddComponent<Killer>();
    // Can be set after AddComponent because only Update reads it, and that first runs in the next
    // frame.
    killer->target = parent;
    engine.Frame(kFrame);
    EXPECT_TRUE(killer->stillThere) << "alive for the rest of the frame";
    // The whole subtree is disabled before any of it is destroyed, with the parent ahead of the
    // child in both passes. Destroying twice adds no second set of calls.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"parent.OnDisable", "child.OnDisable", "parent.OnDestroy",
                                                 "child.OnDestroy"}));
    EXPECT_EQ(parentRef.get(), nullptr);
    EXPECT_EQ(childRef.get(), nullptr);
    EXPECT_EQ(GameObject::Find("child"), nullptr);
}

TEST_F(Objects, DestroyingAComponentKeepsItsObject) {
    GameObject* go = GameObject::Create("p");
    Probe* probe = go->AddComponent<Probe>();
    go->AddComponent<Other>();
    Object::Destroy(probe);
    // Until the frame ends, a component marked for destruction is still found.
    EXPECT_NE(go->GetComponent<Probe>(), nullptr);
    engine.Frame(kFrame);
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    EXPECT_NE(go->GetComponent<Other>(), nullptr);
    EXPECT_EQ(g_calls.back(), "p.OnDestroy");
}

TEST_F(Objects, AnObjectDestroyedBeforeItsFirstFrameNeverStarts) {
    GameObject* go = GameObject::Create("p");
    go->AddComponent<Probe>();
    Object::Destroy(go);
    engine.Frame(kFrame);
    // Start is missing although a frame ran: an object already waiting for its destroy is not
    // started, but still gets OnDisable and OnDestroy.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.OnDisable", "p.OnDestroy"}));
}

TEST_F(Objects, FindingByNameSeesOnlyActiveObjectsInHierarchyOrder) {
    GameObject* a = GameObject::Create("A");
    GameObject* b1 = GameObject::Create("B", a->transform());
    GameObject* other = GameObject::Create("Other");
    GameObject* b2 = GameObject::Create("B", other->transform());
    // The search goes down through A before it turns to Other, so the B under A wins. A path with
    // a slash names the parent and picks one of them directly.
    EXPECT_EQ(GameObject::Find("B"), b1);
    EXPECT_EQ(GameObject::Find("A/B"), b1);
    EXPECT_EQ(GameObject::Find("Other/B"), b2);
    a->SetActive(false);
    // Switching A off hides its child as well, so the plain search falls through to the B under
    // Other.
    EXPECT_EQ(GameObject::Find("B"), b2);
    EXPECT_EQ(GameObject::Find("A/B"), nullptr);
    EXPECT_EQ(GameObject::FindIncludingInactive("B"), b1);
    EXPECT_EQ(a->transform()->Find("B"), b1->transform()) << "a child lookup includes inactive ones";
    EXPECT_EQ(GameObject::Find("Nobody"), nullptr);
}

TEST_F(Objects, ComponentLookups) {
    GameObject* root = GameObject::Create("root");
    GameObject* mid = GameObject::Create("mid", root->transform());
    GameObject* leaf = GameObject::Create("leaf", mid->transform());
    Other* onRoot = root->AddComponent<Other>();
    Other* onMid = mid->AddComponent<Other>();
    Other* onLeaf = leaf->AddComponent<Other>();
    // Makes both mid and leaf inactive in the hierarchy, so the searches below differ by whether
    // they include inactive objects.
    mid->SetActive(false);
    EXPECT_EQ(root->GetComponentsInChildren<Other>(), (std::vector<Other*>{onRoot}));
    EXPECT_EQ(root->GetComponentsInChildren<Other>(true), (std::vector<Other*>{onRoot, onMid, onLeaf}));
    // The search upwards begins at the object itself, so leaf finds its own component before that
    // of mid.
    EXPECT_EQ(leaf->GetComponentInParent<Other>(), onLeaf);
    EXPECT_EQ(Object::FindObjectOfType<Other>(), onRoot);
    EXPECT_EQ(Object::FindObjectsOfType<Other>(true).size(), 3u);
    EXPECT_EQ(onLeaf->GetComponent<Other>(), onLeaf);
    EXPECT_EQ(onLeaf->GetComponent<Probe>(), nullptr);
}

TEST_F(Objects, WorldAndLocalValuesFollowTheParents) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetLocalPosition({100, 50, 0});
    parent->transform()->SetLocalScale({2, 2, 1});
    parent->transform()->SetLocalRotationZ(90);
    GameObject* child = GameObject::Create("child", parent->transform());
    child->transform()->SetLocalPosition({10, 0, 0});
    Vector3 w = child->transform()->position();
    EXPECT_NEAR(w.x, 100, 1e-3);
    // Scale comes first, then rotation, then the offset: (10, 0) doubles to (20, 0), a quarter
    // turn makes it (0, 20), and adding (100, 50) gives (100, 70).
    EXPECT_NEAR(w.y, 70, 1e-3);  // rotated a quarter turn, doubled
    child->transform()->SetPosition({0, 0, 0});
    Vector3 back = child->transform()->localPosition();
    // The same steps undone in reverse: (0, 0) - (100, 50) = (-100, -50), turned back a quarter is
    // (-50, 100), and halved is (-25, 50).
    EXPECT_NEAR(back.x, -25, 1e-3);
    EXPECT_NEAR(back.y, 50, 1e-3);
    EXPECT_NEAR(child->transform()->lossyScale().x, 2, 1e-6);

    // Moving under another parent keeps the world place unless told otherwise.
    GameObject* other = GameObject::Create("other");
    other->transform()->SetLocalPosition({-5, -5, 0});
    child->transform()->SetParent(other->transform());
    EXPECT_NEAR(child->transform()->position().x, 0, 1e-3);
    EXPECT_NEAR(child->transform()->position().y, 0, 1e-3);
    // The new parent is unscaled, so the child's own scale must become 2 to keep its world size.
    EXPECT_NEAR(child->transform()->lossyScale().x, 2, 1e-4);
    child->transform()->SetParent(parent->transform(), false);
    // With false the local values are kept and the world place changes. Under other, the local
    // position was 0 - (-5) = 5, and that 5 is carried over.
    EXPECT_NEAR(child->transform()->localPosition().x, 5, 1e-3);
    // Turning about the vertical axis narrows what the camera sees.
    GameObject* card = GameObject::Create("card");
    card->transform()->SetLocalRotationY(60);
    // The cosine of 60 degrees is 0.5, so x shrinks from 10 to 5; y is not touched by this turn.
    EXPECT_NEAR(card->transform()->TransformPoint({10, 4, 0}).x, 5, 1e-4);
    // Undoes the narrowing as seen on the flat screen: 5 / 0.5 = 10. Merely rotating the point (5,
    // 4, 0) back in space would give 5 × 0.5 = 2.5 instead.
    EXPECT_NEAR(card->transform()->InverseTransformPoint({5, 4, 0}).x, 10, 1e-3);
    // A parent inside one's own subtree is refused.
    parent->transform()->SetParent(child->transform());
    // The child hangs under this parent again, so accepting the call would close a loop. The
    // refused call leaves the parent at the root.
    EXPECT_EQ(parent->transform()->parent(), nullptr);
}

TEST_F(Objects, ReparentingUnderAnInactiveParentDisables) {
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    GameObject* p = GameObject::Create("p");
    p->AddComponent<Probe>();
    p->transform()->SetParent(hidden->transform());
    EXPECT_FALSE(p->activeInHierarchy());
    // The object's own flag is untouched; only the state worked out through its parents changes,
    // and that is enough to raise OnDisable.
    EXPECT_TRUE(p->activeSelf());
    EXPECT_EQ(g_calls.back(), "p.OnDisable");
}

TEST_F(Objects, TemplatesHaveStableIdsAndMakeNamedCopies) {
    // The function builds one copy under the given parent. It leaves the name empty, and the copy
    // takes the template's name instead.
    Template& cross = engine.RegisterTemplate("pf_cross", [](Transform* parent) {
        GameObject* go = GameObject::Create("", parent);
        go->AddComponent<Other>();
        return go;
    });
    EXPECT_EQ(engine.FindTemplate("pf_cross"), &cross);
    int id = cross.GetInstanceID();
    GameObject* holder = GameObject::Create("holder");
    GameObject* a = Object::Instantiate(cross, holder->transform());
    GameObject* b = Object::Instantiate(cross);
    // Making copies must not change the template's id, and each copy gets an id of its own, so an
    // id can tell a template from its copies.
    EXPECT_EQ(cross.GetInstanceID(), id);
    EXPECT_EQ(a->name(), "pf_cross");
    EXPECT_EQ(a->transform()->parent(), holder->transform());
    EXPECT_EQ(b->transform()->parent(), nullptr);
    EXPECT_NE(a->GetInstanceID(), b->GetInstanceID());
    EXPECT_NE(a->GetInstanceID(), id);
}

TEST_F(Objects, PauseAndQuitReachEveryAwakeComponent) {
    std::vector<std::string> calls;
    class Hooks : public Component {
    public:
        std::vector<std::string>* out = nullptr;

    protected:
        void OnApplicationPause(bool p) override { out->push_back(p ? "pause" : "resume"); }
        void OnApplicationQuit() override { out->push_back("quit"); }
        void OnAfterApplicationQuit() override { out->push_back("after"); }
    };
    for (int i = 0; i < 2; ++i) {
        // The pointer is set before the component awakes, since the hooks write through it without
        // checking for null.
        GameObject::Create("h")->AddComponentWith<Hooks>([&](Hooks& h) { h.out = &calls; });
    }
    engine.Pause(true);
    engine.Pause(false);
    engine.Quit();
    // Each notice reaches both components before the next one begins, so the after-quit hook runs
    // only when both quit hooks have finished.
    EXPECT_EQ(calls, (std::vector<std::string>{"pause", "pause", "resume", "resume", "quit", "quit", "after", "after"}));
    EXPECT_TRUE(engine.quitRequested());
}

}  // namespace
}  // namespace engine
