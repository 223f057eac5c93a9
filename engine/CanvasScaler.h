#pragma once
// Scales a canvas for the screen: the canvas is laid out at referenceResolution
// and scaled by the screen's width (match 0), height (match 1) or a blend,
// averaged in log space.

#include "engine/Component.h"
#include "engine/Vector2.h"

namespace engine {

class CanvasScaler : public Component {
public:
    Vector2 referenceResolution{576.0f, 1024.0f};
    float matchWidthOrHeight = 0.0f;

    // Screen pixels per canvas unit for a screen (or viewport) of this size.
    [[nodiscard]] float ScaleFactor(Vector2 screenSize) const;
};

}  // namespace engine
