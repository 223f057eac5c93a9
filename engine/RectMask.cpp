/*
 * Takes the clip area from the object's own RectTransform at the call; without one the area is an
 * empty rectangle.
 */
#include "engine/RectMask.h"

#include "engine/GameObject.h"

namespace engine {

Rect RectMask::ScreenClipRect() const {
    RectTransform* rt = gameObject()->rectTransform();
    return rt != nullptr ? rt->ScreenRect() : Rect{};
}

}  // namespace engine
