#pragma once
// Draws what the engine shows onto an SDL renderer, in the order of the draw
// list: each camera clears its rectangle, then its sprites, lines and canvases,
// then the overlay canvases. The window hands it the window's renderer; a
// screenshot hands it a software renderer on a surface, which needs no display.
// With the software renderer both give the same pixels.
//
// The game's screen (origin bottom-left, y up) is the renderer's viewport, so
// the window can place it inside bars. Textures are uploaded once per Apply;
// a text is rasterised again only when its content, size or wrap width change
// (its colour and opacity are applied when drawing; while only its size keeps
// changing, as in a pop-up's opening, the last picture is scaled until the size
// holds still for a frame).

#include <SDL.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/Color.h"
#include "engine/DrawList.h"
#include "engine/Rect.h"
#include "engine/Vector2.h"
#include "engine/render/TextRasterizer.h"

namespace engine {

class Image;
class LineRenderer;
class SpriteRenderer;
class Text;
class Texture2D;

class Renderer {
public:
    // The renderer is borrowed; it must outlive this object.
    explicit Renderer(SDL_Renderer* renderer);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws the current engine's draw list onto a screen of the engine's size;
    // what no camera covers is black.
    void DrawFrame();
    // The same for a draw list already built (under the same Transform::Still).
    void DrawFrame(const std::vector<DrawItem>& items);
    void Draw(const std::vector<DrawItem>& items, int screenWidth, int screenHeight);
    // Covers what lies outside the safe area in black, the way a phone's notch
    // and rounded corners hide it. Nothing happens when the area is the whole screen.
    void DrawUnsafeArea(const Rect& safeArea, int screenWidth, int screenHeight);

    // Texts always at their exact size, never a scaled stand-in: screenshots, so
    // that the window's equal a headless run's, which draws only for them.
    void SetExactTexts(bool exact) { exactTexts_ = exact; }
    // Whether the last drawing showed a text's scaled stand-in: its exact picture
    // comes with the next drawing, even when nothing else changes.
    [[nodiscard]] bool drewStandIn() const { return drewStandIn_; }

    // Pictures that can be read from their files again give their pixels up
    // once uploaded (the window: its renderer keeps the only copy it needs).
    // Off for screenshots, which draw with a renderer of their own each time.
    void SetReleaseUploadedPictures(bool release) { releaseUploaded_ = release; }

    // Lets go of the uploads of pictures and texts that no longer exist (each
    // drawing does this first).
    void Sweep();

    // Texture uploads and text rasterisations so far (the caches at work).
    [[nodiscard]] int textureUploads() const { return textureUploads_; }
    [[nodiscard]] int textRasterisations() const { return text_.renderCount(); }
    [[nodiscard]] TextRasterizer& textRasterizer() { return text_; }

private:
    static constexpr std::uint64_t kNeverUploaded = ~std::uint64_t{0};
    static constexpr int kUploadBandPixels = 256 * 1024;  // a megabyte of staging at most
    struct TextureEntry {
        std::weak_ptr<Texture2D> owner;
        SDL_Texture* texture = nullptr;
        std::uint64_t version = kNeverUploaded;
        bool opaque = false;  // every pixel's alpha is 255: drawn without blending when the colour is opaque
    };
    struct TextEntry {
        std::weak_ptr<const int> life;
        TextLayout layout;  // what the picture was made for
        TextLayout asked;   // what the last frame asked for
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };
    // A corner of a drawn polygon: screen position (SDL: y down) and texture coordinates.
    struct Corner {
        SDL_FPoint position;
        SDL_FPoint uv;
        SDL_Color color;
    };

    void DrawImage(const DrawItem& item);
    void DrawText(const DrawItem& item);
    void DrawSprite(const DrawItem& item);
    void DrawLine(const DrawItem& item);
    void SetClip(const std::optional<Rect>& clip);
    // A convex (or centre-first star-shaped) polygon, as a fan from its first corner.
    void DrawPolygon(const std::vector<Corner>& corners, SDL_Texture* texture);
    // An axis-aligned rectangle of one colour goes through the renderer's
    // rectangle calls, snapped to whole pixels (crisp edges); false for any other shape.
    bool DrawAxisAligned(const std::vector<Corner>& corners, SDL_Texture* texture, bool opaque = false);
    TextureEntry* Upload(const std::shared_ptr<Texture2D>& texture);
    // The text's picture for this layout; *scale is how much to scale it when
    // the last picture stands in for one of a size still changing.
    TextEntry* TextPicture(const Text& text, const TextLayout& layout, float* scale);
    // The software renderer scales and blends in one slow pass per pixel; a
    // picture drawn blended at another size is scaled once into a copy of that
    // size, which then blends at its own size. Copies go with a new upload.
    SDL_Texture* ScaledCopy(SDL_Texture* texture, const SDL_Rect& src, int width, int height);
    void DropScaledCopies(SDL_Texture* texture);
    [[nodiscard]] SDL_FPoint ToTarget(Vector2 screen) const;

    SDL_Renderer* renderer_;
    TextRasterizer text_;
    std::unordered_map<const Texture2D*, TextureEntry> textures_;
    std::unordered_map<const Text*, TextEntry> texts_;
    std::unordered_map<SDL_Texture*, std::map<std::array<int, 6>, SDL_Texture*>> scaled_;
    bool software_ = false;
    bool releaseUploaded_ = false;
    std::vector<std::uint32_t> uploadBuffer_;
    int screenHeight_ = 0;
    int textureUploads_ = 0;
    bool clipSet_ = false;
    bool exactTexts_ = false;
    bool drewStandIn_ = false;
    SDL_Rect clip_{};
};

}  // namespace engine
