#pragma once
// The game's packed resources, found by path without extension under the asset
// folder ("Xml/nonolo" is "Xml/nonolo.xml", "Textures/nonolo" is
// "Textures/nonolo.png"). An overlay folder, when set, is searched first, so a
// test or a bug report can bring its own catalogue or pictures.

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioClip.h"

namespace engine {

class Resources {
public:
    Resources() = default;
    Resources(std::filesystem::path root, std::filesystem::path overlay);

    // The resources the game uses.
    [[nodiscard]] static Resources& Main();

    void SetRoot(std::filesystem::path root) { root_ = std::move(root); }
    void SetOverlay(std::filesystem::path overlay) { overlay_ = std::move(overlay); }
    [[nodiscard]] const std::filesystem::path& root() const { return root_; }
    [[nodiscard]] const std::filesystem::path& overlay() const { return overlay_; }

    // The file of `path` with the first of `extensions` that exists, the overlay
    // before the root. Paths that climb out of the folders ("..") or are
    // absolute find nothing.
    [[nodiscard]] std::optional<std::filesystem::path> Find(
        std::string_view path, std::initializer_list<std::string_view> extensions) const;

    // A text resource (.xml, .txt or .json). A missing or unreadable one gives
    // nullopt, an error line in the log and counts as a failed read.
    [[nodiscard]] std::optional<std::string> LoadText(std::string_view path);
    // The file of a picture (.png), or nullopt (quietly: callers decide).
    [[nodiscard]] std::optional<std::filesystem::path> FindPicture(std::string_view path) const;
    // Every clip (.ogg, .wav) directly in `folder` ("Sounds/Efx/"), by name; a clip
    // in the overlay hides one of the same name in the root. Sorted by name.
    [[nodiscard]] std::vector<std::shared_ptr<const AudioClip>> LoadClips(std::string_view folder) const;

    // For readers that find a resource broken (an XML text that does not parse):
    // an error line, and it counts as a failed read.
    void ReportUnreadable(std::string_view path, std::string_view why);

    // Reads of required resources that failed since the last reset: the headless
    // runner stops with an error when there are any.
    [[nodiscard]] int failedReads() const { return failedReads_; }
    void ResetFailedReads() { failedReads_ = 0; }
    // A required resource was found but its content was refused by its reader.
    void CountFailedRead() { ++failedReads_; }

private:
    std::filesystem::path root_;
    std::filesystem::path overlay_;
    int failedReads_ = 0;
};

}  // namespace engine
