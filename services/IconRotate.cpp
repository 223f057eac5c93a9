/*
 * Adds rotatePower times the frame's time to the local Y angle, 45 degrees for 0.5 s at 90, and
 * fmod keeps the angle under a full turn.
 */
#include "services/IconRotate.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/Transform.h"

namespace game {

void IconRotate::Update() {
    engine::Transform* t = transform();
    t->SetLocalRotationY(std::fmod(t->localRotationY() + rotatePower * engine::Time::deltaTime(), 360.0f));
}

}  // namespace game
