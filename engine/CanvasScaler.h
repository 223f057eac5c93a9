#pragma once
// Scales a canvas for the screen: the canvas is laid out at referenceResolution
// and scaled by the screen's width (match 0), height (match 1) or a blend,
// averaged in log space.

#include "engine/Component.h"
#include "engine/Vector2.h"

namespace engine {

class CanvasScaler : public Component {
public:
    CanvasScaler() : Component(Role::CanvasScaler) {}
    Vector2 referenceResolution{576.0f, 1024.0f};
    float matchWidthOrHeight = 0.0f;

    // Screen pixels per canvas unit for a screen (or viewport) of this size
    // (worked out again only when the size or the settings change).
    [[nodiscard]] float ScaleFactor(Vector2 screenSize) const;

private:
    struct Asked {
        Vector2 reference;
        float match = -1.0f;
        Vector2 screen;
        bool operator==(const Asked&) const = default;
    };
    mutable Asked asked_;
    mutable float factor_ = 1.0f;
};

}  // namespace engine
