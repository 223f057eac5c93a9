/*
 * Stores the pointer position at the press and, on release, raises the left or right event by the
 * sign of the horizontal move.
 */
#include "services/Swipe.h"

#include <cmath>

#include "engine/Input.h"
#include "engine/Screen.h"

namespace game {

void Swipe::Awake() { minimalVariation = static_cast<float>(engine::Screen::width() / 6); }

void Swipe::Update() {
    if (engine::Input::GetMouseButtonDown(0)) {
        startPos = engine::Input::mousePosition();
    } else if (engine::Input::GetMouseButtonUp(0)) {
        CheckSwipe();
    }
}

void Swipe::CheckSwipe() {
    const float d = engine::Input::mousePosition().x - startPos.x;
    // On a screen 1080 wide the threshold is 180: a move of exactly 180 counts, 179 does not.
    if (std::fabs(d) < minimalVariation) return;
    if (d < 0.0f) {
        OnLeftSwipe();
    } else {
        OnRightSwipe();
    }
}

}  // namespace game
