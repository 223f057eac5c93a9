/*
 * Draws one pen stroke at a time as a coroutine: the mark is moved and shown, filled frame by
 * frame, and then the action runs. isPlaying guards the whole span. The filled mark is left
 * showing at the end.
 */
#include "ui/MakerEffect.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "ui/UiSound.h"

namespace game {
namespace {
// Absorbs rounding in the summed frame times, so a sum a hair below lerpTime doesn't cost another
// frame.
constexpr double kEpsilon = 1e-4;
}  // namespace

void MakerEffect::Awake() {
    if (_image == nullptr) _image = GetComponent<engine::Image>();
    if (_image == nullptr) return;
    _image->type = engine::Image::Type::Filled;
    _image->fillMethod = engine::Image::FillMethod::Horizontal;
    _image->fillOrigin = 0;
    _image->fillAmount = 0.0f;
    _image->raycastTarget = false;
    _image->gameObject()->SetActive(false);
}

engine::Task MakerEffect::Play(engine::Transform* parent, float lerpTime, std::function<void()> onOverAnimation) {
    if (isPlaying) co_return;
    isPlaying = true;
    if (_image != nullptr) {
        engine::Transform* mark = _image->transform();
        if (parent != nullptr) {
            mark->SetParent(parent, false);
            mark->SetAsLastSibling();
            mark->SetLocalPosition({0.0f, 0.0f, 0.0f});
        }
        _image->fillAmount = 0.0f;
        _image->gameObject()->SetActive(true);
    }
    if (!UiSound::AppIsClosing()) {
        UiSound::Play("maker_pen");
    }
    double elapsed = 0.0;
    // A lerpTime of 0 skips the loop, and the division with it, and goes straight to the action.
    while (elapsed + kEpsilon < lerpTime) {
        elapsed += engine::Time::deltaTime();
        if (_image != nullptr) _image->fillAmount = static_cast<float>(std::min(1.0, elapsed / lerpTime));
        co_await engine::NextFrame{};
    }
    if (_image != nullptr) _image->fillAmount = 1.0f;
    if (onOverAnimation) onOverAnimation();
    // Cleared after the action, so a Play called from inside it is dropped.
    isPlaying = false;
}

}  // namespace game
