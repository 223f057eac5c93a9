/*
 * Letterboxes a design shape into a screen and maps window points into the fitted area by
 * proportion.
 */
#include "engine/ScreenFit.h"

#include <algorithm>

namespace engine {

Rect ScreenFit::Fit(float screenWidth, float screenHeight, float designWidth, float designHeight) {
    if (screenWidth <= 0.0f || screenHeight <= 0.0f || designWidth <= 0.0f || designHeight <= 0.0f) {
        return {};
    }
    // The smaller ratio keeps both axes inside: a 1024 x 1024 screen with the default design gives
    // scale 1 and a left bar of (1024 - 576) / 2 = 224.
    float scale = std::min(screenWidth / designWidth, screenHeight / designHeight);
    float w = designWidth * scale;
    float h = designHeight * scale;
    return {(screenWidth - w) * 0.5f, (screenHeight - h) * 0.5f, w, h};
}

Vector2 ScreenFit::WindowToFitted(Vector2 windowPoint, const Rect& fitted, float targetWidth, float targetHeight) {
    if (fitted.width <= 0.0f || fitted.height <= 0.0f) return {};
    // Nothing is clamped, so a point on a bar maps outside the target's range.
    return {(windowPoint.x - fitted.x) * targetWidth / fitted.width,
            (windowPoint.y - fitted.y) * targetHeight / fitted.height};
}

}  // namespace engine
