#pragma once
// An axis-aligned box in world space: size and offset in the object's local
// units, scaled and moved by its transform (the board is never rotated).

#include "engine/Component.h"
#include "engine/Rect.h"
#include "engine/Vector2.h"

namespace engine {

class BoxCollider2D : public Component {
public:
    Vector2 size{1.0f, 1.0f};
    Vector2 offset{};

    [[nodiscard]] Rect bounds() const;
    // Edges included.
    [[nodiscard]] bool OverlapPoint(Vector2 worldPoint) const;
};

}  // namespace engine
