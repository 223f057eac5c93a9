#pragma once
// The game's command line. The same options work headless and in the window.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Rect.h"

namespace engine {

struct Options {
    bool headless = false;
    bool help = false;
    std::filesystem::path dataDir;       // empty: the platform's per-user data folder
    std::filesystem::path assets;        // overlay searched before the packed assets
    std::string language;                // "en", "ja" or "ko"; empty: from the system locale
    int screenWidth = 0;                 // 0: 1080 x 1920 headless, the window's size in the window
    int screenHeight = 0;
    std::optional<Rect> safeArea;        // pixels, origin bottom-left
    double frameTime = 1.0 / 60.0;
    std::string script;                  // a file, "-" for standard input, empty for none
    long long soak = 0;                  // random actions to play instead of a script; 0: none
    std::filesystem::path screenshotDir; // empty: the working folder
    std::string startScene;
    std::optional<int> puzzle;           // with --start-scene PagePlay
    std::optional<long long> maxFrames;  // default 100,000 with a script, 600 without
    std::optional<std::uint64_t> seed;   // default: fixed headless, from the clock in the window
    bool signedOut = false;
    bool servicesFail = false;
    bool servicesSilent = false;         // the sign-in never answers
    bool adsNone = false;
    bool adsQuick = false;

    // The frame limit in force.
    [[nodiscard]] long long frameLimit() const {
        if (maxFrames) return *maxFrames;
        if (soak > 0) return soak * 400;
        return script.empty() ? 600 : 100000;
    }

    // Parses argv[1..]. nullopt and a message naming the option on any error.
    [[nodiscard]] static std::optional<Options> Parse(const std::vector<std::string>& args, std::string* error);
    [[nodiscard]] static std::optional<Options> Parse(int argc, char** argv, std::string* error);
    [[nodiscard]] static std::string Usage();
};

}  // namespace engine
