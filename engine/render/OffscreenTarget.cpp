/*
 * Draws the game's frame into a memory surface through SDL's software renderer, for reading single
 * pixels or saving a PNG. The constructor builds surface, renderer and drawer in that order, each
 * on the one before; when a step fails it logs and stops, and the other methods check ok() before
 * touching them.
 */
#include "engine/render/OffscreenTarget.h"

#include <SDL_image.h>

#include <cstring>

#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

OffscreenTarget::OffscreenTarget(int width, int height) : width_(width), height_(height) {
    if (width <= 0 || height <= 0) {
        Log::Error("Screenshot: no picture of " + std::to_string(width) + "x" + std::to_string(height));
        return;
    }
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_ != nullptr) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    // Covers a failed surface too, since no renderer is made without one.
    if (renderer_ == nullptr) {
        Log::Error(std::string("Screenshot: no software renderer: ") + SDL_GetError());
        return;
    }
    drawer_ = std::make_unique<Renderer>(renderer_);
}

OffscreenTarget::~OffscreenTarget() {
    drawer_.reset();  // its textures belong to the renderer
    // The renderer draws into the surface, so it goes first.
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

void OffscreenTarget::DrawFrame() {
    if (!ok()) return;
    drawer_->DrawFrame();
    // Drawn second, to lie over the frame.
    drawer_->DrawUnsafeArea(Device::Main().safeArea(), width_, height_);
    SDL_RenderFlush(renderer_);
}

Color32 OffscreenTarget::Pixel(int x, int y) {
    if (!ok() || x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    // SDL may batch draw calls; the surface holds them only after a flush.
    SDL_RenderFlush(renderer_);
    // y counts from the bottom, surface rows from the top: at height 1920, y = 0 is row 1919.
    int row = height_ - 1 - y;
    std::uint32_t value = 0;
    const auto* base = static_cast<const std::uint8_t*>(surface_->pixels);
    // Rows are pitch bytes apart, which may exceed width * 4.
    std::memcpy(&value, base + static_cast<std::ptrdiff_t>(row) * surface_->pitch + x * 4, 4);
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(value, surface_->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

bool OffscreenTarget::SavePng(const std::filesystem::path& path) {
    if (!ok()) return false;
    SDL_RenderFlush(renderer_);
    // The screen is opaque: written without alpha, like the window's read-back, so
    // the two give the same file for the same pixels.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGB24, 0);
    bool ok = rgb != nullptr && IMG_SavePNG(rgb, path.string().c_str()) == 0;
    // IMG_GetError is SDL's own error text, so it also explains a failed conversion.
    if (!ok) Log::Error("Screenshot: cannot write " + path.string() + ": " + IMG_GetError());
    if (rgb != nullptr) SDL_FreeSurface(rgb);
    return ok;
}

}  // namespace engine
