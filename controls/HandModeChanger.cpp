/*
 * Plays one of two opposite animations and turns its progress into a single amount. isOneHandMode
 * is the layout aimed at, while OneHandAmount tells how far the animation has come.
 */
#include "controls/HandModeChanger.h"

#include <algorithm>

#include "controls/ControlOptions.h"
#include "engine/GameObject.h"

namespace game {

void HandModeChanger::Awake() {
    _animator = GetComponent<engine::Animator>();
    Init();
}

void HandModeChanger::Init() {
    if (!ControlOptions::UseOneHandMode()) return;
    // Starting at time 1 shows the finished layout at once, with no visible change.
    if (_animator != nullptr) _animator->Play(TO_ONE_HAND, 0, 1.0f);
    isOneHandMode = true;
}

void HandModeChanger::ChangeMode(bool value) {
    if (value == isOneHandMode) return;
    isOneHandMode = value;
    if (_animator == nullptr) return;
    const float t = _animator->normalizedTime(0);
    // Turning back at 0.3 starts the other animation at 0.7, where OneHandAmount is still 0.3; a
    // finished one starts from 0.
    _animator->Play(value ? TO_ONE_HAND : TO_TWO_HAND, 0, t < 1.0f ? 1.0f - t : 0.0f);
}

float HandModeChanger::OneHandAmount() const {
    if (_animator == nullptr) return isOneHandMode ? 1.0f : 0.0f;
    const std::string& state = _animator->currentState(0);
    const float t = std::clamp(_animator->normalizedTime(0), 0.0f, 1.0f);
    if (state == TO_ONE_HAND) return t;
    if (state == TO_TWO_HAND) return 1.0f - t;
    return 0.0f;
}

}  // namespace game
