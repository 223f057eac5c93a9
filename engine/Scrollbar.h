#pragma once
// A vertical scroll bar: value 1 at the top, 0 at the bottom; size is the share
// of the content that is visible. Dragging the bar sets the value.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/PointerHandlers.h"

namespace engine {

class RectTransform;

class Scrollbar : public Component, public IPointerDownHandler, public IDragHandler {
public:
    [[nodiscard]] float value() const { return value_; }
    // Clamped to 0..1; raises onValueChanged when it changes.
    void SetValue(float v);
    // Without raising onValueChanged (the scroll view keeps the two in step).
    void SetValueWithoutNotify(float v);
    float size = 0.2f;
    RectTransform* handleRect = nullptr;
    bool interactable = true;
    Event<float> onValueChanged;

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

private:
    void SetFromScreenY(float y);
    float value_ = 1.0f;
};

}  // namespace engine
