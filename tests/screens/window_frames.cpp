// The window draws only when its picture changes. On the real play screen in a
// window (SDL's dummy driver, software renderer), two idle seconds draw a
// handful of frames at most, and a dragged stroke draws one frame for each
// frame of input.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/Json.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/PictureLoader.h"
#include "engine/Resources.h"
#include "engine/headless/GameSession.h"
#include "engine/render/PictureFile.h"
#include "engine/sdl/WindowApp.h"
#include "screens/GameScenes.h"
#include "screens/startup/MgrLoadingScene.h"

namespace {

class WindowFrames : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        folder_ = std::filesystem::path(NONOGRAM_BINARY_DIR) / "window_frames";
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine::PictureFile::Install();
    }
    void TearDown() override {
        engine::PictureLoader::Set({});
        engine::KeyValueStore::Main() = engine::KeyValueStore();
        engine::Resources::Main() = engine::Resources();
        engine::Log::SetEcho(true);
    }

    // Pictures read from their files by a dump the script wrote.
    long long PictureReads(const std::string& name) {
        std::ifstream in(folder_ / (name + ".json"));
        std::ostringstream text;
        text << in.rdbuf();
        std::optional<engine::Json> dump = engine::Json::Parse(text.str());
        const engine::Json* reads = dump ? dump->At("window.pictureReads") : nullptr;
        if (reads == nullptr) {
            ADD_FAILURE() << name << " has no picture reads";
            return -1;
        }
        return static_cast<long long>(reads->AsNumber());
    }

    // The window's counts at a dump the script wrote.
    std::pair<long long, long long> Counts(const std::string& name) {
        std::ifstream in(folder_ / (name + ".json"));
        std::ostringstream text;
        text << in.rdbuf();
        std::optional<engine::Json> dump = engine::Json::Parse(text.str());
        const engine::Json* drawn = dump ? dump->At("window.framesDrawn") : nullptr;
        const engine::Json* frames = dump ? dump->At("window.frames") : nullptr;
        if (drawn == nullptr || frames == nullptr) {
            ADD_FAILURE() << name << " has no window counts: " << text.str().substr(0, 200);
            return {0, 0};
        }
        return {static_cast<long long>(drawn->AsNumber()),
                static_cast<long long>(frames->AsNumber())};
    }

    std::filesystem::path folder_;
};

TEST_F(WindowFrames, IdleSecondsDrawAHandfulAndADraggedStrokeDrawsEachInputFrame) {
    const std::string at = folder_.string() + "/";
    std::ostringstream script;
    script << "wait 1s\n"  // the board's opening is over
           << "dump " << at << "idle-start.json\n"
           << "wait 2s\n"
           << "dump " << at << "idle-end.json\n"
           << "down 0 cell 0 0\n";
    for (int x = 1; x < 10; ++x) script << "move 0 cell " << x << " 0\n";
    script << "dump " << at << "dragged.json\n"
           << "up 0 cell 9 0\n";
    std::ofstream(folder_ / "script.txt") << script.str();

    engine::Options options;
    options.dataDir = folder_ / "data";
    options.language = "en";
    options.seed = 1;
    options.screenWidth = 270;
    options.screenHeight = 480;
    options.startScene = "PagePlay";
    options.puzzle = 8;  // 10 x 10
    options.script = (folder_ / "script.txt").string();
    engine::GameSession::Game game;
    game.registerScenes = &game::GameScenes::Register;
    game.firstScene = std::string(game::GameScenes::FirstScene());
    game.managersScene = game::MgrLoadingScene::kName;
    game.packedAssets = std::filesystem::path(NONOGRAM_SOURCE_DIR) / "assets";
    ASSERT_EQ(engine::WindowApp::Run(options, game), 0);

    const auto [idleDrawnBefore, idleFramesBefore] = Counts("idle-start");
    const auto [idleDrawnAfter, idleFramesAfter] = Counts("idle-end");
    const auto [draggedDrawn, draggedFrames] = Counts("dragged");
    EXPECT_GT(idleDrawnBefore, 0) << "the screen was drawn";
    EXPECT_EQ(idleFramesAfter - idleFramesBefore, 120);
    EXPECT_LE(idleDrawnAfter - idleDrawnBefore, 3) << "two idle seconds";
    // The touch and nine moves, one frame each, each a longer stroke to show.
    EXPECT_EQ(draggedFrames - idleFramesAfter, 10);
    EXPECT_EQ(draggedDrawn - idleDrawnAfter, 10);
    // The big pictures were read when first drawn; drawing on, with their pixels
    // given up, reads none of them again.
    EXPECT_GT(PictureReads("idle-start"), 0);
    EXPECT_EQ(PictureReads("dragged"), PictureReads("idle-start"));
}

}  // namespace
