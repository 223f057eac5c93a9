#include "engine/PictureLoader.h"

namespace engine {

PictureLoader::Loader& PictureLoader::Current() {
    static Loader loader;
    return loader;
}

void PictureLoader::Set(Loader loader) { Current() = std::move(loader); }

std::shared_ptr<Texture2D> PictureLoader::Load(std::string_view path) {
    const Loader& loader = Current();
    return loader ? loader(path) : nullptr;
}

}  // namespace engine
