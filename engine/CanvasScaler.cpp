/*
 * Turns a screen size into pixels per canvas unit, or 1 if a size is not positive.
 */
#include "engine/CanvasScaler.h"

#include <cmath>

#include "engine/Mathf.h"

namespace engine {

float CanvasScaler::ScaleFactor(Vector2 screenSize) const {
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenSize.x <= 0.0f ||
        screenSize.y <= 0.0f) {
        return 1.0f;
    }
    float logWidth = std::log2(screenSize.x / referenceResolution.x);
    float logHeight = std::log2(screenSize.y / referenceResolution.y);
    float t = Mathf::Clamp01(matchWidthOrHeight);
    // Ratios 2 and 0.5 at match 0.5 blend the logs 1 and -1 to 0, giving scale 1.
    return std::exp2(logWidth + (logHeight - logWidth) * t);
}

}  // namespace engine
