#pragma once
// An image that fades itself in from transparent to opaque when asked.

#include "engine/Coroutine.h"
#include "engine/Image.h"
#include "engine/Task.h"

namespace game {

class FadeImage : public engine::Component {
public:
    static constexpr float FadeTime = 1.0f;

    // Fades in over FadeTime, or over fadeTime seconds. A second start while a
    // fade runs starts another and remembers only the newer one.
    void StartFade();
    void StartFade(float fadeTime);
    // Ends a running fade at full opacity; nothing when none runs.
    void StopFade();
    [[nodiscard]] bool IsFading() const { return isFading_; }

protected:
    void Awake() override;

private:
    engine::Task Fade(float fadeTime);

    engine::Image* _image = nullptr;
    engine::Coroutine fadeRoutine;
    bool isFading_ = false;
};

}  // namespace game
