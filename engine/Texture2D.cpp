/*
 * Keeps a picture's pixels behind two private gates, so that a picture with a source can drop them
 * and get them back. Reads go through Pixels(), which refills a released picture from its source;
 * writes go through OwnPixels(), which does the same and then forgets the source, so no later
 * release can lose the edit. Writes leave the upload version as it was until Apply() draws a new
 * one.
 */
#include "engine/Texture2D.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

namespace {

// Upload versions are drawn from one counter for every texture, so a texture
// made where another one was, or changed, never shows an old version.
std::uint64_t NextVersion() {
    static std::uint64_t last = 0;
    return ++last;
}

long long g_reloads = 0;

}  // namespace

Texture2D::Texture2D(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)), uploadVersion_(NextVersion()) {}

Texture2D::Texture2D(int width, int height, std::vector<Color32> pixels)
    : width_(std::max(0, width)), height_(std::max(0, height)), pixels_(std::move(pixels)),
      uploadVersion_(NextVersion()) {
    const std::size_t count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    if (pixels_.size() != count) {
        Log::Error("Texture2D: " + std::to_string(pixels_.size()) + " colours for " + std::to_string(count) +
                   " pixels");
        // The index arithmetic below needs exactly width * height entries: a 4 by 4 picture given
        // 15 colours becomes 16 clear ones.
        pixels_.assign(count, Color32{});
    }
}

long long Texture2D::pixelReloadsInAll() { return g_reloads; }

std::shared_ptr<Texture2D> Texture2D::Deferred(int width, int height, PixelSource source) {
    // Made 0 by 0 so that the constructor allocates no pixels; the real size and the released mark
    // follow, and the first read calls the source.
    auto texture = std::make_shared<Texture2D>(0, 0);
    texture->width_ = std::max(0, width);
    texture->height_ = std::max(0, height);
    texture->source_ = std::move(source);
    texture->released_ = true;
    return texture;
}

const std::vector<Color32>& Texture2D::Pixels() const {
    if (released_) {
        // Cleared before the source runs, so a failed read is not tried again at each access; the
        // clear pixels stand until the next release.
        released_ = false;
        ++reloads_;
        ++g_reloads;
        pixels_ = source_ ? source_() : std::vector<Color32>{};
        const std::size_t count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
        if (pixels_.size() != count) {
            // The file went or changed under us: what was drawn stays drawn, and
            // reads see a clear picture of the size rather than a wrong one.
            Log::Error("Texture2D: " + (name.empty() ? std::string("a picture") : name) +
                       " could not be read; its pixels read as clear");
            pixels_.assign(count, Color32{});
        }
    }
    return pixels_;
}

std::vector<Color32>& Texture2D::OwnPixels() {
    Pixels();
    // Only after Pixels() has used it: dropped earlier, a released picture would come back clear.
    source_ = nullptr;
    return pixels_;
}

bool Texture2D::ReleasePixels() {
    if (!source_ || released_) return false;
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    std::vector<Color32>().swap(pixels_);
    released_ = true;
    return true;
}

void Texture2D::SetPixel(int x, int y, Color c) { SetPixel32(x, y, Color32::From(c)); }

Color Texture2D::GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }

void Texture2D::SetPixel32(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // In a picture 10 wide, pixel (3, 2) is entry 2 * 10 + 3 = 23.
    OwnPixels()[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = c;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    return Pixels()[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

void Texture2D::SetPixels(const std::vector<Color>& colors) {
    const std::size_t count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    if (colors.size() != count) {
        Log::Error("Texture2D::SetPixels: " + std::to_string(colors.size()) + " colours for " +
                   std::to_string(count) + " pixels");
        return;
    }
    std::vector<Color32>& pixels = OwnPixels();
    std::transform(colors.begin(), colors.end(), pixels.begin(), [](Color c) { return Color32::From(c); });
}

std::vector<Color> Texture2D::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
    std::vector<Color> out;
    if (blockWidth <= 0 || blockHeight <= 0) return out;
    out.reserve(static_cast<std::size_t>(blockWidth) * static_cast<std::size_t>(blockHeight));
    for (int row = y; row < y + blockHeight; ++row) {
        // A block may reach past the picture; those entries are clear, so the result keeps its
        // full count.
        for (int col = x; col < x + blockWidth; ++col) out.push_back(GetPixel(col, row));
    }
    return out;
}

void Texture2D::Apply() {
    uploadVersion_ = NextVersion();
    ++uploadCount_;
}

}  // namespace engine
