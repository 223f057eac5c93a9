// Every interface picture the screens ask for is packed: the real game runs
// headless through its screens and pop-ups while the picture loader writes
// down each request, and a request that finds no picture fails the test.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/PictureLoader.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/headless/GameSession.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/Options.h"
#include "engine/render/PictureFile.h"
#include "screens/GameScenes.h"
#include "screens/startup/MgrLoadingScene.h"

namespace {

// Swaps the engine's picture loader for one that notes each request, plays a short script on a
// real screen without a window, then judges the notes. SetUp empties the notes and installs the
// recorder, Play builds the options and the game and runs them, and the test bodies read the notes
// afterwards. The notes are file-wide because the recorder is a plain function with no fixture to
// reach, so they must be emptied before each test. TearDown takes the recorder out and replaces
// the global stores.
std::set<std::string> g_asked;
std::set<std::string> g_missing;
std::set<std::string> g_found;  // every picture path that gave a picture
// Counts repeats too, unlike the sets, so it can be held against the resources' own request count.
int g_requests = 0;

// Hands on the real loader's result unchanged, null included, so the screens behave as they would
// without the recorder. Only paths under Textures/UI/ reach g_asked and g_missing; g_found takes
// pictures from any folder, because the decode count it is compared with is not limited to one.
std::shared_ptr<engine::Texture2D> RecordingLoader(std::string_view path) {
    std::shared_ptr<engine::Texture2D> texture = engine::PictureFile::LoadResource(path);
    ++g_requests;
    if (texture) g_found.emplace(path);
    if (path.starts_with("Textures/UI/")) {
        g_asked.emplace(path);
        if (!texture) g_missing.emplace(path);
    }
    return texture;
}

class UiSprites : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder_ = std::filesystem::temp_directory_path() / ("nonogram-ui-sprites-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine::Log::SetEcho(false);
        g_asked.clear();
        g_missing.clear();
        g_found.clear();
        g_requests = 0;
        engine::PictureLoader::Set(&RecordingLoader);
    }
    void TearDown() override {
        engine::PictureLoader::Set({});
        engine::KeyValueStore::Main() = engine::KeyValueStore();
        // The decode and request counts go with this reset, so a test must read them in its body.
        engine::Resources::Main() = engine::Resources();
        engine::Log::SetEcho(true);
        std::filesystem::remove_all(folder_);
    }

    int Play(const std::string& scene, const std::string& script) {
        const std::filesystem::path file = folder_ / "script.txt";
        // The temporary stream closes at the end of this statement, so the script is on disk
        // before the run opens it.
        std::ofstream(file) << script;
        engine::Options options;
        options.headless = true;
        options.dataDir = folder_ / "data";
        options.screenshotDir = folder_;
        options.script = file.string();
        options.startScene = scene;
        options.puzzle = 0;
        engine::GameSession::Game game;
        game.registerScenes = &game::GameScenes::Register;
        game.firstScene = std::string(game::GameScenes::FirstScene());
        game.managersScene = game::MgrLoadingScene::kName;
        game.packedAssets = std::filesystem::path(NONOGRAM_SOURCE_DIR) / "assets";
        std::ostringstream out, err;
        const int code = engine::HeadlessRunner::Run(options, game, out, err);
        // A failed run is recorded without ending the test, so the caller's checks still run.
        EXPECT_EQ(code, 0) << err.str();
        return code;
    }

    std::filesystem::path folder_;
};

TEST_F(UiSprites, EveryPictureThePlayScreenAndItsPopUpsAskForIsPacked) {
    Play("PagePlay",
         "wait 10\n"
         "tap @SettingButton\nwait 30\ntap @SettingPopUp/CloseButton\nwait 30\n"
         "key press escape\nwait 30\n");
    // Without this check, a run that asked for nothing would leave g_missing empty and pass.
    EXPECT_FALSE(g_asked.empty()) << "the play screen asked for no interface picture";
    for (const std::string& path : g_missing) ADD_FAILURE() << "no picture for " << path;
}

TEST_F(UiSprites, ThePlayScreensStartUpDecodesEachPictureOnce) {
    Play("PagePlay", "wait 10\n");
    const engine::Resources& resources = engine::Resources::Main();
    // A picture asked for 50 times adds 50 to g_requests but one path to g_found, so a second
    // decode of any picture breaks this equality.
    EXPECT_EQ(resources.pictureDecodes(), static_cast<int>(g_found.size()));
    EXPECT_EQ(resources.pictureRequests(), g_requests);
    // The board's crosses and clue backings share their pictures.
    EXPECT_GT(g_requests, 2 * resources.pictureDecodes()) << g_requests << " requests";
}

TEST_F(UiSprites, EveryPictureTheCompletionScreenAsksForIsPacked) {
    Play("PageComplete", "wait 200\n");
    EXPECT_FALSE(g_asked.empty()) << "the completion screen asked for no interface picture";
    for (const std::string& path : g_missing) ADD_FAILURE() << "no picture for " << path;
}

}  // namespace
