/*
 * Transforms two opposite corners into world space and tests points against the rectangle they
 * span.
 */
#include "engine/BoxCollider2D.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {

Rect BoxCollider2D::bounds() const {
    Vector3 a = transform()->TransformPoint({offset.x - size.x * 0.5f, offset.y - size.y * 0.5f, 0.0f});
    Vector3 b = transform()->TransformPoint({offset.x + size.x * 0.5f, offset.y + size.y * 0.5f, 0.0f});
    // Sorting each axis keeps min below max when a negative scale swaps the corners.
    return Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const {
    return isActiveAndEnabled() && bounds().Contains(worldPoint);
}

}  // namespace engine
