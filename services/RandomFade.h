#pragma once
// An image that twinkles: it waits 0.5 to 2.0 s (uniformly at random), appears
// over 0.5 s, waits again, vanishes over 0.5 s, and so on for as long as its
// object is active. Each activation starts again from transparent.

#include "engine/Image.h"
#include "engine/Random.h"
#include "engine/Task.h"

namespace game {

class RandomFade : public engine::Component {
public:
    static constexpr float MIN_WAIT_TIME = 0.5f;
    static constexpr float MAX_WAIT_TIME = 2.0f;
    static constexpr float FADE_TIME = 0.5f;

    // The draws come from the game's shared generator unless a test gives its own.
    engine::Random* random = nullptr;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Task Twinkle();

    engine::Image* _image = nullptr;
};

}  // namespace game
