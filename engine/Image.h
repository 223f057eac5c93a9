#pragma once
// A UI picture: a sprite (or a flat colour when there is none) stretched over
// the element's rectangle, optionally only partly filled.

#include <memory>

#include "engine/Graphic.h"
#include "engine/Sprite.h"

namespace engine {

class Image : public Graphic {
public:
    Image() : Graphic(Role::Image) {}
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial360: 0 bottom, 1 right, 2 top, 3 left.
    std::shared_ptr<Sprite> sprite;
    // Drawn instead of sprite when set (a button's sprite swap).
    std::shared_ptr<Sprite> overrideSprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    bool preserveAspect = false;

    [[nodiscard]] const std::shared_ptr<Sprite>& activeSprite() const {
        return overrideSprite ? overrideSprite : sprite;
    }
    // Makes the rectangle the sprite's size in pixels (1 canvas unit per pixel).
    void SetNativeSize();
};

}  // namespace engine
