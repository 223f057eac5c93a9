/*
 * Scales the title's start button each frame from its animator's progress through the "MainButton"
 * state, and holds it at 1 in any other state.
 */
#include "screens/title/MainButtonBounce.h"

#include <cmath>
#include <numbers>

#include "engine/Transform.h"

namespace game {

float MainButtonBounce::ScaleAt(float t) {
    if (t <= 0.0f || t >= 1.0f) return 1.0f;
    // Two bounces, the second a third of the first.
    const float wave = std::sin(2.0f * std::numbers::pi_v<float> * t);
    // The amplitude changes at t = 0.5, where the wave is zero, so the scale does not jump; it
    // peaks at 1.08 and then 1.027.
    const float amplitude = t < 0.5f ? 0.08f : 0.027f;
    return 1.0f + amplitude * std::fabs(wave);
}

void MainButtonBounce::Awake() {
    _animator = GetComponent<engine::Animator>();
    if (_animator != nullptr && !_animator->HasState("MainButton")) _animator->AddClip("MainButton", LENGTH);
}

void MainButtonBounce::LateUpdate() {
    if (_animator == nullptr) return;
    const bool playing = _animator->currentState(0) == "MainButton";
    const float s = playing ? ScaleAt(_animator->normalizedTime(0)) : 1.0f;
    transform()->SetLocalScale({s, s, 1.0f});
}

}  // namespace game
