/*
 * Writes pictures of the game as PNG files in two ways: by drawing the engine's picture afresh
 * into an offscreen target, or by reading back the pixels a live renderer already holds.
 */
#include "engine/render/Screenshot.h"

#include <SDL_image.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/OffscreenTarget.h"

namespace engine {

bool SaveScreenshot(Engine& engine, const std::string& path, int width, int height) {
    if (width != engine.screenWidth() || height != engine.screenHeight()) {
        Log::Warning("Screenshot: " + std::to_string(width) + "x" + std::to_string(height) +
                     " is not the screen's size; drawn at the screen's size");
        width = engine.screenWidth();
        height = engine.screenHeight();
    }
    OffscreenTarget target(width, height);
    if (!target.ok()) return false;
    target.DrawFrame();
    return target.SavePng(path);
}

bool SaveRendererPicture(SDL_Renderer* renderer, const std::filesystem::path& path) {
    SDL_Rect view{};
    SDL_RenderGetViewport(renderer, &view);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, view.w, view.h, 24, SDL_PIXELFORMAT_RGB24);
    // The null rectangle reads the renderer's current viewport, which is why the surface has that
    // size. The chain stops at the first failure, so nothing is read into a null surface and no
    // file is written from a failed read.
    bool ok = picture != nullptr &&
              SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch) == 0 &&
              IMG_SavePNG(picture, path.string().c_str()) == 0;
    if (!ok) Log::Error("Screenshot: cannot write " + path.string() + ": " + SDL_GetError());
    if (picture != nullptr) SDL_FreeSurface(picture);
    return ok;
}

}  // namespace engine
