#pragma once
// Small helpers that change one part of a position or a colour and keep the rest.

#include "engine/Color.h"
#include "engine/Graphic.h"
#include "engine/Transform.h"

namespace game {

class ExpansionMethod {
public:
    static void SetLocalPositionX(engine::Transform* transform, float n);
    static void SetLocalPositionY(engine::Transform* transform, float n);
    static void SetLocalPositionZ(engine::Transform* transform, float n);
    // The alpha of the graphic's colour becomes a (not limited to 0..1); red, green and blue stay.
    static void SetAlpha(engine::Graphic* graphic, float a);
    [[nodiscard]] static engine::Color NewAlpha(engine::Color color, float a);
};

}  // namespace game
