// The order of hooks within a frame and over a component's life, recorded by
// test components driven through the real frame loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PointerHandlers.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

namespace engine {
namespace {

// Records hook calls as strings in one shared list and compares it with the expected order of a
// frame. Test components append from their hooks and coroutines, and the fixture's render hook
// adds its own entry, so the list shows how scripts, sequences, drawing and end-of-frame work
// interleave. Because the list is global, SetUp empties it, and the tests empty it again between
// frames to look at one frame at a time.
std::vector<std::string> g_record;

class Recorder : public Component {
public:
    std::string tag = "r";

protected:
    void Awake() override { g_record.push_back(tag + ".Awake"); }
    void OnEnable() override { g_record.push_back(tag + ".OnEnable"); }
    void Start() override {
        g_record.push_back(tag + ".Start");
        // Both loops start here and not in Awake, so their first waits begin inside a running
        // frame.
        StartCoroutine(Frames());
        StartCoroutine(EndOfFrames());
    }
    void Update() override { g_record.push_back(tag + ".Update"); }
    void LateUpdate() override { g_record.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { g_record.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_record.push_back(tag + ".OnDestroy"); }
    void OnApplicationPause(bool paused) override { g_record.push_back(tag + (paused ? ".Pause" : ".Resume")); }
    void OnApplicationQuit() override { g_record.push_back(tag + ".Quit"); }

private:
    // The wait comes before the entry, so starting the sequence records nothing; the first entry
    // appears when the next frame resumes it.
    Task Frames() {
        for (;;) {
            co_await NextFrame{};
            g_record.push_back(tag + ".sequence");
        }
    }
    Task EndOfFrames() {
        for (;;) {
            co_await WaitEndOfFrame{};
            g_record.push_back(tag + ".endOfFrame");
        }
    }
};

class FrameOrder : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        g_record.clear();
        engine.SetRenderHook([] { g_record.push_back("render"); });
    }
    Engine engine;
};

TEST_F(FrameOrder, OneFrameRunsEveryStepInItsDocumentedPlace) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    // Adding a component to an active object runs Awake and OnEnable at once, while Start waits
    // for the first frame.
    EXPECT_EQ(g_record, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    g_record.clear();

    engine.Frame(1.0f / 60.0f);
    // The sequences started in Start wait: NextFrame for the next frame, the other
    // for this frame's end.
    EXPECT_EQ(g_record, (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate", "render", "r.endOfFrame"}));
    g_record.clear();

    engine.Frame(1.0f / 60.0f);
    // A resumed sequence runs after Update and before LateUpdate; the end-of-frame one runs after
    // rendering.
    EXPECT_EQ(g_record, (std::vector<std::string>{"r.Update", "r.sequence", "r.LateUpdate", "render", "r.endOfFrame"}));
    g_record.clear();

    Object::Destroy(go);
    EXPECT_TRUE(g_record.empty()) << "destroy is deferred";
    engine.Frame(1.0f / 60.0f);
    // The object lives through its last frame in full, and its removal follows the end-of-frame
    // sequences.
    EXPECT_EQ(g_record, (std::vector<std::string>{"r.Update", "r.sequence", "r.LateUpdate", "render",
                                                  "r.endOfFrame", "r.OnDisable", "r.OnDestroy"}));
    g_record.clear();
    engine.Frame(1.0f / 60.0f);
    // Both endless loops ended with their component, so only the render hook is left to record.
    EXPECT_EQ(g_record, (std::vector<std::string>{"render"}));
}

// A UI element that records the pointer reaching it, asks for a scene load and a
// destroy in its Update, and whose sequences record their steps.
class Busy : public Component, public IPointerDownHandler {
public:
    void OnPointerDown(const PointerEventData&) override { g_record.push_back("pointer down"); }

protected:
    void Start() override {
        g_record.push_back("Start");
        StartCoroutine(Waits());
    }
    void Update() override {
        g_record.push_back("Update");
        // The test's first frame is count 1 and serves for Start, so this fires in the second, the
        // frame being examined. Both calls below only make a request: LateUpdate and the sequence
        // still run afterwards.
        if (Time::frameCount() == 2) {
            SceneManager::LoadScene("Next");
            Destroy(gameObject());
        }
    }
    void LateUpdate() override { g_record.push_back("LateUpdate"); }
    void OnDestroy() override { g_record.push_back("OnDestroy"); }

private:
    // Started in frame 1, this resumes in frame 2 and then waits for the end of that same frame,
    // so both entries fall into the frame under test.
    Task Waits() {
        co_await NextFrame{};
        g_record.push_back("sequence");
        co_await WaitEndOfFrame{};
        g_record.push_back("end of frame");
    }
};

TEST_F(FrameOrder, InputUiEventsLoadsAndDestroysTakeTheirTurns) {
    SceneManager::Register("Next", [] { g_record.push_back("scene built"); });
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* pad = GameObject::CreateUI("pad", canvas->transform());
    pad->rectTransform()->SetSizeDelta({100, 100});
    pad->AddComponent<Image>();
    pad->AddComponent<Busy>();
    // Gets Start and the sequence's first wait out of the way, so the list can be cleared before
    // the frame that matters.
    engine.Frame(1.0f / 60.0f);
    g_record.clear();

    Vector2 centre = pad->rectTransform()->ScreenRect().center();
    Input::PushTouchDown(0, centre);
    engine.Frame(1.0f / 60.0f);
    // The pointer event arrives before Update. The scene is built after the destroy, although the
    // load was requested first.
    EXPECT_EQ(g_record, (std::vector<std::string>{"pointer down", "Update", "sequence", "LateUpdate", "render",
                                                  "end of frame", "OnDestroy", "scene built"}));
}

}  // namespace
}  // namespace engine
