/*
 * Works out a canvas's scale factor from screen size and settings, remembering the last answer.
 */
#include "engine/CanvasScaler.h"

#include <cmath>

#include "engine/Mathf.h"

namespace engine {

float CanvasScaler::ScaleFactor(Vector2 screenSize) const {
    const Asked asked{referenceResolution, matchWidthOrHeight, screenSize};
    if (asked == asked_) return factor_;
    asked_ = asked;
    // A zero or negative size has no usable logarithm, so the scale falls back to 1.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenSize.x <= 0.0f ||
        screenSize.y <= 0.0f) {
        return factor_ = 1.0f;
    }
    float logWidth = std::log2(screenSize.x / referenceResolution.x);
    float logHeight = std::log2(screenSize.y / referenceResolution.y);
    float t = Mathf::Clamp01(matchWidthOrHeight);
    // Twice the reference width and half its height at match 0.5 blend logs 1 and -1 to 0, giving
    // factor 1.
    return factor_ = std::exp2(logWidth + (logHeight - logWidth) * t);
}

}  // namespace engine
