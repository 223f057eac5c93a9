// The whole window loop in-process on SDL's dummy video driver: a script plays
// in the window as headless and gives the same screenshot, the screen fits the
// window when --screen is not given, and closing the window quits the app.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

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
#include "engine/headless/HeadlessRunner.h"
#include "engine/sdl/WindowApp.h"

namespace engine {
namespace {

int g_seenWidth = 0;
int g_seenHeight = 0;
bool g_quitSeen = false;

// Records the screen the game sees; closes the window after a few frames when asked to.
class Probe : public Component {
public:
    int closeAfter = -1;

protected:
    void Update() override {
        g_seenWidth = Screen::width();
        g_seenHeight = Screen::height();
        if (closeAfter >= 0 && --closeAfter < 0) {
            KeyValueStore::Main().SetInt("closed", 1);  // flushed by the quit, not by anyone else
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    }
    void OnApplicationQuit() override { g_quitSeen = true; }
};

int g_closeAfter = -1;

void BuildScene() {
    GameObject::Create("Main Camera")->AddComponent<Camera>()->backgroundColor = Color::FromBytes(211, 149, 139);
    GameObject::Create("Probe")->AddComponent<Probe>()->closeAfter = g_closeAfter;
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
}

class WindowAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        dir = std::filesystem::path(NONOGRAM_BINARY_DIR) / "window_app" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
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
    }

    std::filesystem::path WriteScript(const std::string& text) {
        std::filesystem::path file = dir / "script.txt";
        std::ofstream(file) << text;
        return file;
    }

    std::filesystem::path dir;
    GameSession::Game game;
    Options options;
};

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(WindowAppTest, AScriptInTheWindowGivesTheHeadlessScreenshot) {
    options.screenWidth = 300;
    options.screenHeight = 420;
    options.script = WriteScript("wait 3\ntap 150 210\nwait 2\nscreenshot shot\n").string();

    options.dataDir = dir / "window-data";
    options.screenshotDir = dir / "window";
    std::filesystem::create_directories(options.screenshotDir);
    EXPECT_EQ(WindowApp::Run(options, game), 0);
    EXPECT_EQ(g_seenWidth, 300);
    EXPECT_EQ(g_seenHeight, 420);

    options.headless = true;
    options.dataDir = dir / "headless-data";
    options.screenshotDir = dir / "headless";
    std::filesystem::create_directories(options.screenshotDir);
    std::ostringstream out, err;
    EXPECT_EQ(HeadlessRunner::Run(options, game, out, err), 0) << err.str();

    std::string window = Bytes(dir / "window" / "shot.png");
    ASSERT_FALSE(window.empty());
    EXPECT_TRUE(window == Bytes(dir / "headless" / "shot.png")) << "the same frame gives the same pixels";
}

TEST_F(WindowAppTest, WithoutAScreenSizeTheGameSeesTheWindowsNineBySixteen) {
    options.script = WriteScript("wait 2\n").string();
    options.dataDir = dir / "data";
    EXPECT_EQ(WindowApp::Run(options, game), 0);
    EXPECT_EQ(g_seenWidth, WindowApp::kDefaultWidth);
    EXPECT_EQ(g_seenHeight, WindowApp::kDefaultHeight);
}

TEST_F(WindowAppTest, ClosingTheWindowQuitsTheAppAndFlushesTheStore) {
    g_closeAfter = 3;
    options.screenWidth = 200;
    options.screenHeight = 300;
    options.dataDir = dir / "data";
    EXPECT_EQ(WindowApp::Run(options, game), 0);
    EXPECT_TRUE(g_quitSeen);
    KeyValueStore stored(options.dataDir / GameSession::kStoreFileName);
    EXPECT_EQ(stored.GetInt("closed"), 1);
}

}  // namespace
}  // namespace engine
