/*
 * The position helpers read the local position, change one axis and write the whole vector back,
 * while the alpha helpers assign a single channel. The pointers are used unchecked, so callers
 * must pass a live object.
 */
#include "services/ExpansionMethod.h"

namespace game {

void ExpansionMethod::SetLocalPositionX(engine::Transform* transform, float n) {
    engine::Vector3 p = transform->localPosition();
    p.x = n;
    transform->SetLocalPosition(p);
}

void ExpansionMethod::SetLocalPositionY(engine::Transform* transform, float n) {
    engine::Vector3 p = transform->localPosition();
    p.y = n;
    transform->SetLocalPosition(p);
}

void ExpansionMethod::SetLocalPositionZ(engine::Transform* transform, float n) {
    engine::Vector3 p = transform->localPosition();
    p.z = n;
    transform->SetLocalPosition(p);
}

void ExpansionMethod::SetAlpha(engine::Graphic* graphic, float a) { graphic->color.a = a; }

// Works on its own copy, so the caller's colour is unchanged and the result must be used.
engine::Color ExpansionMethod::NewAlpha(engine::Color color, float a) {
    color.a = a;
    return color;
}

}  // namespace game
