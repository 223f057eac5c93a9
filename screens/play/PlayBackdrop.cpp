#include "screens/play/PlayBackdrop.h"

#include <cmath>

#include "engine/Canvas.h"
#include "engine/RectTransform.h"

namespace game {

void PlayBackdrop::Fit() {
    engine::RectTransform* rect = gameObject()->rectTransform();
    engine::Canvas* canvas = rect != nullptr ? rect->canvas() : nullptr;
    if (canvas == nullptr) return;
    const float width = canvas->size().x;
    if (width == fittedWidth_) return;
    fittedWidth_ = width;
    // Each side needs the part of the canvas that the middle picture leaves.
    const auto needed = static_cast<int>(std::ceil((width - kPictureWidth) * 0.5f / kPictureWidth - 1e-3f));
    for (const Tile& tile : tiles) tile.object->SetActive(tile.step <= needed);
}

}  // namespace game
