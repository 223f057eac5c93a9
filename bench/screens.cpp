// The real screens, built by the game's own scene builders in a headless run of
// the game (the managers, the catalogue and the saved data all there): start-up
// to the title menu; each screen's frame (input, updates, sequences: all but the
// drawing) and its drawing in the software renderer at 540 x 960 and
// 1080 x 1920, the play screen with boards of 5, 10, 15 and 20 cells. The
// process's peak memory comes with the start-up. Targets: the title within
// 300 ms, the 20-cell play screen drawn within 4 ms at 540 x 960 and 8 ms at
// 1080 x 1920.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/SettingMgr.h"
#include "engine/Engine.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/PictureLoader.h"
#include "engine/ProcessMemory.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/headless/GameSession.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/PictureFile.h"
#include "screens/GameScenes.h"
#include "screens/SceneNames.h"
#include "screens/startup/MgrLoadingScene.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// One headless run of the game on a screen of the given size, started at a
// scene (empty: the normal start) with a puzzle chosen.
class GameRun {
  public:
    GameRun(const std::string& scene, int puzzle, int width, int height) {
        engine::Log::SetEcho(false);
        engine::ProcessMemory::ReturnBigBlocks();  // as the game does
        engine::PictureFile::Install();
        folder_ = std::filesystem::temp_directory_path() /
                  ("nonogram-bench-screens-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        engine::Options options;
        options.headless = true;
        options.dataDir = folder_;
        options.language = "en";
        options.screenWidth = width;
        options.screenHeight = height;
        options.maxFrames = 1LL << 40;
        options.startScene = scene;
        if (puzzle >= 0) options.puzzle = puzzle;
        engine::GameSession::Game game;
        game.registerScenes = &game::GameScenes::Register;
        game.firstScene = std::string(game::GameScenes::FirstScene());
        game.managersScene = game::MgrLoadingScene::kName;
        game.packedAssets = std::filesystem::path(NONOGRAM_SOURCE_DIR) / "assets";
        session_ = std::make_unique<engine::GameSession>(options, game, out_, err_);
        ok_ = session_->Start();
        // A player who has played before: the start-up goes to the title, not the intro.
        if (ok_) game::SettingMgr::ClearFirstPlay();
    }
    ~GameRun() {
        if (session_ && !session_->finished()) session_->Finish(engine::GameSession::kOk);
        session_.reset();
        engine::KeyValueStore::Main() = engine::KeyValueStore();
        engine::Resources::Main() = engine::Resources();
        std::filesystem::remove_all(folder_);
    }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    bool Frame() {
        if (!ok_ || !session_->BeginFrame()) return ok_ = false;
        session_->engine().Frame(kFrame);
        session_->EndFrame(kFrame);
        return true;
    }
    // Frames until the scene is the active one and has run a second (its
    // opening fades and reveals are over); false when it never comes.
    bool Reach(const std::string& scene, int frameLimit = 2000) {
        int settled = 0;
        for (int i = 0; i < frameLimit && settled < 60; ++i) {
            if (!Frame()) return false;
            settled = engine::SceneManager::ActiveSceneName() == scene ? settled + 1 : 0;
        }
        return settled >= 60;
    }
    // What went wrong: the run's error output and the log's warnings and errors.
    [[nodiscard]] std::string error() const {
        std::string text = err_.str();
        for (const engine::LogLine& line : engine::Log::Lines()) {
            if (line.level != engine::LogLevel::Info) text += line.text + "\n";
        }
        return text;
    }

  private:
    std::filesystem::path folder_;
    std::ostringstream out_, err_;
    std::unique_ptr<engine::GameSession> session_;
    bool ok_ = false;
};

double PeakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// From the start of the game (the opening clip, the sign-in, the managers) to
// the title menu of a player who has played before, with every frame between; the clip's 3 s and
// the 2 s the start-up holds are frames that wait, not work.
void BM_StartToTitle(benchmark::State& state) {
    long long frames = 0;
    for (auto _ : state) {
        GameRun run("", -1, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
        int i = 0;
        while (engine::SceneManager::ActiveSceneName() != game::SceneNames::Page1 && i < 2000 &&
               run.Frame())
            ++i;
        if (engine::SceneManager::ActiveSceneName() != game::SceneNames::Page1) {
            state.SkipWithError(("the title menu never came: " + run.error()).c_str());
            return;
        }
        run.Frame();  // the title's first frame: its buttons take touches from the next
        frames = i + 1;
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["peak_MiB"] = PeakMiB();
}

struct ScreenCase {
    const char* name;
    const char* scene;
    int puzzle;  // -1: none
};

// The screens that exist; the play screen at each board size (puzzles 0, 8,
// 52 and 125 of the item catalogue are 5, 10, 15 and 20 cells).
const ScreenCase kScreens[] = {
    {"Title", game::SceneNames::Page1, -1},      {"Play5", game::SceneNames::PagePlay, 0},
    {"Play10", game::SceneNames::PagePlay, 8},   {"Play15", game::SceneNames::PagePlay, 52},
    {"Play20", game::SceneNames::PagePlay, 125}, {"Complete", game::SceneNames::PageComplete, 125},
};

void ScreenFrame(benchmark::State& state, const ScreenCase& screen) {
    GameRun run(screen.scene, screen.puzzle, static_cast<int>(state.range(0)),
                static_cast<int>(state.range(1)));
    if (!run.Reach(screen.scene)) {
        state.SkipWithError(("the screen never came: " + run.error()).c_str());
        return;
    }
    for (auto _ : state) {
        if (!run.Frame()) {
            state.SkipWithError("the run ended");
            return;
        }
    }
}

void ScreenDraw(benchmark::State& state, const ScreenCase& screen) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    GameRun run(screen.scene, screen.puzzle, width, height);
    if (!run.Reach(screen.scene)) {
        state.SkipWithError(("the screen never came: " + run.error()).c_str());
        return;
    }
    engine::OffscreenTarget target(width, height);
    target.DrawFrame();  // the pictures' first upload and the texts' first rasterisation
    for (auto _ : state) target.DrawFrame();
}

const bool kRegistered = [] {
    benchmark::RegisterBenchmark("BM_StartToTitle", BM_StartToTitle)
        ->Args({540, 960})
        ->Unit(benchmark::kMillisecond);
    for (const ScreenCase& screen : kScreens) {
        benchmark::RegisterBenchmark((std::string("BM_Frame/") + screen.name).c_str(), ScreenFrame,
                                     screen)
            ->Args({540, 960})
            ->Args({1080, 1920})
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("BM_Draw/") + screen.name).c_str(), ScreenDraw,
                                     screen)
            ->Args({540, 960})
            ->Args({1080, 1920})
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
