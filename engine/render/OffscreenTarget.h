#pragma once
// A picture in memory that the renderer draws into through SDL's software
// renderer: screenshots, pixel tests and benchmarks. Needs no display and no
// SDL_Init. Pixels are addressed like the game's screen: origin bottom-left.

#include <SDL.h>

#include <filesystem>
#include <memory>

#include "engine/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

class OffscreenTarget {
public:
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    // False when the surface or the software renderer could not be made (logged).
    [[nodiscard]] bool ok() const { return renderer_ != nullptr; }
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }

    // Draws the current engine's picture (black where no camera draws), with the bands
    // outside the device's safe area.
    void DrawFrame();
    // The pixel at (x, y), origin bottom-left; clear outside the picture.
    [[nodiscard]] Color32 Pixel(int x, int y);
    // Writes the picture as a PNG; false (logged) when it cannot be written.
    bool SavePng(const std::filesystem::path& path);

    [[nodiscard]] Renderer& renderer() { return *drawer_; }
    [[nodiscard]] SDL_Surface* surface() { return surface_; }
    [[nodiscard]] SDL_Renderer* sdlRenderer() { return renderer_; }

private:
    int width_;
    int height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Renderer> drawer_;
};

}  // namespace engine
