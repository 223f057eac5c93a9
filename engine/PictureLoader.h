#pragma once
// Turns a picture resource ("Textures/nonolo") into a texture. Decoding
// pictures needs the backend's image library, which game code does not
// include, so the backend sets the loader once at start-up; until then (and in
// rules tests, which make their pictures in memory) every load gives null.

#include <functional>
#include <memory>
#include <string_view>

#include "engine/Texture2D.h"

namespace engine {

class PictureLoader {
public:
    using Loader = std::function<std::shared_ptr<Texture2D>(std::string_view path)>;
    // Whether a picture is there and claims a size that can be read, without
    // decoding it (a file's header).
    using Prober = std::function<bool(std::string_view path)>;

    // Without a prober, probing loads the picture.
    static void Set(Loader loader, Prober prober = nullptr);
    // The picture, or null when it is missing or no loader is set.
    [[nodiscard]] static std::shared_ptr<Texture2D> Load(std::string_view path);
    // Whether Load would find the picture, cheaply where the backend can tell.
    [[nodiscard]] static bool Probe(std::string_view path);

private:
    static Loader& Current();
    static Prober& CurrentProber();
};

}  // namespace engine
