// The headless game session through the real frame loop: scripted input on its
// frames, points by name, the dump, the start-scene flow, quitting and pausing,
// failed reads and screenshots.
#include "engine/headless/GameSession.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/AudioChannel.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/GameHooks.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/StateDump.h"
#include "engine/Time.h"
#include "engine/headless/HeadlessRunner.h"

namespace engine {
namespace {

// What the probes and scene builders saw, in order. SetUp clears it but Run does not, so a test
// with several runs sees them all unless it clears the list itself.
std::vector<std::string> g_events;

// Fractions are cut off, so events hold whole pixels.
std::string At(Vector2 p) { return std::to_string(static_cast<int>(p.x)) + " " + std::to_string(static_cast<int>(p.y)); }

// Writes down the input it sees, with the frame number.
class InputProbe : public Component {
protected:
    // The order of these checks fixes the order of events within one frame: touches first, then
    // keys, then the wheel. Expected lists such as "11 touch 0 began" before "11 z down" rely on
    // it.
    void Update() override {
        const std::string f = std::to_string(Time::frameCount()) + " ";
        for (const Touch& t : Input::touches()) {
            if (t.phase == TouchPhase::Began) g_events.push_back(f + "touch " + std::to_string(t.fingerId) + " began " + At(t.position));
            if (t.phase == TouchPhase::Moved) g_events.push_back(f + "touch " + std::to_string(t.fingerId) + " moved " + At(t.position));
            if (t.phase == TouchPhase::Ended) g_events.push_back(f + "touch " + std::to_string(t.fingerId) + " ended " + At(t.position));
        }
        if (Input::GetKeyDown(KeyCode::Z)) g_events.push_back(f + "z down" + (Input::GetKey(KeyCode::Ctrl) ? " ctrl" : ""));
        if (Input::GetKeyUp(KeyCode::Z)) g_events.push_back(f + "z up");
        if (Input::GetKeyDown(KeyCode::Escape)) g_events.push_back(f + "escape down");
        if (Input::GetKeyUp(KeyCode::Escape)) g_events.push_back(f + "escape up");
        if (Input::mouseScrollDelta() != 0.0f) {
            g_events.push_back(f + "wheel " + std::to_string(static_cast<int>(Input::mouseScrollDelta())) + " at " +
                               At(Input::mousePosition()));
        }
    }
};

// Runs a callback from its hooks, for scenes that act on their own.
class Hooks : public Component {
public:
    // An empty callback is skipped, so a scene sets just the ones it needs.
    std::function<void()> onStart, onUpdate, onQuit;

protected:
    void Start() override {
        if (onStart) onStart();
    }
    void Update() override {
        if (onUpdate) onUpdate();
    }
    void OnApplicationQuit() override {
        if (onQuit) onQuit();
    }
};

// Gives a test its own folder, options and a small game with three scenes. A test fills scenes_
// and adjusts options_ or game_ first, then calls Run, which plays a whole session and returns its
// exit code.
class Session : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name and process id keep test processes that run side by side out of each
        // other's files. Anything left under the same name is removed first.
        folder_ = std::filesystem::temp_directory_path() /
                  ("nonogram-session-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "assets");
        g_events.clear();
        Log::SetEcho(false);
        Log::Clear();
        options_.headless = true;
        options_.dataDir = folder_ / "data";
        options_.screenshotDir = folder_ / "shots";
        game_.firstScene = "Test";
        game_.managersScene = "MgrLoading";
        game_.packedAssets = folder_ / "assets";
        // The builders look in scenes_ when a scene is built, not when it is registered, so a test
        // can fill or change the map after SetUp and between runs.
        game_.registerScenes = [this] {
            SceneManager::Register("Test", [this] { Build("Test"); });
            SceneManager::Register("MgrLoading", [this] { Build("MgrLoading"); });
            SceneManager::Register("Target", [this] { Build("Target"); });
        };
    }
    // The hooks, store and resources are shared by the whole process, and some hooks capture a
    // test's local variables by reference. Dropping them here keeps a later test from calling into
    // variables that no longer exist or reading an earlier test's data.
    void TearDown() override {
        GameHooks::SetCellPoint({});
        GameHooks::SetSelectPuzzle({});
        GameHooks::SetSignIn({});
        StateDump::RemoveSection("disk");
        HeadlessRunner::SetScreenshotHook({});
        KeyValueStore::Main() = KeyValueStore();
        Resources::Main() = Resources();
        Log::SetEcho(true);
        std::filesystem::remove_all(folder_);
    }
    // The event goes in before the scene's own setup runs, so "built" comes ahead of anything that
    // setup records. A scene without an entry in scenes_ holds only the probe.
    void Build(const std::string& scene) {
        g_events.push_back(std::to_string(Time::frameCount()) + " built " + scene);
        GameObject::Create("Probe")->AddComponent<InputProbe>();
        if (auto it = scenes_.find(scene); it != scenes_.end()) it->second();
    }
    // Clears both outputs, so err_ covers the latest run alone. It also leaves options_.script
    // set, which is why tests that want no script clear it and call HeadlessRunner directly.
    int Run(const std::string& script) {
        std::filesystem::path file = folder_ / "script.txt";
        // The temporary stream closes at the end of this statement, so the script is fully on disk
        // before the runner opens it.
        std::ofstream(file) << script;
        options_.script = file.string();
        out_.str("");
        err_.str("");
        return HeadlessRunner::Run(options_, game_, out_, err_);
    }
    // Filters by substring and keeps the order, so "built" picks out the scene changes among the
    // input events.
    [[nodiscard]] std::vector<std::string> Events(const std::string& containing) const {
        std::vector<std::string> found;
        for (const std::string& e : g_events) {
            if (e.find(containing) != std::string::npos) found.push_back(e);
        }
        return found;
    }

    std::filesystem::path folder_;
    Options options_;
    GameSession::Game game_;
    std::map<std::string, std::function<void()>> scenes_;
    std::ostringstream out_, err_;
};

TEST_F(Session, InputArrivesOnTheFramesItsLinesTake) {
    // A tap or key press takes two frames, down then up, so the first tap fills frames 1 and 2 and
    // ctrl+z fills 3 and 4. Commands joined by a semicolon start on the same frame: the last
    // line's tap and key both run over 11 and 12. "back" arrives as Escape.
    ASSERT_EQ(Run("tap 100 200\n"
                  "key press ctrl+z\n"
                  "key press back\n"
                  "down 0 10 10 ; down 1 20 20\n"
                  "move 0 15 10\n"
                  "up 0 15 10 ; up 1 20 20\n"
                  "wheel -1 5 6\n"
                  "tap 1 1 ; key press z\n"),
              0)
        << err_.str();
    EXPECT_EQ(g_events, (std::vector<std::string>{
                            "0 built Test", "1 touch 0 began 100 200", "2 touch 0 ended 100 200", "3 z down ctrl",
                            "4 z up", "5 escape down", "6 escape up", "7 touch 0 began 10 10", "7 touch 1 began 20 20",
                            "8 touch 0 moved 15 10", "9 touch 0 ended 15 10", "9 touch 1 ended 20 20",
                            "10 wheel -1 at 5 6", "11 touch 0 began 1 1", "11 z down", "12 touch 0 ended 1 1",
                            "12 z up"}));
}

TEST_F(Session, PointsByNameTakeTheTopmostActiveMatch) {
    // No runner is involved here, so the test makes its own engine and fixes the screen size that
    // the expected points depend on.
    Engine engine;
    engine.SetScreenSize(1080, 1920);
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    // With anchors and pivot at zero, the position is the element's corner and its centre lies
    // half a size further on: 600 + 100 / 2 = 650 for the large button, 100 + 50 / 2 = 125 for the
    // one in the panel.
    auto element = [&](const std::string& name, float x, float y, float size, Transform* parent) {
        GameObject* go = GameObject::CreateUI(name, parent ? parent : canvas->transform());
        go->rectTransform()->SetAnchors({0, 0}, {0, 0});
        go->rectTransform()->SetPivot({0, 0});
        go->rectTransform()->SetSizeDelta({size, size});
        go->transform()->SetPosition({x, y, 0});
        go->AddComponent<Image>();
        return go;
    };
    GameObject* panel = element("Panel", 0, 0, 500, nullptr);
    element("Button", 100, 100, 50, panel->transform());
    element("Button", 600, 600, 100, nullptr);                  // drawn after the first: on top
    element("Button", 900, 900, 10, nullptr)->SetActive(false);  // on top, but inactive
    element("Ghost", 0, 0, 10, nullptr)->SetActive(false);
    // A plain object without a RectTransform, so its point on the screen can only come from a
    // camera.
    GameObject::Create("Piece")->transform()->SetPosition({0, 0, 0});

    auto resolve = [](const std::string& name, std::string* why) {
        ScriptPoint point;
        point.kind = ScriptPoint::Kind::Object;
        point.object = name;
        return GameSession::ResolvePoint(point, why);
    };
    std::string why;
    EXPECT_EQ(resolve("Button", &why), Vector2(650, 650));
    // Parent names before a slash narrow the match, which reaches the button that the bare name
    // passes over. The order matters: "Button/Panel" below finds nothing.
    EXPECT_EQ(resolve("Panel/Button", &why), Vector2(125, 125));
    EXPECT_EQ(resolve("Canvas/Panel/Button", &why), Vector2(125, 125));
    EXPECT_EQ(resolve("Canvas/Button", &why), Vector2(650, 650));
    EXPECT_FALSE(resolve("Ghost", &why));
    EXPECT_EQ(why, "no active object named \"Ghost\"");
    EXPECT_FALSE(resolve("Button/Panel", &why));
    EXPECT_FALSE(resolve("Piece", &why)) << "a world object needs a camera";
    GameObject::Create("Main Camera")->AddComponent<Camera>();
    // The world origin lands in the middle of the 1080 x 1920 screen.
    EXPECT_EQ(resolve("Piece", &why), Vector2(540, 960));

    // Cells go through a hook that the game sets, with three outcomes: no hook, a point, or no
    // such cell. Cell (2, 3) gives 100 + 20 and 200 + 30; column 7 is outside the hook's five and
    // gives nothing.
    ScriptPoint cell;
    cell.kind = ScriptPoint::Kind::Cell;
    cell.cellX = 2;
    cell.cellY = 3;
    EXPECT_FALSE(GameSession::ResolvePoint(cell, &why));
    EXPECT_EQ(why, "there is no board to find cells on yet");
    GameHooks::SetCellPoint([](int x, int y) -> std::optional<Vector2> {
        if (x >= 5 || y >= 5) return std::nullopt;
        return Vector2(100.0f + 10 * x, 200.0f + 10 * y);
    });
    EXPECT_EQ(GameSession::ResolvePoint(cell, &why), Vector2(120, 230));
    cell.cellX = 7;
    EXPECT_FALSE(GameSession::ResolvePoint(cell, &why));
}

TEST_F(Session, TheDumpHoldsTheStoreLogAudioDeviceAndGameSections) {
    Engine engine;
    KeyValueStore::Main().SetInt("UseBgm", 0);
    KeyValueStore::Main().SetString("LocalCompleteData", "AAE=");
    Log::Warning("FindEfx nothing");
    // The device is shared by the process, so the reset makes the address opened next the first in
    // the list.
    Device::Main().Reset();
    Device::Main().OpenURL("market://details?id=x");
    auto clip = std::make_shared<AudioClip>();
    clip->name = "lovely-waltz";
    clip->length = 10.0f;
    // Neither channel is told which role it has. The looping one shows up under "bgm" with its
    // volume and state, the other in the "efx" list by clip name alone.
    AudioChannel efx, bgm;
    bgm.SetLoop(true);
    bgm.SetClip(clip);
    bgm.SetVolume(0.5f);
    bgm.Play();
    // Copies the clip, because renaming the shared one would rename the music as well.
    auto hint = std::make_shared<AudioClip>(*clip);
    hint->name = "hint";
    efx.SetClip(hint);
    efx.Play();
    StateDump::SetSection("board", [] { return *Json::Parse(R"({"lives":3})"); });

    Json dump = GameSession::Dump();
    std::vector<std::string> keys;
    for (const auto& member : dump.AsObject()) keys.push_back(member.first);
    // The built-in sections come in this fixed order and a section added by the game follows them.
    EXPECT_EQ(keys, (std::vector<std::string>{"frame", "time", "scene", "popups", "settings", "store", "log", "audio",
                                              "device", "board"}));
    // Keys come out sorted and not in the order they were set: UseBgm was stored first but prints
    // second.
    EXPECT_EQ(dump.At("store")->Serialize(), R"({"LocalCompleteData":"AAE=","UseBgm":0})");
    EXPECT_EQ(dump.At("log.0")->Serialize(), R"({"level":"warning","text":"FindEfx nothing"})");
    EXPECT_EQ(dump.At("audio")->Serialize(),
              R"({"bgm":{"clip":"lovely-waltz","volume":0.5,"playing":true},"efx":["hint"]})");
    EXPECT_EQ(*dump.At("device.urls.0"), Json("market://details?id=x"));
    EXPECT_EQ(*dump.At("board.lives"), Json(3));
    // TearDown removes only "disk", so this section has to be taken out here or it would appear in
    // later tests' dumps.
    StateDump::RemoveSection("board");
    EXPECT_EQ(GameSession::Dump().At("board"), nullptr);
}

TEST_F(Session, StartSceneWaitsForTheSignInThenTheManagersThenPicksThePuzzle) {
    // Holds the callback that reports the sign-in as answered. The hook and the service object
    // both use it by reference, so it must outlive the run.
    std::function<void()> answer;
    GameHooks::SetSignIn([&](std::function<void()> answered) {
        answer = std::move(answered);
        // Answers on the third frame, as a slow service would.
        GameObject::Create("Service")->AddComponent<Hooks>()->onUpdate = [&] {
            if (Time::frameCount() == 3 && answer) answer();
        };
    });
    // The catalogue registers its choice when the managers are made, as the real one does.
    std::vector<std::string> picked;
    scenes_["MgrLoading"] = [&] {
        // Accepts puzzles below 10, so 4 is taken and 12 further down is refused.
        GameHooks::SetSelectPuzzle([&](int n) {
            picked.push_back(std::to_string(Time::frameCount()) + " puzzle " + std::to_string(n));
            return n < 10;
        });
    };
    options_.startScene = "Target";
    options_.puzzle = 4;
    // The script's first line sees frame 4, so the script does not start until the target scene is
    // up. The answer on frame 3 builds the managers; on frame 4 the puzzle is picked and the
    // target built.
    ASSERT_EQ(Run("expect scene == Target\nexpect frame == 4\n"), 0) << err_.str();
    EXPECT_EQ(Events("built"), (std::vector<std::string>{"3 built MgrLoading", "4 built Target"}));
    EXPECT_EQ(picked, std::vector<std::string>{"4 puzzle 4"});

    options_.puzzle = 12;
    EXPECT_EQ(Run("wait 1\n"), 2);
    EXPECT_NE(err_.str().find("--puzzle 12: there is no such puzzle"), std::string::npos);
    // Without this scene nothing sets the puzzle hook again, which gives a different error from a
    // number the hook refuses.
    scenes_.erase("MgrLoading");
    GameHooks::SetSelectPuzzle({});
    EXPECT_EQ(Run("wait 1\n"), 2);
    EXPECT_NE(err_.str().find("--puzzle: the game has no puzzle catalogue yet"), std::string::npos);
    // A script that quits at once starts nothing: no sign-in, no managers, no scene.
    bool asked = false;
    GameHooks::SetSignIn([&asked](std::function<void()>) { asked = true; });
    // The earlier runs left their "built" events in the list, so the check for none needs a clean
    // start.
    g_events.clear();
    // Exits with 0 although puzzle 12 is still set and there is no catalogue: quitting comes
    // before either is looked at.
    EXPECT_EQ(Run("quit\n"), 0) << err_.str();
    EXPECT_TRUE(Events("built").empty());
    EXPECT_FALSE(asked);
    // A sign-in that never answers cannot hang the run.
    GameHooks::SetSignIn([](std::function<void()>) {});
    // With no puzzle to complain about, the frame limit is the only thing left to end the run.
    // That gives 3, distinct from the 2 for bad input.
    options_.puzzle.reset();
    options_.maxFrames = 50;
    EXPECT_EQ(Run("wait 1\n"), 3);
}

TEST_F(Session, AQuitAskedForByTheGameRunsTheQuitHooksAndFlushesTheStore) {
    scenes_["Test"] = [] {
        Hooks* hooks = GameObject::Create("Exit")->AddComponent<Hooks>();
        // Quits on frame 2, well inside the script's five-frame wait. One value is stored before
        // the request and one from the quit hook, so both moments are covered.
        hooks->onUpdate = [] {
            if (Time::frameCount() == 2) {
                KeyValueStore::Main().SetInt("Pressed", 1);
                Engine::Current().RequestQuit();
            }
        };
        hooks->onQuit = [] { KeyValueStore::Main().SetString("Quit", "yes"); };
    };
    ASSERT_EQ(Run("wait 5\nexpect frame == 2\n"), 0) << err_.str();
    // A second store opened on the same file shows what reached the disk, not what the running
    // game held in memory.
    KeyValueStore stored(folder_ / "data" / GameSession::kStoreFileName);
    EXPECT_EQ(stored.GetInt("Pressed"), 1);
    EXPECT_EQ(stored.GetString("Quit"), "yes");
    ASSERT_FALSE(Log::Lines().empty());
    EXPECT_EQ(Log::Lines().back().text, "The app has quit: the script stops at line 1: wait 5")
        << "the wait was cut short by the quit";
}

TEST_F(Session, PauseFlushesTheStoreAtOnce) {
    scenes_["Test"] = [] {
        GameObject::Create("Writer")->AddComponent<Hooks>()->onStart = [] { KeyValueStore::Main().SetInt("k", 7); };
    };
    const auto file = folder_ / "data" / GameSession::kStoreFileName;
    // Opens the file anew whenever the section is read, with -1 standing for a key not on disk.
    // The first expect thus proves that the value set in Start is still only in memory, and the
    // second that pause wrote it. The path is captured by value because the section stays
    // registered until TearDown.
    StateDump::SetSection("disk", [file] { return Json(KeyValueStore(file).GetInt("k", -1)); });
    EXPECT_EQ(Run("wait 1\nexpect disk == -1\npause\nexpect disk == 7\nresume\n"), 0) << err_.str();
}

TEST_F(Session, AFailedResourceReadEndsTheRunWithExit2) {
    scenes_["Test"] = [] {
        GameObject::Create("Reader")->AddComponent<Hooks>()->onStart = [] {
            (void)Resources::Main().LoadText("Xml/nonolo");
        };
    };
    // The script itself would pass; the failed read alone turns the exit code into 2.
    EXPECT_EQ(Run("wait 10\n"), 2);
    EXPECT_NE(err_.str().find("Resources could not be read"), std::string::npos);
    EXPECT_EQ(Log::Lines().front().text, "Could not read the resource Xml/nonolo");
    // The same read from the overlay works.
    std::filesystem::create_directories(folder_ / "overlay/Xml");
    // The game asks for the resource without an extension, and the .xml file answers to that name.
    std::ofstream(folder_ / "overlay/Xml/nonolo.xml") << "<x/>";
    options_.assets = folder_ / "overlay";
    EXPECT_EQ(Run("wait 10\n"), 0) << err_.str();
}

TEST_F(Session, ScreenshotsGoThroughTheHookAndWarnOnceWithoutOne) {
    HeadlessRunner::SetScreenshotHook({});
    // A missing hook is no failure: the run still exits with 0, and two screenshot commands give a
    // single warning.
    EXPECT_EQ(Run("screenshot a\nwait 1\nscreenshot b\n"), 0);
    int warnings = 0;
    for (const LogLine& line : Log::Lines()) warnings += line.level == LogLevel::Warning;
    EXPECT_EQ(warnings, 1);
    std::vector<std::string> files;
    // The hook receives the full path with .png added to the script's name, and returns true for a
    // picture taken.
    HeadlessRunner::SetScreenshotHook([&](const std::filesystem::path& file) {
        files.push_back(file.filename().string() + " at frame " + std::to_string(Time::frameCount()));
        return true;
    });
    EXPECT_EQ(Run("wait 2\nscreenshot title\n"), 0);
    EXPECT_EQ(files, std::vector<std::string>{"title.png at frame 2"});
    EXPECT_TRUE(std::filesystem::is_directory(folder_ / "shots"));
}

TEST_F(Session, WithoutAScriptItRunsTheFrameBudget) {
    options_.maxFrames = 7;
    options_.script.clear();
    std::ostringstream out, err;
    EXPECT_EQ(HeadlessRunner::Run(options_, game_, out, err), 0);
    EXPECT_EQ(Events("touch").size(), 0u);
    options_.maxFrames.reset();
    // Drives the session by hand to read its counters afterwards. Start comes first, then
    // BeginFrame, the engine's frame and EndFrame in turn until BeginFrame returns false. With
    // maxFrames reset, the default of 600 applies, and using it up without a script counts as
    // success.
    GameSession session(options_, game_, out, err);
    ASSERT_TRUE(session.Start());
    while (session.BeginFrame()) {
        session.engine().Frame(1.0f / 60.0f);
        session.EndFrame(1.0f / 60.0f);
    }
    EXPECT_EQ(session.framesRun(), 600);
    EXPECT_EQ(session.exitCode(), 0);
}

TEST_F(Session, ASoakPlaysItsActionsChecksTheRulesAfterEachAndSaysHowToReplayABrokenOne) {
    // A button to tap, so the actions have something on the screen.
    scenes_["Test"] = [] {
        GameObject* button = GameObject::CreateUI("Button");
        // Centred on the screen, 200 wide and 100 high.
        button->rectTransform()->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {200.0f, 100.0f});
        button->AddComponent<Image>();
        button->AddComponent<Button>();
    };
    options_.script.clear();
    options_.soak = 40;
    options_.seed = 9;
    int checks = 0;
    // An empty string means the rules hold, other text says what broke. The 25th check fails and
    // the report names action 25, so there is one check per action. The same seed picks the same
    // actions, so a replay needs just 25 of the 40.
    game_.invariants = [&checks] { return ++checks == 25 ? std::string("the rule broke") : std::string(); };
    EXPECT_EQ(HeadlessRunner::Run(options_, game_, out_, err_), GameSession::kExpectFailed);
    EXPECT_NE(err_.str().find("soak: seed 9, action 25 of 40"), std::string::npos) << err_.str();
    EXPECT_NE(err_.str().find("the rule broke"), std::string::npos);
    EXPECT_NE(err_.str().find("action 25: "), std::string::npos) << "the last actions are shown";
    EXPECT_NE(err_.str().find("replay: --soak 25 --seed 9"), std::string::npos);

    // Held every time: the run ends with its count; the same seed plays the same frames.
    auto frames = [this] {
        out_.str("");
        EXPECT_EQ(HeadlessRunner::Run(options_, game_, out_, err_), GameSession::kOk);
        EXPECT_NE(out_.str().find("soak: 40 actions, seed 9, "), std::string::npos) << out_.str();
        return out_.str();
    };
    game_.invariants = [] { return std::string(); };
    // The whole printed summary is compared between two runs, so anything that varies by run, such
    // as elapsed real time, would break this if it were printed there.
    const std::string first = frames();
    EXPECT_EQ(frames(), first);
    // The game never leaves its first scene, so all 40 actions are counted there.
    EXPECT_NE(first.find("actions by screen: Test 40"), std::string::npos) << first;
}

TEST_F(Session, MissingFoldersAndScriptsAreBadInput) {
    game_.packedAssets = folder_ / "none";
    EXPECT_EQ(Run("wait 1\n"), 2);
    EXPECT_NE(err_.str().find("The packed assets are missing"), std::string::npos);
    game_.packedAssets = folder_ / "assets";
    // Set by hand and run directly, because Run would create the script file first.
    options_.script = (folder_ / "no-script.txt").string();
    std::ostringstream out, err;
    EXPECT_EQ(HeadlessRunner::Run(options_, game_, out, err), 2);
    EXPECT_NE(err.str().find("Cannot read the script"), std::string::npos);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Covers both jobs of DataDirUnder: choosing the folder from the two environment values, and
// moving files up from a nested folder of the same name as a side effect of that call.
TEST(DataFolder, FollowsXdgDataHomeElseHomeAndMovesAnEarlierDeeperFolderUp) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("nonogram-datadir-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const std::string xdg = (root / "xdg").string();
    const std::string home = (root / "home").string();
    // A null pointer stands for a variable that is not set. The pointers refer into the xdg and
    // home strings above, which must stay unchanged while the cases are in use.
    struct Case { const char* xdg; const char* home; fs::path want; };
    const Case cases[] = {
        {xdg.c_str(), home.c_str(), root / "xdg" / "nonogram"},
        {nullptr, home.c_str(), root / "home" / ".local" / "share" / "nonogram"},
        {"relative/xdg", home.c_str(), root / "home" / ".local" / "share" / "nonogram"},  // ignored
        {nullptr, nullptr, fs::current_path() / "nonogram-data"},
    };
    for (const Case& c : cases) EXPECT_EQ(GameSession::DataDirUnder(c.xdg, c.home), c.want);

    // Data an earlier build kept in nonogram/nonogram moves up, and a file the
    // folder already has is never replaced.
    const fs::path folder = root / "xdg" / "nonogram";
    // One file exists only in the deeper folder and must move up. The other exists in both, so the
    // upper copy wins and the deeper one stays.
    fs::create_directories(folder / "nonogram");
    std::ofstream(folder / "nonogram" / "settings.store") << "old store";
    std::ofstream(folder / "nonogram" / "saved.xml") << "old boards";
    std::ofstream(folder / "saved.xml") << "newer boards";
    EXPECT_EQ(GameSession::DataDirUnder(xdg.c_str(), nullptr), folder);
    // A file that cannot be opened reads as an empty string, so a missing one fails the
    // comparisons below instead of stopping the test.
    auto read = [](const fs::path& p) {
        std::ifstream in(p);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(read(folder / "settings.store"), "old store");
    EXPECT_EQ(read(folder / "saved.xml"), "newer boards");
    EXPECT_EQ(read(folder / "nonogram" / "saved.xml"), "old boards") << "kept where it was";
    fs::remove_all(root);
}

}  // namespace
}  // namespace engine
