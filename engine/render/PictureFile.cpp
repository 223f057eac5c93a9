#include "engine/render/PictureFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

std::shared_ptr<Texture2D> PictureFile::Load(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (loaded == nullptr) {
        Log::Warning("Picture: cannot read " + file.string() + ": " + IMG_GetError());
        return nullptr;
    }
    // RGBA bytes in memory order, whatever the file held.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr || rgba->w <= 0 || rgba->h <= 0) {
        Log::Warning("Picture: cannot convert " + file.string() + ": " + SDL_GetError());
        if (rgba != nullptr) SDL_FreeSurface(rgba);
        return nullptr;
    }
    auto texture = Texture2D::Create(rgba->w, rgba->h);
    texture->name = file.stem().string();
    const auto* base = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        // The file's top row is the texture's last.
        const std::uint8_t* row = base + static_cast<std::ptrdiff_t>(rgba->h - 1 - y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const std::uint8_t* p = row + static_cast<std::ptrdiff_t>(x) * 4;
            texture->SetPixel32(x, y, {p[0], p[1], p[2], p[3]});
        }
    }
    SDL_FreeSurface(rgba);
    texture->Apply();
    return texture;
}

std::shared_ptr<Texture2D> PictureFile::LoadResource(std::string_view path) {
    std::optional<std::filesystem::path> file = Resources::Main().FindPicture(path);
    if (!file) return nullptr;
    auto texture = Load(*file);
    if (texture) texture->name = std::string(path);
    return texture;
}

}  // namespace engine
