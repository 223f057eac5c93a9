// The whole window loop in-process on SDL's dummy video driver: a script plays
// in the window as headless and gives the same screenshot, the screen fits the
// window when --screen is not given, and closing the window quits the app.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/KeyValueStore.h"
#include "engine/LineRenderer.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/sdl/WindowApp.h"

namespace engine {
namespace {

// The tests drive a small scene through file-level globals, because the scene builder takes no
// arguments and the components it creates are out of a test's reach. A test sets the countdowns
// before a run, BuildScene copies them into a Probe, and the Probe resizes or closes the window
// from inside the loop. The Probe writes back the screen size and the quit notice, which the test
// reads once the run has returned. The fixture resets the countdowns and results before each test,
// since the globals outlive a single run.
int g_seenWidth = 0;
int g_seenHeight = 0;
bool g_quitSeen = false;
// Not reset by the fixture, so a test that arms the resize countdown sets this too.
std::pair<int, int> g_resizeTo{600, 420};

// Records the screen the game sees; closes the window after a few frames when asked to.
class Probe : public Component {
public:
    // Both countdowns are off while negative and drop by one per Update. An action fires on the
    // step from 0 to -1, so it happens once, and a start value of n fires in Update n + 1.
    int closeAfter = -1;
    int resizeAfter = -1;

protected:
    void Update() override {
        // Read before the resize below, so a new size shows up here in a later Update at the
        // earliest. A run has to last past the resize for the test to see it.
        g_seenWidth = Screen::width();
        g_seenHeight = Screen::height();
        if (resizeAfter >= 0 && --resizeAfter < 0) {
            // The Probe holds no window handle, so it tries the low SDL window ids. SDL returns
            // null for an id that is not in use.
            for (Uint32 id = 1; id < 16; ++id) {
                if (SDL_Window* w = SDL_GetWindowFromID(id)) SDL_SetWindowSize(w, g_resizeTo.first, g_resizeTo.second);
            }
        }
        // Tested before the countdown drops. From 3, the second Update sends F12 and the fourth
        // sends the quit; a start value below 2 would skip the screenshot.
        if (closeAfter == 2) {  // F12 first: a screenshot into the data folder
            SDL_Event key{};
            key.type = SDL_KEYDOWN;
            key.key.keysym.sym = SDLK_F12;
            SDL_PushEvent(&key);
        }
        if (closeAfter >= 0 && --closeAfter < 0) {
            KeyValueStore::Main().SetInt("closed", 1);  // flushed by the quit, not by anyone else
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    }
    void OnApplicationQuit() override { g_quitSeen = true; }
};

// Grows its object a little every frame, as a pop-up opens: its text changes size all the time.
class Grow : public Component {
protected:
    void Update() override {
        // The scale follows the frame count, not elapsed time: 0.55 at frame 1, full size from
        // frame 10. Two runs therefore match only when they take their picture at the same frame.
        float s = std::min(1.0f, 0.5f + 0.05f * static_cast<float>(Time::frameCount()));
        transform()->SetLocalScale({s, s, 1});
    }
};

// Copied into the Probe when the scene is built, so a change during a run has no effect on that
// run.
int g_closeAfter = -1;
int g_resizeAfter = -1;

void BuildScene() {
    GameObject::Create("Main Camera")->AddComponent<Camera>()->backgroundColor = Color::FromBytes(211, 149, 139);
    auto* probe = GameObject::Create("Probe")->AddComponent<Probe>();
    probe->closeAfter = g_closeAfter;
    probe->resizeAfter = g_resizeAfter;
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositions({{-200, -300, 0}, {200, 300, 0}});
    line->startWidth = 6;
    line->endWidth = 20;
    line->SetColors(Color::white(), Color(0, 0, 1, 0.5f));
    GameObject* canvas = GameObject::CreateUI("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* box = GameObject::CreateUI("Box", canvas->transform());
    box->rectTransform()->Place({0.5f, 0.5f}, {0, 40}, {160, 90});
    auto* image = box->AddComponent<Image>();
    image->color = Color(0.2f, 0.1f, 0.1f, 0.7f);
    image->type = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Radial360;
    image->fillAmount = 0.7f;
    GameObject* label = GameObject::CreateUI("Label", canvas->transform());
    label->rectTransform()->Place({0.5f, 0.5f}, {0, -60}, {260, 80});
    auto* text = label->AddComponent<Text>();
    text->SetText("Stage 3 ステージ 단계");
    text->SetFontSize(26);
    label->AddComponent<Grow>();
}

// A file that cannot be opened gives an empty string, so callers check for empty first; two
// missing pictures would otherwise compare as equal.
std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class WindowAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        // SDL reads these when its subsystems start, so they are set before a run. The last
        // argument replaces a value already in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        dir = std::filesystem::path(NONOGRAM_BINARY_DIR) / "window_app" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Each test has its own folder, emptied first, so a picture left by an earlier run cannot
        // pass for a new one.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        game.registerScenes = [] { SceneManager::Register("Test", &BuildScene); };
        game.firstScene = "Test";
        game.managersScene = "Test";
        game.packedAssets = dir;
        options.language = "en";
        options.seed = 1;
        g_seenWidth = g_seenHeight = 0;
        g_quitSeen = false;
        g_closeAfter = -1;
        g_resizeAfter = -1;
    }

    // The window run, then the same options headless; both screenshots' bytes.
    std::pair<std::string, std::string> BothScreenshots() {
        // Each run gets its own data and picture folders: neither starts from what the other
        // stored, and the two shot.png files do not overwrite each other.
        options.dataDir = dir / "window-data";
        options.screenshotDir = dir / "window";
        std::filesystem::create_directories(options.screenshotDir);
        EXPECT_EQ(WindowApp::Run(options, game), 0);
        int resize = g_resizeAfter;
        // Must come before the headless run, whose scene copies the value again. The test's own
        // value is put back afterwards, but options stays as the headless run had it.
        g_resizeAfter = -1;  // headless has no window to resize
        options.headless = true;
        options.dataDir = dir / "headless-data";
        options.screenshotDir = dir / "headless";
        std::filesystem::create_directories(options.screenshotDir);
        std::ostringstream out, err;
        EXPECT_EQ(HeadlessRunner::Run(options, game, out, err), 0) << err.str();
        g_resizeAfter = resize;
        return {Bytes(dir / "window" / "shot.png"), Bytes(dir / "headless" / "shot.png")};
    }

    std::filesystem::path WriteScript(const std::string& text) {
        std::filesystem::path file = dir / "script.txt";
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before a run opens it. A second call in the same test replaces the first script.
        std::ofstream(file) << text;
        return file;
    }

    std::filesystem::path dir;
    GameSession::Game game;
    Options options;
};

TEST_F(WindowAppTest, AScriptInTheWindowGivesTheHeadlessScreenshot) {
    options.screenWidth = 300;
    options.screenHeight = 420;
    // The tap lands in the middle of the screen: 150 is half of 300 and 210 half of 420.
    options.script = WriteScript("wait 3\ntap 150 210\nwait 2\nscreenshot shot\n").string();
    auto [window, headless] = BothScreenshots();
    EXPECT_EQ(g_seenWidth, 300);
    EXPECT_EQ(g_seenHeight, 420);
    ASSERT_FALSE(window.empty());
    // Compared inside EXPECT_TRUE so that a failure does not print the raw PNG bytes.
    EXPECT_TRUE(window == headless) << "the same frame gives the same pixels";
}

TEST_F(WindowAppTest, AGivenScreenKeepsItsSizeInAResizedWindow) {
    options.screenWidth = 300;
    options.screenHeight = 420;
    options.script = WriteScript("wait 5\nscreenshot shot\n").string();
    // Fires in the third Update, so the script has to take its picture later than that.
    g_resizeAfter = 2;
    g_resizeTo = {600, 840};  // twice the screen: drawn at its own size, then scaled up
    auto [window, headless] = BothScreenshots();
    EXPECT_EQ(g_seenWidth, 300);
    EXPECT_EQ(g_seenHeight, 420);
    ASSERT_FALSE(window.empty());
    EXPECT_TRUE(window == headless) << "the screen is scaled into the window, not changed";
}

TEST_F(WindowAppTest, WithoutAScreenSizeTheGameSeesTheWholeWindow) {
    options.script = WriteScript("wait 2\n").string();
    options.dataDir = dir / "data";
    EXPECT_EQ(WindowApp::Run(options, game), 0);
    EXPECT_EQ(g_seenWidth, WindowApp::kDefaultWidth);
    EXPECT_EQ(g_seenHeight, WindowApp::kDefaultHeight);

    // The second run builds the scene afresh and so picks up this countdown; the window changes
    // size in its second Update.
    g_resizeAfter = 1;
    g_resizeTo = {600, 420};  // landscape: the screen takes it all, no bars
    options.script = WriteScript("wait 4\n").string();
    EXPECT_EQ(WindowApp::Run(options, game), 0);
    EXPECT_EQ(g_seenWidth, 600);
    EXPECT_EQ(g_seenHeight, 420);
}

TEST_F(WindowAppTest, F12SavesAScreenshotAndClosingQuitsAndFlushesTheStore) {
    // No script is given here, so it is the quit event from the fourth Update that ends the run.
    g_closeAfter = 3;
    options.screenWidth = 200;
    options.screenHeight = 300;
    options.dataDir = dir / "data";
    EXPECT_EQ(WindowApp::Run(options, game), 0);
    EXPECT_TRUE(g_quitSeen);
    // A separate store opened on the file, so the value must have reached the disk and not just
    // the memory of the main store.
    KeyValueStore stored(options.dataDir / GameSession::kStoreFileName);
    EXPECT_EQ(stored.GetInt("closed"), 1);
    int pictures = 0;
    for (const auto& f : std::filesystem::directory_iterator(options.dataDir)) {
        // rfind with position 0 can match only at the start, which makes it a prefix test; the
        // bool adds 1 for each matching PNG.
        pictures += f.path().filename().string().rfind("screenshot-", 0) == 0 && f.path().extension() == ".png";
    }
    EXPECT_EQ(pictures, 1) << "F12 saves a screenshot into the data folder";
}

}  // namespace
}  // namespace engine
