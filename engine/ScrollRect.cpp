/*
 * Turns drags, wheel steps and scroll bar changes into a vertical offset of the content. The
 * position lives in the content's local y; the normalized value is worked out from it and the two
 * rectangles on each read. Input moves the content freely, then ClampContent pulls it back into
 * range through SetVerticalNormalizedPosition, which ends in SyncScrollbar to update the bar and
 * tell listeners.
 */
#include "engine/ScrollRect.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Scrollbar.h"

namespace engine {
namespace {

RectTransform* ViewportOf(const ScrollRect& s) {
    return s.viewport != nullptr ? s.viewport : s.gameObject()->rectTransform();
}

}  // namespace

float ScrollRect::Overflow() const {
    RectTransform* view = ViewportOf(*this);
    if (content == nullptr || view == nullptr) return 0.0f;
    return std::max(0.0f, content->rect().height - view->rect().height);
}

// The content's top edge sits at the viewport's top at 1 and rises by the overflow at 0.
float ScrollRect::verticalNormalizedPosition() const {
    float overflow = Overflow();
    if (content == nullptr || overflow <= 0.0f) return 1.0f;
    RectTransform* view = ViewportOf(*this);
    Rect vr = view->rect();
    Rect cr = content->rect();
    float contentTop = content->localPosition().y + cr.yMax();  // in the viewport's space (its child)
    float risen = contentTop - vr.yMax();
    // With an overflow of 400 and the content risen by 100 this gives 1 - 100 / 400 = 0.75; an
    // overshoot at either end reads as 0 or 1.
    return Mathf::Clamp01(1.0f - risen / overflow);
}

void ScrollRect::SetVerticalNormalizedPosition(float v) {
    if (content == nullptr) return;
    RectTransform* view = ViewportOf(*this);
    float overflow = Overflow();
    Rect vr = view->rect();
    Rect cr = content->rect();
    float targetTop = vr.yMax() + (1.0f - Mathf::Clamp01(v)) * overflow;
    Vector3 lp = content->localPosition();
    lp.y = targetTop - cr.yMax();
    content->SetLocalPosition(lp);
    SyncScrollbar();
}

void ScrollRect::ClampContent() {
    if (content == nullptr) return;
    // The read clamps and the write moves the content to match, which undoes an overshoot. Content
    // that fits reads as 1 and so snaps to the top.
    SetVerticalNormalizedPosition(verticalNormalizedPosition());
}

void ScrollRect::SyncScrollbar() {
    float v = verticalNormalizedPosition();
    if (verticalScrollbar != nullptr) {
        RectTransform* view = ViewportOf(*this);
        float ch = content != nullptr ? content->rect().height : 0.0f;
        verticalScrollbar->size = ch > 0.0f && view != nullptr ? Mathf::Clamp01(view->rect().height / ch) : 1.0f;
        // Silent because Start connects the bar's event to SetVerticalNormalizedPosition, which
        // would lead straight back here.
        verticalScrollbar->SetValueWithoutNotify(v);
    }
    // lastValue_ starts at -1, outside the clamped range, so the first sync raises the event. It
    // is stored before the call so that a listener that re-enters compares with the new value.
    if (v != lastValue_) {
        lastValue_ = v;
        onValueChanged.Invoke(v);
    }
}

void ScrollRect::Start() {
    if (verticalScrollbar != nullptr) {
        barConnection_ = verticalScrollbar->onValueChanged.Connect(
            [this](float v) { SetVerticalNormalizedPosition(v); });
    }
    SyncScrollbar();
}

// Also picks up changes that other code made to the content's position or to either rectangle's
// size.
void ScrollRect::LateUpdate() { ClampContent(); }

void ScrollRect::OnBeginDrag(const PointerEventData&) {}

void ScrollRect::OnDrag(const PointerEventData& data) {
    if (!vertical || content == nullptr) return;
    Canvas* c = content->canvas();
    // Pointer pixels become canvas units: 30 pixels at a scale factor of 1.5 move the content by
    // 20.
    float perPixel = c != nullptr ? 1.0f / c->scaleFactor() : 1.0f;
    Vector3 lp = content->localPosition();
    lp.y += data.delta.y * perPixel;
    content->SetLocalPosition(lp);
    ClampContent();
}

void ScrollRect::OnEndDrag(const PointerEventData&) { ClampContent(); }

void ScrollRect::OnScroll(const PointerEventData& data) {
    if (!vertical || content == nullptr) return;
    Vector3 lp = content->localPosition();
    // A positive delta lowers the content, bringing the view nearer the top.
    lp.y -= data.scrollDelta * scrollSensitivity;
    content->SetLocalPosition(lp);
    ClampContent();
}

}  // namespace engine
