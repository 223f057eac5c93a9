// The real game, headless, with every cloud request failing: a puzzle finished
// in one run is still finished in the next run over the same data folder, and
// the cloud copy is never written over without having been read.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/Json.h"

namespace {

namespace fs = std::filesystem;

struct GameRun {
    int exitCode = -1;
    std::string out;
};

// Runs the game with the script and gives its standard output (the dumps).
GameRun Play(const fs::path& folder, const std::string& args, const std::string& script) {
    const fs::path file = folder / "script.txt";
    std::ofstream(file) << script;
    const std::string command = std::string(NONOGRAM_BINARY_DIR) + "/app/nonogram --headless --data-dir " +
                                (folder / "data").string() + " --script " + file.string() + " " + args +
                                " 2>/dev/null";
    GameRun run;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0;) run.out.append(buffer.data(), n);
    run.exitCode = ::pclose(pipe.release());
    return run;
}

// The last dump line of the output.
engine::Json LastDump(const std::string& out) {
    const std::size_t start = out.rfind("\n{", out.size() - 2);
    auto json = engine::Json::Parse(out.substr(start == std::string::npos ? 0 : start + 1));
    return json ? *json : engine::Json();
}

TEST(ServicesFail, AFinishedPuzzleStaysFinishedAfterARestart) {
    if (!fs::exists(fs::path(NONOGRAM_BINARY_DIR) / "app" / "nonogram")) GTEST_SKIP() << "no game binary in this build";
    const fs::path folder = fs::temp_directory_path() / ("nonogram-services-fail-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);

    // Puzzle 0, the window: rows 4 and 0 whole, rows 3 and 1 at columns 0, 2, 4, row 2 all
    // but its middle.
    std::string solve = "wait 5\n";
    for (int y : {4, 0}) {
        solve += "down 0 cell 0 " + std::to_string(y) + "\nwait 1\nmove 0 cell 4 " + std::to_string(y) +
                 "\nwait 1\nup 0 cell 4 " + std::to_string(y) + "\nwait 2\n";
    }
    for (const char* cell : {"0 3", "2 3", "4 3", "0 2", "1 2", "3 2", "4 2", "0 1", "2 1", "4 1"}) {
        solve += std::string("tap cell ") + cell + "\nwait 2\n";
    }
    solve += "wait 30\ndump\n";
    const GameRun first = Play(folder, "--start-scene PagePlay --puzzle 0 --services-fail", solve);
    ASSERT_EQ(first.exitCode, 0) << first.out;
    const engine::Json played = LastDump(first.out);
    ASSERT_EQ(played.At("scene")->AsString(), "PageComplete") << first.out;
    EXPECT_TRUE(played.At("online.signedIn")->AsBool());
    const std::string record = played.At("store.LocalCompleteData")->AsString();
    ASSERT_EQ(record.substr(0, 2), "AQ") << "bit 0 set";

    const GameRun second = Play(folder, "--start-scene MgrLoading --services-fail", "wait 20\ndump\n");
    ASSERT_EQ(second.exitCode, 0) << second.out;
    const engine::Json again = LastDump(second.out);
    EXPECT_EQ(again.At("store.LocalCompleteData")->AsString(), record);
    bool warned = false;
    for (const engine::Json& line : again.At("log")->AsArray()) {
        warned = warned || line.At("text")->AsString() == "Error opening Saved GameInternalError";
    }
    EXPECT_TRUE(warned);
    EXPECT_FALSE(fs::exists(folder / "data" / "GameServices" / "save_data.bin")) << "nothing was written to the cloud";
    fs::remove_all(folder);
}

}  // namespace
