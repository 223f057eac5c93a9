#pragma once
// Replaces a file as a whole: the new content goes to a temporary file in the
// same folder, is flushed to disk and renamed over the old file, so a kill at
// any moment leaves either the old file or the new one, never a mix.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
public:
    // False (an error line in the log) when it could not be written; the old file is then untouched.
    static bool Write(const std::filesystem::path& file, std::string_view content);
    // The whole file, or nullopt when it cannot be read.
    [[nodiscard]] static std::optional<std::string> Read(const std::filesystem::path& file);
};

}  // namespace engine
