#pragma once
// Keeps the title's main button lively: from creation until its scene goes, it
// waits 2 to 4 s (uniformly at random), restarts the animation state
// "MainButton" on the first layer from its beginning, and waits again.

#include "engine/Animator.h"
#include "engine/Random.h"
#include "engine/Task.h"

namespace game {

class RandomAnimationPlay : public engine::Component {
public:
    static constexpr float MIN_WAIT_TIME = 2.0f;
    static constexpr float MAX_WAIT_TIME = 4.0f;
    static constexpr const char* STATE = "MainButton";

    // The draws come from the game's shared generator unless a test gives its own.
    engine::Random* random = nullptr;

protected:
    void Awake() override;

private:
    engine::Task PlayLoop();

    engine::Animator* _animator = nullptr;
};

}  // namespace game
