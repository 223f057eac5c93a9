/*
 * Resizes a picture to its active sprite, and leaves it alone without a sprite or RectTransform.
 */
#include "engine/Image.h"

#include "engine/GameObject.h"

namespace engine {

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    const auto& s = activeSprite();
    if (rt == nullptr || !s) return;
    rt->SetSizeDelta(s->rect.size());
}

}  // namespace engine
