/*
 * Each activation clears the alpha and starts an endless coroutine that alternates random waits
 * with linear fades, flipping a flag after each fade; without an Image nothing starts.
 */
#include "services/RandomFade.h"

#include "engine/Time.h"
#include "services/ExpansionMethod.h"

namespace game {
namespace {
// Absorbs rounding in the summed frame times: 30 frames of 1/60 s may add up to just under 0.5,
// which would cost an extra frame.
constexpr double kEpsilon = 1e-4;
}  // namespace

void RandomFade::Awake() { _image = GetComponent<engine::Image>(); }

void RandomFade::OnEnable() {
    if (_image == nullptr) return;
    ExpansionMethod::SetAlpha(_image, 0.0f);
    StartCoroutine(Twinkle());
}

engine::Task RandomFade::Twinkle() {
    bool appearing = true;
    for (;;) {
        engine::Random& draw = random != nullptr ? *random : engine::Random::Shared();
        co_await engine::WaitSeconds(draw.Range(MIN_WAIT_TIME, MAX_WAIT_TIME));
        const float from = appearing ? 0.0f : 1.0f;
        const float to = appearing ? 1.0f : 0.0f;
        double elapsed = 0.0;
        while (elapsed + kEpsilon < FADE_TIME) {
            ExpansionMethod::SetAlpha(_image, from + (to - from) * static_cast<float>(elapsed / FADE_TIME));
            co_await engine::NextFrame{};
            elapsed += engine::Time::deltaTime();
        }
        // The loop stops short of the end value, so it is set exactly here.
        ExpansionMethod::SetAlpha(_image, to);
        appearing = !appearing;
    }
}

}  // namespace game
