/*
 * Works out a UI rectangle's size, position and screen box from its anchors, pivot, anchored
 * position and size delta. Sizes come down the tree: rect() asks the parent's rect() through
 * ParentRect(), until it reaches a rectangle driven by a canvas, which takes its size, position
 * and scale from that canvas instead. The local position is derived from the parent when asked
 * for, and the offset setters only rewrite anchored position and size delta.
 */
#include "engine/RectTransform.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/GameObject.h"

namespace engine {

Rect RectTransform::ParentRect() const {
    const Transform* p = parent();
    return p != nullptr && p->isRect() ? static_cast<const RectTransform*>(p)->rect() : Rect{};
}

// The pivot picks the point within the anchors' span: anchors 0.2 and 0.6 with pivot 0.25 give
// 0.3, which on a parent with x -100 and width 200 is -40.
Vector2 RectTransform::AnchorReference(const Rect& pr) const {
    float ax = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
    float ay = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
    return {pr.x + pr.width * ax, pr.y + pr.height * ay};
}

Rect RectTransform::rect() const {
    const std::uint32_t pass = stillPass();
    // The stored rectangle is reused only while stillPass() gives the same nonzero number; zero
    // means working it out on every call.
    if (pass != 0 && rectPass_ == pass) return rect_;
    Vector2 size;
    if (rootCanvas_ != nullptr) {
        size = rootCanvas_->size();
    } else {
        Rect pr = ParentRect();
        size = {pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    }
    rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    rectPass_ = pass;
    return rect_;
}

Vector3 RectTransform::localPosition() const {
    if (rootCanvas_ != nullptr) return rootCanvas_->rootPosition();
    Vector2 p = AnchorReference(ParentRect()) + anchoredPosition_;
    return {p.x, p.y, z_};
}

void RectTransform::SetLocalPosition(Vector3 p) {
    if (rootCanvas_ != nullptr) return;  // the canvas places its root
    // Inverse of localPosition() for the present anchors, pivot and parent rectangle.
    anchoredPosition_ = p.xy() - AnchorReference(ParentRect());
    z_ = p.z;
}

Vector3 RectTransform::localScale() const {
    if (rootCanvas_ != nullptr) {
        float s = rootCanvas_->rootScale();
        return {s, s, s};
    }
    return Transform::localScale();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition_ + sizeDelta_ * (Vector2{1.0f, 1.0f} - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 change = v - offsetMin();
    // Keeps the upper-right corner in place: with pivot 0.5, size 100 and position 0, moving the
    // lower offset from -50 to -30 gives size 80 and position 10, so the upper offset is still 50.
    sizeDelta_ -= change;
    anchoredPosition_ += change * (Vector2{1.0f, 1.0f} - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 change = v - offsetMax();
    sizeDelta_ += change;
    anchoredPosition_ += change * pivot_;
}

void RectTransform::Place(Vector2 anchor, Vector2 anchoredPos, Vector2 size, Vector2 pivotPoint) {
    anchorMin_ = anchorMax_ = anchor;
    pivot_ = pivotPoint;
    sizeDelta_ = size;
    anchoredPosition_ = anchoredPos;
}

void RectTransform::Stretch(Vector2 insetMin, Vector2 insetMax) {
    anchorMin_ = {0.0f, 0.0f};
    anchorMax_ = {1.0f, 1.0f};
    SetOffsetMin(insetMin);
    // Negated so that a positive inset goes inwards: 10 on both sides makes sizeDelta -20, and a
    // parent 200 wide gives 180.
    SetOffsetMax(-insetMax);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    return {TransformPoint({r.xMin(), r.yMin(), 0.0f}), TransformPoint({r.xMin(), r.yMax(), 0.0f}),
            TransformPoint({r.xMax(), r.yMax(), 0.0f}), TransformPoint({r.xMax(), r.yMin(), 0.0f})};
}

Canvas* RectTransform::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

Rect RectTransform::ScreenRect() const {
    auto corners = GetWorldCorners();
    Canvas* c = canvas();
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const Vector3& w : corners) {
        // Without a canvas, world x and y are taken as screen coordinates.
        Vector2 s = c != nullptr ? c->WorldToScreen(w) : w.xy();
        lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
        hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
    }
    return Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
}

}  // namespace engine
