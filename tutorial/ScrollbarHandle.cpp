/*
 * Sizes and places the handle in LateUpdate from the bar's current size and value.
 */
#include "tutorial/ScrollbarHandle.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace game {

void ScrollbarHandle::LateUpdate() {
    if (scrollbar == nullptr || handle == nullptr) return;
    const engine::RectTransform* track = scrollbar->gameObject()->rectTransform();
    const float height = track->rect().height;
    const float size = std::clamp(scrollbar->size, 0.05f, 1.0f);
    const float handleHeight = height * size;
    handle->SetSizeDelta({handle->sizeDelta().x, handleHeight});
    // Value 1 is the top. On a track of 900 with size 0.2 the handle is 180 high, and value 0.5
    // puts it at -360.
    handle->SetAnchoredPosition({0.0f, -(1.0f - scrollbar->value()) * (height - handleHeight)});
}

}  // namespace game
