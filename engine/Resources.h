#pragma once
// The game's packed resources, found by path without extension under the asset
// folder ("Xml/nonolo" is "Xml/nonolo.xml", "Textures/nonolo" is
// "Textures/nonolo.png"). An overlay folder, when set, is searched first, so a
// test or a bug report can bring its own catalogue or pictures.

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/Texture2D.h"

namespace engine {

class Resources {
public:
    Resources() = default;
    Resources(std::filesystem::path root, std::filesystem::path overlay);

    // The resources the game uses.
    [[nodiscard]] static Resources& Main();

    // A change of folder drops the pictures decoded so far.
    void SetRoot(std::filesystem::path root) {
        root_ = std::move(root);
        DropPictures();
    }
    void SetOverlay(std::filesystem::path overlay) {
        overlay_ = std::move(overlay);
        DropPictures();
    }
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
    // A picture resource decoded once and shared by every caller (a hundred
    // crosses hold one picture): the first request finds the file and hands it
    // to `decode`, later ones get the same texture. A small picture (up to
    // kKeptPixels: a cell, an icon, a button) is kept for the whole run; a big
    // one (a screen's background, a story page's art, the opening clip) only
    // while someone holds it, so a screen left gives its memory back. A file that does not decode gives null every time without
    // being read again; a path with no file is looked up again on each request
    // (quietly: callers decide).
    static constexpr long long kKeptPixels = 256 * 256;
    using PictureDecoder = std::function<std::shared_ptr<Texture2D>(const std::filesystem::path& file)>;
    [[nodiscard]] std::shared_ptr<Texture2D> LoadPicture(std::string_view path, const PictureDecoder& decode);
    // Forgets every decoded picture (a texture still held elsewhere stays alive).
    void DropPictures() {
        pictures_.clear();
        pictureDecodes_ = 0;
        pictureRequests_ = 0;
    }
    // Files decoded and requests answered since the last drop (a big picture
    // let go and asked for again is decoded again).
    [[nodiscard]] int pictureDecodes() const { return pictureDecodes_; }
    [[nodiscard]] int pictureRequests() const { return pictureRequests_; }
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
    struct Picture {
        std::weak_ptr<Texture2D> texture;
        std::shared_ptr<Texture2D> kept;  // small pictures stay for the run
        bool failed = false;              // the file did not decode
    };
    std::map<std::string, Picture, std::less<>> pictures_;
    int pictureDecodes_ = 0;
    int pictureRequests_ = 0;
};

}  // namespace engine
