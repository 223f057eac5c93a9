/*
 * Looks up an element's rectangle and canvas through its object, and tests screen points against
 * that rectangle and the masks above it.
 */
#include "engine/Graphic.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectMask.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return gameObject()->rectTransform(); }

Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

bool Graphic::ContainsScreenPoint(Vector2 p) const {
    RectTransform* rt = rectTransform();
    if (rt == nullptr || !rt->ScreenRect().Contains(p)) return false;
    // Starts at the parent, so a mask on the element itself does not limit its hits.
    for (Transform* t = transform()->parent(); t != nullptr; t = t->parent()) {
        auto* mask = t->gameObject()->GetComponent<RectMask>();
        if (mask != nullptr && mask->isActiveAndEnabled() && !mask->ScreenClipRect().Contains(p)) return false;
    }
    return true;
}

}  // namespace engine
