#include "screens/startup/OpeningClip.h"

#include <string>

#include "engine/PictureLoader.h"
#include "engine/Log.h"

namespace game {

std::vector<std::shared_ptr<engine::Sprite>> OpeningClip::Load() {
    std::vector<std::shared_ptr<engine::Sprite>> frames;
    std::shared_ptr<engine::Texture2D> strip = engine::PictureLoader::Load(PATH);
    if (!strip) return frames;
    if (strip->width() != FRAME_WIDTH || strip->height() < FRAME_HEIGHT || strip->height() % FRAME_HEIGHT != 0) {
        engine::Log::Error(std::string("OpeningClip: ") + PATH + " is " + std::to_string(strip->width()) + " x " +
                           std::to_string(strip->height()) + ", not frames of " + std::to_string(FRAME_WIDTH) +
                           " x " + std::to_string(FRAME_HEIGHT) + " one under the other");
        return frames;
    }
    // The clip is shown larger than its pixels: smooth, not blocky.
    strip->filterMode = engine::FilterMode::Bilinear;
    const int count = strip->height() / FRAME_HEIGHT;
    frames.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Texture rows count from the bottom: the first frame is the top block.
        const float bottom = static_cast<float>(strip->height() - (i + 1) * FRAME_HEIGHT);
        frames.push_back(engine::Sprite::Create(strip, engine::Rect(0.0f, bottom, FRAME_WIDTH, FRAME_HEIGHT)));
    }
    return frames;
}

}  // namespace game
