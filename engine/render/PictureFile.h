#pragma once
// Reads picture files (PNG) into textures through libpng, for both
// backends: game code asks through its picture loader, which the app points here.

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/Texture2D.h"

namespace engine {

class PictureFile {
public:
    // The picture as a texture (pixel (0, 0) its bottom-left corner, point
    // filtering, uploaded), or null with a log line naming the file when it
    // cannot be read. A picture of more pixels than kMaxSide x kMaxSide, or with
    // a side over kMaxStripSide (a clip's frames stand one under the other), is
    // refused from its header, before anything of its claimed size is allocated.
    static constexpr long long kMaxSide = 4096;
    static constexpr long long kMaxStripSide = 16384;
    [[nodiscard]] static std::shared_ptr<Texture2D> Load(const std::filesystem::path& file);
    // A picture resource by path without extension ("Textures/nonolo"), or null
    // (quietly when there is no such picture, as the callers decide); shared
    // through the resources' picture cache. A big one (over the cache's
    // kKeptPixels) is only checked from its header here and decoded when first
    // drawn or read; any can read its pixels from its file again once given up.
    [[nodiscard]] static std::shared_ptr<Texture2D> LoadResource(std::string_view path);
    // Whether that resource is a PNG file whose header claims a size Load takes
    // (nothing decoded; quietly false when there is no such picture).
    [[nodiscard]] static bool ProbeResource(std::string_view path);
    // Points the game's picture loader (and its prober) here.
    static void Install();
};

}  // namespace engine
