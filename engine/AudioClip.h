#pragma once
// A sound clip known by its name (the file name without extension) and its
// length in seconds. The samples stay in the file: the window backend streams
// them, the headless device only needs the length.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct AudioClip {
    std::string name;
    std::filesystem::path path;
    float length = 0.0f;  // seconds

    // Reads the length from a WAV or Ogg Vorbis file. Null when the file cannot
    // be read or is neither (with a warning in the log).
    [[nodiscard]] static std::shared_ptr<const AudioClip> Load(const std::filesystem::path& path);
    // The length in seconds of a clip held in memory, or a negative number when
    // the bytes are neither a WAV nor an Ogg Vorbis stream.
    [[nodiscard]] static double LengthOf(std::string_view bytes);
};

}  // namespace engine
