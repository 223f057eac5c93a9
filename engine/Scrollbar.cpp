/*
 * Converts the pointer's screen height into a value from 0 to 1 and notifies listeners only when
 * that value changes.
 */
#include "engine/Scrollbar.h"

#include "engine/GameObject.h"
#include "engine/Mathf.h"

namespace engine {

void Scrollbar::SetValue(float v) {
    v = Mathf::Clamp01(v);
    if (v == value_) return;
    value_ = v;
    onValueChanged.Invoke(value_);
}

void Scrollbar::SetValueWithoutNotify(float v) { value_ = Mathf::Clamp01(v); }

void Scrollbar::SetFromScreenY(float y) {
    RectTransform* rt = gameObject()->rectTransform();
    if (rt == nullptr) return;
    Rect r = rt->ScreenRect();
    float track = r.height * (1.0f - Mathf::Clamp01(size));
    // A handle that fills the bar has no room to travel, and the division below needs a positive
    // track.
    if (track <= 0.0f) return;
    // The handle's centre follows the pointer; the top of the track is value 1.
    float handleHalf = r.height * Mathf::Clamp01(size) * 0.5f;
    // For a bar 200 high with size 0.25, track is 150 and handleHalf 25, so a pointer 100 above
    // the bottom gives 75 / 150 = 0.5.
    SetValue((y - r.y - handleHalf) / track);
}

void Scrollbar::OnPointerDown(const PointerEventData& data) {
    if (interactable) SetFromScreenY(data.position.y);
}

void Scrollbar::OnDrag(const PointerEventData& data) {
    if (interactable) SetFromScreenY(data.position.y);
}

}  // namespace engine
