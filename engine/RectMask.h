#pragma once
// Clips the UI elements below it to its rectangle (scroll views).

#include "engine/Component.h"
#include "engine/Rect.h"

namespace engine {

class RectMask : public Component {
public:
    RectMask() : Component(Role::RectMask) {}
    // The clipping rectangle on screen, in pixels.
    [[nodiscard]] Rect ScreenClipRect() const;
};

}  // namespace engine
