#pragma once
// An RGBA8 picture in memory. Pixel (0, 0) is the bottom-left corner, rows go
// up. Pixel writes change memory only; Apply() marks them for upload, so a
// renderer re-uploads a texture once per Apply (uploadVersion changes).
//
// A picture that can be read again from its file (every picture the game
// loads) may give its pixels up once a renderer holds its own copy: the window
// keeps what it has drawn on the graphics side only. Any read after that reads
// the file again, so callers never see the difference; a write makes the
// pixels the texture's own, and they are never given up after that.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Color.h"

namespace engine {

enum class FilterMode { Point, Bilinear };

class Texture2D {
public:
    Texture2D(int width, int height);
    // A picture of these pixels, row by row from the bottom row (taken over, not
    // copied); a count that does not match gives a clear picture of the size.
    Texture2D(int width, int height, std::vector<Color32> pixels);
    static std::shared_ptr<Texture2D> Create(int width, int height) {
        return std::make_shared<Texture2D>(width, height);
    }

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    FilterMode filterMode = FilterMode::Point;
    std::string name;

    // Writes outside the picture are ignored; reads outside it give clear.
    void SetPixel(int x, int y, Color c);
    [[nodiscard]] Color GetPixel(int x, int y) const;
    void SetPixel32(int x, int y, Color32 c);
    [[nodiscard]] Color32 GetPixel32(int x, int y) const;
    // The whole picture, row by row from the bottom row; the count must match.
    void SetPixels(const std::vector<Color>& colors);
    // A block, row by row from its bottom row, left to right.
    [[nodiscard]] std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
    [[nodiscard]] std::vector<Color> GetPixels() const { return GetPixels(0, 0, width_, height_); }
    [[nodiscard]] const std::vector<Color32>& pixels32() const { return Pixels(); }
    // The pixels moved out of a picture about to go (one read from a file to
    // fill another, say).
    [[nodiscard]] std::vector<Color32> TakePixels() && { return std::move(OwnPixels()); }

    // Where the pixels can be read again: the whole picture, row by row from the
    // bottom row (empty when it can no longer be read).
    using PixelSource = std::function<std::vector<Color32>()>;
    void SetPixelSource(PixelSource source) { source_ = std::move(source); }
    [[nodiscard]] bool canReleasePixels() const { return static_cast<bool>(source_); }
    // Frees the pixels of a picture that can read them again; false (and
    // nothing freed) for any other.
    bool ReleasePixels();
    [[nodiscard]] bool pixelsReleased() const { return released_; }
    // A picture of this size whose pixels are read from `source` only when first
    // needed (drawn or read): a big picture built into a screen but not shown
    // yet (a pop-up's panel) costs no memory until it shows.
    static std::shared_ptr<Texture2D> Deferred(int width, int height, PixelSource source);
    // How often the pixels were read from the source (each time a whole decode).
    [[nodiscard]] int pixelReloads() const { return reloads_; }
    // The same, over every texture of the run.
    [[nodiscard]] static long long pixelReloadsInAll();

    // Makes the writes since the last Apply visible.
    void Apply();
    // Changes with each Apply; no two textures ever share a version.
    [[nodiscard]] std::uint64_t uploadVersion() const { return uploadVersion_; }
    [[nodiscard]] int uploadCount() const { return uploadCount_; }

private:
    // The pixels, read again first when they were given up.
    const std::vector<Color32>& Pixels() const;
    // The same, for a write: the pixels become the texture's own.
    std::vector<Color32>& OwnPixels();

    int width_;
    int height_;
    mutable std::vector<Color32> pixels_;
    PixelSource source_;
    mutable bool released_ = false;
    mutable int reloads_ = 0;
    std::uint64_t uploadVersion_;
    int uploadCount_ = 0;
};

}  // namespace engine
