/*
 * Passes on each press and release with the button's own direction, which lets the pad ignore
 * releases of an earlier button.
 */
#include "controls/MovePadEvent.h"

namespace game {

void MovePadEvent::OnPointerDown(const engine::PointerEventData& /*data*/) { Press(); }
void MovePadEvent::OnPointerUp(const engine::PointerEventData& /*data*/) { Release(); }

void MovePadEvent::Press() {
    if (controller != nullptr) controller->PadButtonDown(dir, spriteSwap);
}

void MovePadEvent::Release() {
    if (controller != nullptr) controller->PadButtonUp(dir);
}

}  // namespace game
