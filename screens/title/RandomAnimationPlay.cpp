/*
 * Runs one endless coroutine, started at creation, that alternates a random wait with an animation
 * restart.
 */
#include "screens/title/RandomAnimationPlay.h"

namespace game {

void RandomAnimationPlay::Awake() {
    _animator = GetComponent<engine::Animator>();
    StartCoroutine(PlayLoop());
}

engine::Task RandomAnimationPlay::PlayLoop() {
    for (;;) {
        // Chosen anew each round, so a generator set later serves the next draw.
        engine::Random& draw = random != nullptr ? *random : engine::Random::Shared();
        co_await engine::WaitSeconds(draw.Range(MIN_WAIT_TIME, MAX_WAIT_TIME));
        if (_animator != nullptr) _animator->Play(STATE, 0, 0.0f);
    }
}

}  // namespace game
