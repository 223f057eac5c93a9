/*
 * Turns resource paths into files and loads texts, pictures and clips from them. Each lookup first
 * passes SafeRelative(), then tries the overlay and root folders; LoadText() and LoadPicture() go
 * through Find(), while LoadClips() lists the folders itself. Pictures are cached by the path
 * asked for, including those that failed to decode. Failed text reads and reported broken content
 * add to one counter, but a missing picture or clip does not.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include "engine/Log.h"

namespace engine {
namespace {

// A relative path that stays inside its folder.
std::optional<std::filesystem::path> SafeRelative(std::string_view path) {
    std::filesystem::path relative(path);
    // On Windows "C:x" is not absolute but has a root name, and joining it to a folder could
    // discard that folder.
    if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return std::nullopt;
    for (const auto& part : relative) {
        // Compares whole path parts, so a name such as "a..b" is accepted.
        if (part == "..") return std::nullopt;
    }
    return relative;
}

}  // namespace

Resources::Resources(std::filesystem::path root, std::filesystem::path overlay)
    : root_(std::move(root)), overlay_(std::move(overlay)) {}

// Built on first use with both folders empty, so lookups find nothing until a folder is set.
Resources& Resources::Main() {
    static Resources resources;
    return resources;
}

std::optional<std::filesystem::path> Resources::Find(std::string_view path,
                                                     std::initializer_list<std::string_view> extensions) const {
    std::optional<std::filesystem::path> relative = SafeRelative(path);
    if (!relative) return std::nullopt;
    for (const std::filesystem::path* folder : {&overlay_, &root_}) {
        // An empty folder would make the lookup relative to the working directory.
        if (folder->empty()) continue;
        // Extensions are the inner loop, so the overlay's "a.json" wins over the root's "a.xml".
        for (std::string_view extension : extensions) {
            std::filesystem::path candidate = *folder / *relative;
            // Appended, not replaced: "level.1" becomes "level.1.xml".
            candidate += std::string(extension);
            std::error_code ec;
            if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    std::optional<std::filesystem::path> file = Find(path, {".xml", ".txt", ".json"});
    if (file) {
        std::ifstream in(*file, std::ios::binary);
        if (in) {
            std::ostringstream text;
            // An empty file sets the fail bit on text, not on in, so it gives an empty string
            // rather than nullopt.
            text << in.rdbuf();
            if (in.good() || in.eof()) return text.str();
        }
    }
    ++failedReads_;
    Log::Error("Could not read the resource " + std::string(path));
    return std::nullopt;
}

void Resources::ReportUnreadable(std::string_view path, std::string_view why) {
    CountFailedRead();
    Log::Error("Could not read the resource " + std::string(path) + ": " + std::string(why));
}

std::optional<std::filesystem::path> Resources::FindPicture(std::string_view path) const {
    return Find(path, {".png"});
}

std::shared_ptr<Texture2D> Resources::LoadPicture(std::string_view path, const PictureDecoder& decode) {
    ++pictureRequests_;
    auto known = pictures_.find(path);
    if (known != pictures_.end()) {
        if (known->second.failed) return nullptr;
        // An expired texture falls through and is decoded again.
        if (std::shared_ptr<Texture2D> alive = known->second.texture.lock()) return alive;
    }
    std::optional<std::filesystem::path> file = FindPicture(path);
    if (!file) return nullptr;
    ++pictureDecodes_;
    std::shared_ptr<Texture2D> texture = decode ? decode(*file) : nullptr;
    Picture& entry = pictures_[std::string(path)];
    entry.texture = texture;
    // A null result, also from an empty decode function, is remembered until DropPictures().
    entry.failed = texture == nullptr;
    // Widened before multiplying so that large sizes do not overflow int. The limit is inclusive:
    // 256 x 256 is kept, 257 x 256 is not.
    const bool small = texture != nullptr &&
                       static_cast<long long>(texture->width()) * texture->height() <= kKeptPixels;
    entry.kept = small ? texture : nullptr;
    return texture;
}

std::vector<std::shared_ptr<const AudioClip>> Resources::LoadClips(std::string_view folder) const {
    std::map<std::string, std::filesystem::path> byName;
    std::optional<std::filesystem::path> relative = SafeRelative(folder);
    if (!relative) return {};
    // Root first, so the overlay's clips replace those of the same name.
    for (const std::filesystem::path* base : {&root_, &overlay_}) {
        if (base->empty()) continue;
        std::error_code ec;
        std::filesystem::directory_iterator it(*base / *relative, ec);
        if (ec) continue;
        for (const auto& entry : it) {
            std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file(ec) || (extension != ".ogg" && extension != ".wav")) continue;
            // Keyed by name without extension, so the overlay's "hit.ogg" also replaces the root's
            // "hit.wav".
            byName[entry.path().stem().string()] = entry.path();
        }
    }
    std::vector<std::shared_ptr<const AudioClip>> clips;
    for (const auto& [name, file] : byName) {
        // A clip that does not load is skipped, with no return to the root's clip it replaced.
        if (auto clip = AudioClip::Load(file)) clips.push_back(std::move(clip));
    }
    return clips;
}

}  // namespace engine
