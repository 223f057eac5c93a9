#pragma once
// Replaces a file as a whole: the new content goes to a temporary file in the
// same folder ("<name>.new"), is flushed to disk and renamed over the old file,
// so a kill at any moment leaves either the old file or the new one, never a
// mix. A kill between the two steps leaves the temporary file behind; the
// owner of the file removes it at its next start (RemoveStaleTemp).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
public:
    // False when it could not be written; the old file is then untouched. With
    // `error` the reason goes there and nothing is logged, else an error line.
    static bool Write(const std::filesystem::path& file, std::string_view content, std::string* error = nullptr);
    // The whole file, or nullopt when it cannot be read.
    [[nodiscard]] static std::optional<std::string> Read(const std::filesystem::path& file);

    // The temporary file a write of `file` uses.
    [[nodiscard]] static std::filesystem::path TempOf(const std::filesystem::path& file);
    // Removes the temporary file an interrupted write of `file` left; true when there was one.
    static bool RemoveStaleTemp(const std::filesystem::path& file);
    // Why `file` cannot be replaced (its path is a folder, its folder takes no new
    // file), or nullopt when it can. Tries the temporary file and removes it.
    [[nodiscard]] static std::optional<std::string> WriteProblem(const std::filesystem::path& file);
    // Crash tests: a function called at each step of every write ("open",
    // "written", "synced", "renamed") with the file's path; null (the default) for none.
    using StepHook = void (*)(std::string_view step, const std::filesystem::path& file);
    static void SetStepHook(StepHook hook);

    // Keeps `content` beside `file` as "<name>.bad", or "<name>.bad.2", ".3", …:
    // the first name not taken, so an earlier copy is never overwritten. A copy
    // already there with the same bytes is used instead of a new one. The path of
    // the copy, or nullopt when none could be written.
    static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file, std::string_view content);
};

}  // namespace engine
