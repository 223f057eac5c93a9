// In the window (SDL's dummy video driver), the real game on puzzle 0: losing
// the focus is the app's pause and writes the saved board at once, and closing
// the window (the app's quit) writes the change made after it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/PictureLoader.h"
#include "catalogue/SaveDataFile.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/StateDump.h"
#include "engine/headless/GameSession.h"
#include "engine/headless/Options.h"
#include "engine/render/PictureFile.h"
#include "engine/sdl/WindowApp.h"
#include "screens/GameScenes.h"
#include "screens/startup/MgrLoadingScene.h"

namespace game {
namespace {

std::filesystem::path g_file;
int g_dumps = 0;
std::optional<std::string> g_savedAtPause;

void PushWindowEvent(Uint8 what) {
    for (Uint32 id = 1; id < 16; ++id) {
        if (SDL_GetWindowFromID(id) == nullptr) continue;
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = id;
        e.window.event = what;
        SDL_PushEvent(&e);
        return;
    }
}

// The script's dumps drive the window: the first loses the focus, the second
// (two frames on) reads the file, the third closes the window.
engine::Json Probe() {
    ++g_dumps;
    if (g_dumps == 1) PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    if (g_dumps == 2) {
        if (auto entry = SaveDataFile(g_file).GetSaveInfos(0, 25)) g_savedAtPause = entry->saveInfos;
        PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    }
    if (g_dumps == 3) {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
    return engine::Json();
}

TEST(SavedBoardsInTheWindow, LosingTheFocusSavesAndClosingSavesTheRest) {
    engine::Log::SetEcho(false);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::filesystem::path dir = std::filesystem::path(NONOGRAM_BINARY_DIR) / "saved_window";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    g_file = dir / "data" / SaveDataFile::FILE_NAME;

    engine::GameSession::Game game;
    game.registerScenes = [] {
        GameScenes::Register();
        engine::StateDump::SetSection("probe", &Probe);
    };
    game.firstScene = std::string(GameScenes::FirstScene());
    game.managersScene = MgrLoadingScene::kName;
    game.packedAssets = std::filesystem::path(NONOGRAM_SOURCE_DIR) / "assets";
    engine::PictureFile::Install();

    engine::Options options;
    options.dataDir = dir / "data";
    options.language = "en";
    options.seed = 1;
    options.screenWidth = 540;
    options.screenHeight = 960;
    options.startScene = "PagePlay";
    options.puzzle = 0;
    options.script = (dir / "script.txt").string();
    const std::string dump = "dump " + (dir / "dump.json").string() + "\n";
    std::ofstream(options.script) << "wait 5\n"
                                     "tap cell 0 4\nwait 2\n"
                                  << dump << "wait 2\n"  // focus lost
                                  << dump << "wait 2\n"  // the file read
                                  << "tap cell 1 3\nwait 2\n"
                                  << dump << "wait 5\n";  // the window closed
    EXPECT_EQ(engine::WindowApp::Run(options, game), 0);

    EXPECT_EQ(g_dumps, 3) << "the window closed at the third dump";
    ASSERT_TRUE(g_savedAtPause) << "losing the focus wrote the board";
    EXPECT_EQ(g_savedAtPause->substr(20), "10000");
    const std::optional<SaveDataFile::SaveEntry> atQuit = SaveDataFile(g_file).GetSaveInfos(0, 25);
    ASSERT_TRUE(atQuit);
    EXPECT_EQ(atQuit->saveInfos.substr(15), "0300010000") << "a red cross: (1, 3) is outside the solution";
    EXPECT_EQ(atQuit->lifeCount, 1);
}

}  // namespace
}  // namespace game
