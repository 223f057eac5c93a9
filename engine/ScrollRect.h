#pragma once
// A vertical scroll view: content moves inside viewport when dragged or when
// the wheel turns; its position is verticalNormalizedPosition (1 top, 0 bottom)
// and follows / drives the vertical scroll bar.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/PointerHandlers.h"

namespace engine {

class RectTransform;
class Scrollbar;

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler, public IScrollHandler {
public:
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;  // null: this object's own rectangle
    Scrollbar* verticalScrollbar = nullptr;
    bool vertical = true;
    // Canvas units per wheel step.
    float scrollSensitivity = 60.0f;
    Event<float> onValueChanged;

    [[nodiscard]] float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v);

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void OnScroll(const PointerEventData& data) override;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    [[nodiscard]] float Overflow() const;  // content height beyond the viewport, canvas units
    void ClampContent();
    void SyncScrollbar();
    float lastValue_ = -1.0f;
    ScopedConnection barConnection_;  // safe whichever of the two goes first
};

}  // namespace engine
