// The game binary itself, started in a window as a player who has played
// before starts it, until the title menu shows: the processor time the game's
// thread spent getting there (its frames, its drawing calls and whatever the
// graphics driver does on that thread), the whole process's (the driver's own
// threads too), the wall-clock time (3 s of it the opening clip and 2 s the
// start-up's hold: waits, not work) and the process's peak memory. Targets: the
// title within 300 ms of the game's work; under 150 MiB at the peak.
//
// The window uses SDL's dummy video driver and its software renderer unless
// SDL_VIDEODRIVER is set (x11 under Xvfb, say, for the graphics driver in it).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Json.h"

#ifndef NONOGRAM_GAME_BINARY
#define NONOGRAM_GAME_BINARY ""  // built without the game: the run is skipped
#endif

namespace {

namespace fs = std::filesystem;

// Runs the game with these arguments; its exit code and its peak memory in MiB.
std::optional<double> RunGame(const std::vector<std::string>& arguments, int* exitCode) {
    std::vector<char*> argv;
    std::string binary = NONOGRAM_GAME_BINARY;
    argv.push_back(binary.data());
    std::vector<std::string> copies = arguments;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        // The game's own lines would only clutter the figures.
        if (std::freopen("/dev/null", "w", stdout) == nullptr || std::freopen("/dev/null", "w", stderr) == nullptr) {
            _exit(127);
        }
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) return std::nullopt;
    *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_WindowStartToTitle(benchmark::State& state) {
    if (std::string(NONOGRAM_GAME_BINARY).empty()) {
        state.SkipWithError("built without the game binary");
        return;
    }
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (std::string(std::getenv("SDL_VIDEODRIVER")) == "dummy") setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const fs::path folder = fs::temp_directory_path() / ("nonogram-bench-window-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string data = (folder / "data").string();
    const std::string size = std::to_string(state.range(0)) + "x" + std::to_string(state.range(1));
    // A returning player: the first puzzle solved, so the start-up goes to the title.
    int code = 0;
    const fs::path first = fs::path(NONOGRAM_SOURCE_DIR) / "tests/e2e/flow_later_play.txt";
    if (!RunGame({"--headless", "--data-dir", data, "--start-scene", "PagePlay", "--puzzle", "0", "--script",
                  first.string()},
                 &code) ||
        code != 0) {
        state.SkipWithError("the first play did not run");
        return;
    }
    const fs::path dump = folder / "title.json";
    const fs::path script = folder / "title.txt";
    std::ofstream(script) << "wait 6s\nexpect scene == Page1\ndump " << dump.string() << "\nquit\n";

    double peak = 0.0, threadCpu = 0.0, processCpu = 0.0, wall = 0.0;
    for (auto _ : state) {
        std::optional<double> used =
            RunGame({"--data-dir", data, "--screen", size, "--language", "en", "--script", script.string()}, &code);
        if (!used || code != 0) {
            state.SkipWithError(("the window run failed with exit code " + std::to_string(code)).c_str());
            break;
        }
        std::ifstream in(dump);
        std::ostringstream text;
        text << in.rdbuf();
        std::optional<engine::Json> json = engine::Json::Parse(text.str());
        const engine::Json* shown = json ? json->At("window.sceneShown") : nullptr;
        if (shown == nullptr || shown->At("scene") == nullptr || shown->At("scene")->AsString() != "Page1") {
            state.SkipWithError("the title menu never showed");
            break;
        }
        peak = *used;
        threadCpu = shown->At("threadCpuSeconds")->AsNumber();
        processCpu = shown->At("processCpuSeconds")->AsNumber();
        wall = shown->At("seconds")->AsNumber();
        state.SetIterationTime(threadCpu);
    }
    state.counters["thread_cpu_ms"] = threadCpu * 1000.0;
    state.counters["process_cpu_ms"] = processCpu * 1000.0;
    state.counters["wall_ms"] = wall * 1000.0;
    state.counters["peak_MiB"] = peak;
    fs::remove_all(folder);
}
BENCHMARK(BM_WindowStartToTitle)->Args({540, 960})->Args({1080, 1920})->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
