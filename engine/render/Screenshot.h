#pragma once
// Screenshots of the game's current picture, headless or from the window.

#include <SDL.h>

#include <filesystem>
#include <string>

namespace engine {

class Engine;

// Draws the engine's current picture (the state after the last finished frame)
// off screen at width x height, the engine's screen size, and writes it as a
// PNG. False, with an error line in the log, when it cannot be written.
bool SaveScreenshot(Engine& engine, const std::string& path, int width, int height);

// Writes what the renderer's viewport shows now (the window's own pixels, read
// back before they are presented) as a PNG. False, logged, on failure.
bool SaveRendererPicture(SDL_Renderer* renderer, const std::filesystem::path& path);

}  // namespace engine
