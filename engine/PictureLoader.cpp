/*
 * Keeps one loader and one prober for the whole program, installed together by Set, and routes
 * Load and Probe through them.
 */
#include "engine/PictureLoader.h"

namespace engine {

PictureLoader::Loader& PictureLoader::Current() {
    static Loader loader;
    return loader;
}

PictureLoader::Prober& PictureLoader::CurrentProber() {
    static Prober prober;
    return prober;
}

void PictureLoader::Set(Loader loader, Prober prober) {
    Current() = std::move(loader);
    CurrentProber() = std::move(prober);
}

bool PictureLoader::Probe(std::string_view path) {
    const Prober& prober = CurrentProber();
    // With neither function set this gives false, because Load then gives null.
    return prober ? prober(path) : Load(path) != nullptr;
}

std::shared_ptr<Texture2D> PictureLoader::Load(std::string_view path) {
    const Loader& loader = Current();
    return loader ? loader(path) : nullptr;
}

}  // namespace engine
