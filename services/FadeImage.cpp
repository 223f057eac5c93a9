/*
 * Raises the image's alpha from 0 to 1 in a coroutine that advances once a frame by game time, and
 * keeps the coroutine's handle so StopFade can end it early. Awake finds the image on the same
 * object; without one the timing runs but no alpha is written.
 */
#include "services/FadeImage.h"

#include <algorithm>

#include "engine/Time.h"
#include "services/ExpansionMethod.h"

namespace game {
namespace {
constexpr double kEpsilon = 1e-4;
}  // namespace

void FadeImage::Awake() { _image = GetComponent<engine::Image>(); }

void FadeImage::StartFade() { StartFade(FadeTime); }

void FadeImage::StartFade(float fadeTime) { fadeRoutine = StartCoroutine(Fade(fadeTime)); }

void FadeImage::StopFade() {
    if (!fadeRoutine.IsRunning()) return;
    StopCoroutine(fadeRoutine);
    fadeRoutine = {};
    if (_image != nullptr) ExpansionMethod::SetAlpha(_image, 1.0f);
    // A stopped coroutine never reaches its own last lines, so the flag is cleared here.
    isFading_ = false;
}

engine::Task FadeImage::Fade(float fadeTime) {
    isFading_ = true;
    double elapsed = 0.0;
    // A fadeTime of zero skips the loop, so nothing is divided by it and the image turns opaque at
    // once.
    while (elapsed + kEpsilon < fadeTime) {
        if (_image != nullptr) {
            ExpansionMethod::SetAlpha(_image, std::clamp(static_cast<float>(elapsed / fadeTime), 0.0f, 1.0f));
        }
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    if (_image != nullptr) ExpansionMethod::SetAlpha(_image, 1.0f);
    isFading_ = false;
}

}  // namespace game
