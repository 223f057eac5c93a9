#pragma once
// The transform of a UI element: a rectangle placed by anchors on its parent's
// rectangle. The anchors are fractions of the parent rectangle (0..1 each way);
// anchoredPosition moves the pivot from the anchor reference point; sizeDelta is
// the size beyond the anchors' span (the whole size when both anchors meet).
// The root rectangle of a canvas is sized and placed by its Canvas.

#include <array>

#include "engine/Rect.h"
#include "engine/Transform.h"

namespace engine {

class Canvas;

class RectTransform : public Transform {
public:
    explicit RectTransform(GameObject* owner) : Transform(owner) { isRect_ = true; }

    [[nodiscard]] Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 a) { anchorMin_ = a; }
    [[nodiscard]] Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 a) { anchorMax_ = a; }
    void SetAnchors(Vector2 min, Vector2 max) { anchorMin_ = min; anchorMax_ = max; }
    [[nodiscard]] Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 p) { anchoredPosition_ = p; }
    [[nodiscard]] Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 s) { sizeDelta_ = s; }
    [[nodiscard]] Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 p) { pivot_ = p; }

    // Stretch offsets: the lower-left and upper-right corners relative to the anchors.
    [[nodiscard]] Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    [[nodiscard]] Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);
    // Convenience: anchors at the given point, this size, at this position.
    void Place(Vector2 anchor, Vector2 anchoredPos, Vector2 size, Vector2 pivotPoint = {0.5f, 0.5f});
    // Anchors to the parent's corners with the given insets (0 = fill the parent).
    void Stretch(Vector2 insetMin = {}, Vector2 insetMax = {});

    // The rectangle in local space: (x, y) = −pivot × size.
    [[nodiscard]] Rect rect() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    [[nodiscard]] std::array<Vector3, 4> GetWorldCorners() const;
    // The rectangle on screen in pixels (through the canvas's camera, or directly
    // for an overlay canvas); the bounding box when rotated.
    [[nodiscard]] Rect ScreenRect() const;
    // The nearest canvas at or above this element, or null.
    [[nodiscard]] Canvas* canvas() const;

    // Placement follows the anchors: local position is derived from them.
    [[nodiscard]] Vector3 localPosition() const override;
    void SetLocalPosition(Vector3 p) override;
    [[nodiscard]] Vector3 localScale() const override;

private:
    friend class Canvas;
    [[nodiscard]] Rect ParentRect() const;
    [[nodiscard]] Vector2 AnchorReference(const Rect& parentRect) const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 pivot_{0.5f, 0.5f};
    float z_ = 0.0f;
    Canvas* rootCanvas_ = nullptr;  // set while a root Canvas drives this rectangle
    mutable Rect rect_;
    mutable std::uint32_t rectPass_ = 0;  // the hold of the hierarchy rect_ was worked out in
};

}  // namespace engine
