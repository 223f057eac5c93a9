#pragma once
// The "MainButton" animation of the title's start button: while that state
// plays (0.6 s), the button swells and settles in two soft bounces.

#include "engine/Animator.h"

namespace game {

class MainButtonBounce : public engine::Component {
public:
    static constexpr float LENGTH = 0.6f;

    // The button's scale at a normalised time of the animation (1 outside it).
    [[nodiscard]] static float ScaleAt(float normalizedTime);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Animator* _animator = nullptr;
};

}  // namespace game
