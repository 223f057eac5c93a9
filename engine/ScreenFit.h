#pragma once
// Fits the design space (576 x 1024, 9:16) into any screen size: the largest
// rectangle of that shape, centred, with bars on the other axis.

#include "engine/Rect.h"

namespace engine {

struct ScreenFit {
    // The fitted rectangle in screen pixels (origin bottom-left).
    [[nodiscard]] static Rect Fit(float screenWidth, float screenHeight,
                                  float designWidth = 576.0f, float designHeight = 1024.0f);
    // Maps a point of the window into the fitted rectangle's own pixel space, where
    // the fitted rectangle's bottom-left is (0, 0), scaled to targetWidth x targetHeight.
    [[nodiscard]] static Vector2 WindowToFitted(Vector2 windowPoint, const Rect& fitted,
                                                float targetWidth, float targetHeight);
};

}  // namespace engine
