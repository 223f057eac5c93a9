#pragma once
// Tiny generated clips for tests of the sound manager and of what plays sounds:
// a folder "Sounds/Bgm" and "Sounds/Efx" of silent 8 kHz WAV files of known
// lengths, made as the resources' root for the test's life. Also resets the
// store, the device and the log for the test.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "engine/Device.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace game::testing {

// A mono 8-bit PCM WAV of `seconds` at 8000 samples per second.
inline void WriteWav(const std::filesystem::path& file, double seconds) {
    const std::uint32_t rate = 8000;
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::string bytes;
    auto put = [&bytes](std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i) bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    bytes += "RIFF";
    put(36 + samples, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2);     // PCM
    put(1, 2);     // mono
    put(rate, 4);  // samples per second
    put(rate, 4);  // bytes per second
    put(1, 2);     // block align
    put(8, 2);     // bits per sample
    bytes += "data";
    put(samples, 4);
    bytes.append(samples, static_cast<char>(0x80));
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

class ClipFolder {
public:
    // Every clip the game plays, with these lengths in seconds.
    static constexpr double kEfxLength = 0.25;
    static constexpr double kBgmLength = 4.0;

    explicit ClipFolder(const std::string& testName) {
        root_ = std::filesystem::temp_directory_path() /
                ("nonogram-" + testName + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root_);
        for (const char* name : {"lovely-waltz", "english-garden", "waitingfortomorrow"}) {
            WriteWav(root_ / "Sounds/Bgm" / (std::string(name) + ".wav"), kBgmLength);
        }
        for (const char* name : {"basic_button", "on_off_slide", "maker_pen", "wrong", "hint", "logicButton",
                                 "story_page_change", "main_next_button", "Intro_button"}) {
            WriteWav(root_ / "Sounds/Efx" / (std::string(name) + ".wav"), kEfxLength);
        }
        saved_ = {engine::Resources::Main().root(), engine::Resources::Main().overlay()};
        engine::Resources::Main().SetRoot(root_);
        engine::Resources::Main().SetOverlay({});
        engine::KeyValueStore::Main().DeleteAll();
        engine::Device::Main().Reset();
        engine::Log::SetEcho(false);
        engine::Log::Clear();
    }
    ~ClipFolder() {
        engine::Resources::Main().SetRoot(saved_.first);
        engine::Resources::Main().SetOverlay(saved_.second);
        engine::KeyValueStore::Main().DeleteAll();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    ClipFolder(const ClipFolder&) = delete;
    ClipFolder& operator=(const ClipFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
    std::pair<std::filesystem::path, std::filesystem::path> saved_;
};

// Log lines with this exact text.
inline int LogCount(const std::string& text) {
    int n = 0;
    for (const auto& line : engine::Log::Lines()) n += line.text == text ? 1 : 0;
    return n;
}

}  // namespace game::testing
