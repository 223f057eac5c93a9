/*
 * Recomputes the scroll bar from the view and content heights in each LateUpdate, keeping no state
 * of its own between frames.
 */
#include "screens/story/ScrollHandle.h"

#include <algorithm>

#include "engine/Graphic.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Scrollbar.h"

namespace game {

void ScrollHandle::LateUpdate() {
    if (scrollRect == nullptr || scrollRect->content == nullptr || scrollbar == nullptr || scrollbar->handleRect == nullptr) {
        return;
    }
    const engine::RectTransform* view =
        scrollRect->viewport != nullptr ? scrollRect->viewport : scrollRect->gameObject()->rectTransform();
    const float contentHeight = scrollRect->content->rect().height;
    // A 128-unit view over 256 units of content gives 0.5; shorter content is clamped to 1, and
    // zero height also counts as fully in view.
    const float size = contentHeight > 0.0f && view != nullptr ? std::clamp(view->rect().height / contentHeight, 0.0f, 1.0f) : 1.0f;
    const float value = std::clamp(scrollRect->verticalNormalizedPosition(), 0.0f, 1.0f);
    const bool scrolls = size < 0.999f;
    if (track != nullptr) track->SetEnabled(scrolls);
    if (handle != nullptr) handle->SetEnabled(scrolls);
    scrollbar->interactable = scrolls;
    // Value 1 puts the handle at the top of the track, 0 at its bottom.
    const float bottom = (1.0f - size) * value;
    // With size 0.5, value 1 spans 0.5 to 1 of the track and value 0 spans 0 to 0.5.
    scrollbar->handleRect->SetAnchors({0.0f, bottom}, {1.0f, bottom + size});
    // Zero offsets make the handle fill exactly the span its anchors mark.
    scrollbar->handleRect->SetOffsetMin({0.0f, 0.0f});
    scrollbar->handleRect->SetOffsetMax({0.0f, 0.0f});
}

}  // namespace game
