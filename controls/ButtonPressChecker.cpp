/*
 * Sets the flag before raising the event, so a subscriber that reads IsPressing sees the new
 * state; pointers and direct callers share this path.
 */
#include "controls/ButtonPressChecker.h"

namespace game {

void ButtonPressChecker::OnPointerDown(const engine::PointerEventData& /*data*/) { Press(); }
void ButtonPressChecker::OnPointerUp(const engine::PointerEventData& /*data*/) { Release(); }

void ButtonPressChecker::Press() {
    isPressing_ = true;
    OnPointDownEvent.Invoke();
}

void ButtonPressChecker::Release() {
    isPressing_ = false;
    OnPointUpEvent.Invoke();
}

}  // namespace game
