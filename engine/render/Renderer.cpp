/*
 * Draws a list of scene items through an SDL renderer, in list order, so later items cover earlier
 * ones. Images and sprites become corner lists; a plain upright rectangle goes out as a fast fill
 * or copy, and other shapes go out as triangles. Lines follow the same route one segment at a
 * time, while texts are drawn from cached pictures. Textures, resized copies and text pictures are
 * kept between frames and swept after drawing once their owners are gone. Item positions have y
 * going up and SDL's go down, so the screen height must be stored before anything is converted.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/LineRenderer.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/Texture2D.h"

namespace engine {
namespace {

SDL_Color ToSdl(Color c) {
    Color32 b = Color32::From(c);
    return {b.r, b.g, b.b, b.a};
}

// One tolerance serves both pixel positions and texture coordinates: a thousandth of a pixel, or a
// thousandth of the texture's width or height.
bool Near(float a, float b) { return std::fabs(a - b) < 1e-3f; }

bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
int Snap(float v) { return static_cast<int>(std::lround(v)); }

// Whole pixels from lo to hi; anything thinner than a pixel (a thin grid line)
// still covers the pixel its middle falls in, wherever it stands.
void SnapSpan(float lo, float hi, int& start, int& length) {
    start = Snap(lo);
    int end = Snap(hi);
    // Example: 10.2 to 10.4 rounds to 10 at both ends, so the middle, 10.3, picks pixel 10 with
    // length 1. A span of 0.01 or less stays empty.
    if (end <= start && hi - lo > 0.01f) {
        start = static_cast<int>(std::floor((lo + hi) * 0.5f));
        end = start + 1;
    }
    length = end - start;
}

// A point of the unit square (y up) mapped through a screen quad (bottom-left,
// top-left, top-right, bottom-right).
Vector2 Through(const std::array<Vector2, 4>& quad, Vector2 n) {
    // Three corners are enough because the quad is taken to be a parallelogram; the top-right one,
    // quad[2], is never read.
    return quad[0] + (quad[3] - quad[0]) * n.x + (quad[1] - quad[0]) * n.y;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    // Both flags are needed: the resized copies are made only for the software renderer, and
    // making them means drawing into a texture.
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
                (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

// Must run while the SDL renderer is still alive, because SDL_DestroyRenderer frees the renderer's
// textures itself. The SDL renderer is not owned here and is left alone.
Renderer::~Renderer() {
    for (auto& [texture, copies] : scaled_) {
        for (auto& [key, copy] : copies) SDL_DestroyTexture(copy);
    }
    for (auto& [key, entry] : textures_) {
        if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
    }
    for (auto& [key, entry] : texts_) {
        if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
    }
}

// With a screen height of 600, y = 100 becomes 500. Relies on screenHeight_, which Draw and
// DrawUnsafeArea set first.
SDL_FPoint Renderer::ToTarget(Vector2 screen) const {
    return {screen.x, static_cast<float>(screenHeight_) - screen.y};
}

void Renderer::DrawFrame() {
    // Held while the list is built as well as while it is drawn; the overload takes another inside
    // this one for callers that bring their own list.
    Transform::Still still;
    DrawFrame(DrawList::Build());
}

void Renderer::DrawFrame(const std::vector<DrawItem>& items) {
    Transform::Still still;
    Engine& engine = Engine::Current();
    int w = engine.screenWidth(), h = engine.screenHeight();
    // What no camera covers is black; a camera over the whole screen makes the extra clear needless.
    bool covered = false;
    // Just the first item is examined. If a full-screen camera clears later in the list, the black
    // fill is merely redundant.
    if (!items.empty() && items.front().kind == DrawItem::Kind::ClearCamera) {
        Rect r = static_cast<Camera*>(items.front().component)->pixelRect();
        covered = r.x <= 0.0f && r.y <= 0.0f && r.xMax() >= static_cast<float>(w) && r.yMax() >= static_cast<float>(h);
    }
    if (!covered) {
        // A clip left on the renderer would limit the fill, so it is lifted first.
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderFillRect(renderer_, nullptr);
    }
    Draw(items, w, h);
}

// Draws without clearing what no camera covers; DrawFrame does that beforehand. The clip state is
// reset at both ends, so that clip_ and clipSet_ agree with SDL while items are drawn.
void Renderer::Draw(const std::vector<DrawItem>& items, int /*screenWidth*/, int screenHeight) {
    screenHeight_ = screenHeight;
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipSet_ = false;
    drewStandIn_ = false;
    for (const DrawItem& item : items) {
        // An empty clip hides the whole item, so it is skipped before any texture is uploaded or
        // text picture made for it.
        if (item.clip && (item.clip->width <= 0.0f || item.clip->height <= 0.0f)) continue;
        SetClip(item.clip);
        switch (item.kind) {
            case DrawItem::Kind::ClearCamera: {
                auto* cam = static_cast<Camera*>(item.component);
                SDL_Color c = ToSdl(cam->backgroundColor);
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
                Rect r = cam->pixelRect();
                // The edges are rounded and the size is their difference, so neighbouring cameras
                // meet without gap or overlap: one from x 0 to 100.4 fills columns 0 to 99, and
                // one starting at 100.4 begins at column 100.
                SDL_Rect rect{Snap(r.x), Snap(screenHeight_ - r.yMax()), Snap(r.xMax()) - Snap(r.x),
                              Snap(screenHeight_ - r.y) - Snap(screenHeight_ - r.yMax())};
                SDL_RenderFillRect(renderer_, &rect);
                break;
            }
            case DrawItem::Kind::Image: DrawImage(item); break;
            case DrawItem::Kind::Text: DrawText(item); break;
            case DrawItem::Kind::Sprite: DrawSprite(item); break;
            case DrawItem::Kind::Line: DrawLine(item); break;
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipSet_ = false;
    // Comes after the last item, since the draw methods hold pointers to cache entries while they
    // work.
    Sweep();
}

// Paints black over what lies outside the safe rectangle, so it belongs after the frame's items.
// Example: on a 400 x 800 screen, a safe area from y 40 to 740 over the full width gives top 60
// and bottom 760: a band of 60 rows above, one of 40 below, and no side bands.
void Renderer::DrawUnsafeArea(const Rect& safe, int screenWidth, int screenHeight) {
    screenHeight_ = screenHeight;
    // The far edge is clamped to no less than the near one, so a safe area partly or wholly off
    // the screen cannot give a band a negative size.
    int x0 = std::clamp(Snap(safe.x), 0, screenWidth), x1 = std::clamp(Snap(safe.xMax()), x0, screenWidth);
    int top = std::clamp(Snap(screenHeight - safe.yMax()), 0, screenHeight);
    int bottom = std::clamp(Snap(screenHeight - safe.y), top, screenHeight);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    const SDL_Rect bands[] = {{0, 0, screenWidth, top},
                              {0, bottom, screenWidth, screenHeight - bottom},
                              {0, top, x0, bottom - top},
                              {x1, top, screenWidth - x1, bottom - top}};
    for (const SDL_Rect& band : bands) {
        if (band.w > 0 && band.h > 0) SDL_RenderFillRect(renderer_, &band);
    }
}

// Keeps SDL's clip in step with clip_ and clipSet_, and skips the call when nothing changes. Code
// that sets SDL's clip directly during a Draw must restore it or update these fields, or a later
// item would be drawn with the wrong clip.
void Renderer::SetClip(const std::optional<Rect>& clip) {
    if (!clip) {
        if (clipSet_) SDL_RenderSetClipRect(renderer_, nullptr);
        clipSet_ = false;
        return;
    }
    int x0 = Snap(clip->x), x1 = Snap(clip->xMax());
    int y0 = Snap(screenHeight_ - clip->yMax()), y1 = Snap(screenHeight_ - clip->y);
    SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (clipSet_ && r.x == clip_.x && r.y == clip_.y && r.w == clip_.w && r.h == clip_.h) return;
    SDL_RenderSetClipRect(renderer_, &r);
    clip_ = r;
    clipSet_ = true;
}

// Gives the SDL texture for a picture, creating it on first use and refilling it when the
// picture's upload version has changed. Null means there is nothing to draw: no picture, an empty
// one, or a texture that could not be created. After such a failure the next call tries again.
Renderer::TextureEntry* Renderer::Upload(const std::shared_ptr<Texture2D>& texture) {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return nullptr;
    TextureEntry& entry = textures_[texture.get()];
    // An entry whose texture died and whose address was reused starts over.
    if (entry.texture != nullptr && entry.owner.lock() != texture) {
        SDL_DestroyTexture(entry.texture);
        entry = TextureEntry{};
    }
    if (entry.texture == nullptr) {
        entry.owner = texture;
        entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                          texture->width(), texture->height());
        if (entry.texture == nullptr) return nullptr;
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        // The new SDL texture has no pixels yet, so the version is set to a mark that makes the
        // comparison below start an upload.
        entry.version = kNeverUploaded;
    }
    // Set on each call, because the filter mode can change without the pixels being uploaded
    // again.
    SDL_SetTextureScaleMode(entry.texture,
                            texture->filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    if (entry.version != texture->uploadVersion()) {
        // Texture rows go up from the bottom; the renderer's go down from the top.
        // A tall picture (the opening clip's strip) goes up in bands, so the
        // staging buffer stays small.
        int w = texture->width(), h = texture->height();
        // One pass converts the pixels and finds whether all are opaque.
        const auto& src = texture->pixels32();
        // Combining by AND keeps 255 only if every alpha is 255; a single 254 leaves 254 and the
        // picture counts as see-through.
        std::uint8_t alphas = 255;
        // A picture wider than the pixel limit divides to 0 and is raised to one row per band; a
        // small one is capped at its own height and goes up in one piece.
        const int band = std::clamp(kUploadBandPixels / w, 1, h);
        uploadBuffer_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(band));
        for (int top = 0; top < h; top += band) {
            const int rows = std::min(band, h - top);
            for (int y = 0; y < rows; ++y) {
                // Example with h = 4: top = 0, y = 0 reads source row 3, the picture's top row,
                // and top = 2, y = 1 reads row 0, its bottom row.
                const Color32* row = &src[static_cast<std::size_t>(h - 1 - top - y) * static_cast<std::size_t>(w)];
                std::uint32_t* out = &uploadBuffer_[static_cast<std::size_t>(y) * static_cast<std::size_t>(w)];
                for (int x = 0; x < w; ++x) {
                    const Color32& p = row[x];
                    alphas &= p.a;
                    // Packed as a number with alpha in the highest byte, as ARGB8888 wants: alpha
                    // 255 with red 1, green 2, blue 3 gives 0xFF010203.
                    out[x] = (std::uint32_t{p.a} << 24) | (std::uint32_t{p.r} << 16) | (std::uint32_t{p.g} << 8) | p.b;
                }
            }
            const SDL_Rect area{0, top, w, rows};
            SDL_UpdateTexture(entry.texture, &area, uploadBuffer_.data(), w * 4);
        }
        entry.opaque = alphas == 255;
        // The resized copies were made from the old pixels and would go on showing them.
        DropScaledCopies(entry.texture);
        entry.version = texture->uploadVersion();
        ++textureUploads_;
        // Has to wait until the last band is sent, because src refers to the texture's own pixels.
        if (releaseUploaded_) texture->ReleasePixels();
    }
    return &entry;
}

void Renderer::Sweep() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.owner.expired()) {
            // The copies are keyed by the SDL texture's address, so they go together with it;
            // otherwise a later texture at the same address could find them.
            DropScaledCopies(it->second.texture);
            if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (it->second.life.expired()) {
            if (it->second.texture != nullptr) SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

// Tries to draw the corners as one upright rectangle. False means the shape does not qualify and
// nothing was drawn, so the caller falls back to DrawPolygon; true means it is dealt with, even if
// it was too thin to show. The corners may start anywhere and run either way round.
bool Renderer::DrawAxisAligned(const std::vector<Corner>& corners, SDL_Texture* texture, bool opaque) {
    if (corners.size() != 4) return false;
    float left = corners[0].position.x, right = left, top = corners[0].position.y, bottom = top;
    for (const Corner& c : corners) {
        // A fill or copy takes a single colour, so a gradient has to go through the polygon path.
        if (!SameColor(c.color, corners[0].color)) return false;
        left = std::min(left, c.position.x);
        right = std::max(right, c.position.x);
        top = std::min(top, c.position.y);
        bottom = std::max(bottom, c.position.y);
    }
    // Each corner on a different corner of the box, and the texture laid the same way round.
    const Corner* topLeft = nullptr;
    const Corner* bottomRight = nullptr;
    int seen = 0;
    for (const Corner& c : corners) {
        bool l = Near(c.position.x, left), r = Near(c.position.x, right);
        bool t = Near(c.position.y, top), b = Near(c.position.y, bottom);
        // Equal flags mean the corner touches neither side, as in a turned shape, or both, as in a
        // box with almost no width or height.
        if ((l == r) || (t == b)) return false;
        // Top-left sets 1, top-right 2, bottom-left 4 and bottom-right 8; if two corners share a
        // place, a bit is missing and the sum is not 15.
        seen |= (l ? 1 : 2) << (t ? 0 : 2);
        if (l && t) topLeft = &c;
        if (r && b) bottomRight = &c;
    }
    if (seen != (1 | 2 | 4 | 8) || topLeft == nullptr || bottomRight == nullptr) return false;
    // Rejects a texture that is turned within an upright box, say by a quarter, which a plain copy
    // cannot show.
    for (const Corner& c : corners) {
        float u = Near(c.position.x, left) ? topLeft->uv.x : bottomRight->uv.x;
        float v = Near(c.position.y, top) ? topLeft->uv.y : bottomRight->uv.y;
        if (!Near(c.uv.x, u) || !Near(c.uv.y, v)) return false;
    }
    // A mirrored texture would need a source rectangle of negative size, so it is left to the
    // polygon path.
    if (texture != nullptr && (topLeft->uv.x > bottomRight->uv.x || topLeft->uv.y > bottomRight->uv.y)) return false;

    SDL_Rect dst{};
    SnapSpan(left, right, dst.x, dst.w);
    SnapSpan(top, bottom, dst.y, dst.h);
    if (dst.w <= 0 || dst.h <= 0) return true;
    SDL_Color color = corners[0].color;
    if (texture == nullptr) {
        SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(renderer_, &dst);
        return true;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    // Texture coordinates become whole texels: u from 0.25 to 0.5 on a texture 64 wide gives sx0 =
    // 16 and a width of 16.
    int sx0 = Snap(topLeft->uv.x * static_cast<float>(tw)), sx1 = Snap(bottomRight->uv.x * static_cast<float>(tw));
    int sy0 = Snap(topLeft->uv.y * static_cast<float>(th)), sy1 = Snap(bottomRight->uv.y * static_cast<float>(th));
    SDL_Rect src{sx0, sy0, std::max(1, sx1 - sx0), std::max(1, sy1 - sy0)};
    // Opaque pictures skip blending: the same pixels, and the fast copy of the software renderer.
    bool blend = !(opaque && color.a == 255);
    // Copies of equal size and opaque ones go straight from the original. A blended, resized one
    // is scaled once into a cached copy, which then already has the target size, so the source
    // becomes the whole copy. If no copy can be made, the original is drawn scaled.
    if (blend && software_ && (src.w != dst.w || src.h != dst.h)) {
        if (SDL_Texture* copy = ScaledCopy(texture, src, dst.w, dst.h)) {
            texture = copy;
            src = {0, 0, dst.w, dst.h};
        }
    }
    // Tint, alpha and blend mode stay on an SDL texture between draws, so they are set anew on
    // whichever texture is about to be drawn.
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_SetTextureBlendMode(texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, texture, &src, &dst);
    return true;
}

// Returns the part src of the texture resized to width x height, from the cache if that part and
// size were made before. The cache keeps ownership, and the pointer may die at a later call that
// empties it, so use it at once.
SDL_Texture* Renderer::ScaledCopy(SDL_Texture* texture, const SDL_Rect& src, int width, int height) {
    auto& copies = scaled_[texture];
    std::array<int, 6> key{src.x, src.y, src.w, src.h, width, height};
    if (auto it = copies.find(key); it != copies.end()) return it->second;
    // A zoom makes a new size every frame: keep only a few per picture.
    if (copies.size() >= 8) {
        for (auto& [k, copy] : copies) SDL_DestroyTexture(copy);
        copies.clear();
    }
    SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (copy == nullptr) return nullptr;
    // Changing the render target can also change the viewport and the clip, so the target and
    // viewport are remembered here and restored with the clip after the copy.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer_, &viewport);
    SDL_SetRenderTarget(renderer_, copy);
    // The copy must hold the plain pixels with their alpha: the tint is applied when the copy is
    // drawn and would otherwise count twice, and blending would mix in the new target's undefined
    // contents.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, texture, &src, nullptr);
    SDL_SetRenderTarget(renderer_, previous);
    SDL_RenderSetViewport(renderer_, &viewport);
    if (clipSet_) {
        SDL_RenderSetClipRect(renderer_, &clip_);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    copies[key] = copy;
    return copy;
}

void Renderer::DropScaledCopies(SDL_Texture* texture) {
    auto it = scaled_.find(texture);
    if (it == scaled_.end()) return;
    for (auto& [key, copy] : it->second) SDL_DestroyTexture(copy);
    scaled_.erase(it);
}

// Splits the shape into a fan around corner 0: five corners give the triangles 0-1-2, 0-2-3 and
// 0-3-4. The corners must therefore follow the outline, and the whole shape must be visible from
// the first one, as in a convex polygon.
void Renderer::DrawPolygon(const std::vector<Corner>& corners, SDL_Texture* texture) {
    if (corners.size() < 3) return;
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(corners.size());
    for (const Corner& c : corners) vertices.push_back({c.position, c.color, c.uv});
    std::vector<int> indices;
    for (int i = 1; i + 1 < static_cast<int>(corners.size()); ++i) {
        indices.insert(indices.end(), {0, i, i + 1});
    }
    if (texture != nullptr) {
        // The vertices carry the colour, so a tint left on the texture by an earlier
        // DrawAxisAligned has to be cleared.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

// Maps the image's fill polygon from the unit square onto the screen quad and the sprite's part of
// the texture. Without a sprite, the shape is filled with the plain colour.
void Renderer::DrawImage(const DrawItem& item) {
    auto* image = static_cast<Image*>(item.component);
    if (image->rectTransform() == nullptr || item.canvas == nullptr) return;
    Color color = image->drawColor();
    if (color.a <= 0.0f) return;
    const std::shared_ptr<Sprite>& sprite = image->activeSprite();
    SDL_Texture* texture = nullptr;
    bool opaque = false;
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;  // v0 is the sprite's top row
    if (sprite && sprite->texture) {
        TextureEntry* entry = Upload(sprite->texture);
        if (entry == nullptr || entry->texture == nullptr) return;
        texture = entry->texture;
        opaque = entry->opaque;
        auto tw = static_cast<float>(sprite->texture->width());
        auto th = static_cast<float>(sprite->texture->height());
        u0 = sprite->rect.x / tw;
        u1 = sprite->rect.xMax() / tw;
        // Sprite rectangles count rows from the bottom, the uploaded texture from the top: in a
        // texture 100 high, rows 20 to 60 give v0 = 0.4 and v1 = 0.8.
        v0 = (th - sprite->rect.yMax()) / th;
        v1 = (th - sprite->rect.y) / th;
    }
    std::vector<Vector2> shape = DrawList::FillPolygon(*image);
    if (shape.empty()) return;
    std::array<Vector2, 4> quad = DrawList::ScreenQuad(item);
    SDL_Color c = ToSdl(color);
    std::vector<Corner> corners;
    corners.reserve(shape.size());
    for (Vector2 n : shape) {
        corners.push_back({ToTarget(Through(quad, n)), {u0 + n.x * (u1 - u0), v1 - n.y * (v1 - v0)}, c});
    }
    if (!DrawAxisAligned(corners, texture, opaque)) DrawPolygon(corners, texture);
}

void Renderer::DrawSprite(const DrawItem& item) {
    auto* renderer = static_cast<SpriteRenderer*>(item.component);
    const std::shared_ptr<Sprite>& sprite = renderer->sprite;
    if (item.camera == nullptr || !sprite || !sprite->texture || renderer->color.a <= 0.0f) return;
    TextureEntry* entry = Upload(sprite->texture);
    if (entry == nullptr || entry->texture == nullptr) return;
    auto tw = static_cast<float>(sprite->texture->width());
    auto th = static_cast<float>(sprite->texture->height());
    float u0 = sprite->rect.x / tw, u1 = sprite->rect.xMax() / tw;
    float v0 = (th - sprite->rect.yMax()) / th, v1 = (th - sprite->rect.y) / th;
    std::array<Vector2, 4> quad = DrawList::ScreenQuad(item);
    SDL_Color c = ToSdl(renderer->color);
    std::vector<Corner> corners;
    // Same order as the quad's corners, which follows the outline as DrawPolygon's fan needs.
    for (Vector2 n : {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}}) {
        corners.push_back({ToTarget(Through(quad, n)), {u0 + n.x * (u1 - u0), v1 - n.y * (v1 - v0)}, c});
    }
    if (!DrawAxisAligned(corners, entry->texture, entry->opaque)) DrawPolygon(corners, entry->texture);
}

// Draws one four-cornered strip per segment. Width and colour depend on the distance covered along
// the whole line, not on the point's index, so unevenly spaced points still taper evenly.
void Renderer::DrawLine(const DrawItem& item) {
    auto* line = static_cast<LineRenderer*>(item.component);
    DrawList::ScreenLine screen = DrawList::ScreenLinePoints(item);
    const std::vector<Vector2>& points = screen.points;
    int n = static_cast<int>(points.size());
    if (n < 2) return;
    std::vector<float> along{0.0f};
    for (int i = 1; i < n; ++i) {
        along.push_back(along.back() + Vector2::Distance(points[static_cast<std::size_t>(i) - 1], points[static_cast<std::size_t>(i)]));
    }
    float total = along.back();
    // All points coincide; going on would divide by zero.
    if (total <= 0.0f) return;
    for (int i = 0; i + 1 < n; ++i) {
        Vector2 a = points[static_cast<std::size_t>(i)], b = points[static_cast<std::size_t>(i) + 1];
        Vector2 dir = (b - a).normalized();
        // Two equal neighbouring points have no direction, hence no sideways offset to build a
        // strip from.
        if (dir == Vector2{}) continue;
        Vector2 normal{-dir.y, dir.x};
        float t0 = along[static_cast<std::size_t>(i)] / total, t1 = along[static_cast<std::size_t>(i) + 1] / total;
        // Halved because the strip extends to both sides of the line. Example: 30 along a line of
        // 100, with widths from 10 to 20, gives t = 0.3, width 13 and an offset of 6.5.
        float w0 = Mathf::LerpUnclamped(screen.startWidth, screen.endWidth, t0) * 0.5f;
        float w1 = Mathf::LerpUnclamped(screen.startWidth, screen.endWidth, t1) * 0.5f;
        SDL_Color c0 = ToSdl(line->colorGradient.Evaluate(t0));
        SDL_Color c1 = ToSdl(line->colorGradient.Evaluate(t1));
        std::vector<Corner> corners{{ToTarget(a + normal * w0), {0, 0}, c0},
                                    {ToTarget(b + normal * w1), {0, 0}, c1},
                                    {ToTarget(b - normal * w1), {0, 0}, c1},
                                    {ToTarget(a - normal * w0), {0, 0}, c0}};
        if (!DrawAxisAligned(corners, nullptr)) DrawPolygon(corners, nullptr);
    }
}

// Finds or makes the picture of a text. The scale returned is 1 for an exact picture, otherwise
// the factor by which to stretch the old one. The entry's texture may be null when rendering
// failed; that result is kept too, so the same layout is not tried again on each draw.
Renderer::TextEntry* Renderer::TextPicture(const Text& text, const TextLayout& layout, float* scale) {
    *scale = 1.0f;
    TextEntry& entry = texts_[&text];
    std::shared_ptr<const int> life = text.LifeToken().lock();
    // Entries are keyed by the text's address, so the life token tells whether this is still the
    // same text or a new one at a reused address.
    bool same = entry.life.lock() == life;
    TextLayout asked = layout;
    // After the swap, asked holds the layout of the previous call and the entry remembers the
    // current one.
    std::swap(asked, entry.asked);
    if (same && entry.layout == layout) return &entry;
    // Only the size changed, and it is still changing (a pop-up growing): the
    // last picture is drawn scaled; it is made again once the size holds.
    TextLayout resized = layout;
    // With size and wrap width evened out, the comparison below tests whether everything else is
    // unchanged.
    resized.pixelSize = entry.layout.pixelSize;
    resized.wrapWidth = entry.layout.wrapWidth;
    // Example: a picture made at size 20 is asked for at 22, 24 and 24 again. The first two differ
    // from the request before them and reuse it at scales 1.1 and 1.2; the third repeats the last
    // request, so a new picture is made at 24.
    if (!exactTexts_ && same && entry.texture != nullptr && resized == entry.layout && !(asked == layout) &&
        entry.layout.pixelSize > 0) {
        *scale = static_cast<float>(layout.pixelSize) / static_cast<float>(entry.layout.pixelSize);
        drewStandIn_ = true;
        return &entry;
    }
    if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
    // The reset below would also wipe the request just remembered, so it is carried across.
    TextLayout keepAsked = entry.asked;
    entry = TextEntry{};
    entry.life = life;
    entry.layout = layout;
    entry.asked = keepAsked;
    if (SDL_Surface* surface = text_.Render(layout)) {
        entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        entry.width = surface->w;
        entry.height = surface->h;
        SDL_FreeSurface(surface);
        if (entry.texture != nullptr) {
            SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
        }
    }
    return &entry;
}

void Renderer::DrawText(const DrawItem& item) {
    auto* text = static_cast<Text*>(item.component);
    RectTransform* rt = text->rectTransform();
    Color color = text->drawColor();
    if (rt == nullptr || item.canvas == nullptr || color.a <= 0.0f || text->text().empty()) return;
    // Screen pixels per canvas unit where the text stands, so glyphs are made at the size they show.
    std::array<Vector2, 4> quad = DrawList::ScreenQuad(item);
    Rect r = rt->rect();
    // The height decides (a card turning about its vertical axis narrows, its glyphs keep their size).
    float scale = r.height > 0.0f ? Vector2::Distance(quad[0], quad[1]) / r.height
                  : r.width > 0.0f ? Vector2::Distance(quad[0], quad[3]) / r.width
                                   : 0.0f;
    if (scale <= 0.0f) return;
    // The alignment counts through a 3 x 3 grid row by row: 7 gives column 7 % 3 = 1, the centre,
    // and row 7 / 3 = 2, the bottom.
    int anchor = static_cast<int>(text->alignment());
    TextLayout layout;
    layout.text = text->text();
    // A font size of 24 at 1.5 screen pixels per unit asks for glyphs of 36; tiny texts are held
    // at 1.
    layout.pixelSize = std::max(1, Snap(static_cast<float>(text->fontSize()) * scale));
    layout.face = text->face();
    layout.bold = text->bold();
    // 0 stands for no wrapping, so a wrapped text in a very narrow box gets at least 1.
    layout.wrapWidth = text->wrap() ? std::max(1, Snap(r.width * scale)) : 0;
    layout.align = anchor % 3;
    layout.lineSpacing = text->lineSpacing();
    float pictureScale = 1.0f;
    TextEntry* entry = TextPicture(*text, layout, &pictureScale);
    if (entry->texture == nullptr) return;
    auto width = static_cast<float>(entry->width) * pictureScale;
    auto height = static_cast<float>(entry->height) * pictureScale;

    // The text is placed upright in the box around the quad's four corners, even when the quad
    // itself is turned.
    Vector2 lo = quad[0], hi = quad[0];
    for (Vector2 p : quad) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    Rect box = Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
    float x = layout.align == 0 ? box.x : layout.align == 2 ? box.xMax() - width : box.center().x - width * 0.5f;
    int row = anchor / 3;  // 0 upper, 1 middle, 2 lower
    // Measured with y going up, so this is the text's upper edge; a text taller than its box
    // spills over away from the anchored side, or both ways when centred.
    float top = row == 0 ? box.yMax() : row == 2 ? box.y + height : box.center().y + height * 0.5f;
    SDL_Rect dst{Snap(x), Snap(static_cast<float>(screenHeight_) - top), Snap(width), Snap(height)};
    if (dst.w <= 0 || dst.h <= 0) return;
    SDL_Color c = ToSdl(color);
    // Colour is applied here and is not part of the layout, so a fading or recoloured text keeps
    // its cached picture.
    SDL_SetTextureColorMod(entry->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(entry->texture, c.a);
    SDL_RenderCopy(renderer_, entry->texture, nullptr, &dst);
}

}  // namespace engine
