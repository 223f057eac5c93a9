/*
 * Turns held arrows and page key presses into one distance per frame and moves the scroll view by
 * it, clamped to its ends.
 */
#include "tutorial/ScrollKeys.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/Time.h"

namespace game {

void ScrollKeys::Update() {
    if (scrollRect == nullptr || viewport == nullptr || content == nullptr) return;
    const float view = viewport->rect().height;
    const float overflow = content->rect().height - view;
    // Content that fits has nowhere to go, and the division below needs a positive overflow.
    if (overflow <= 0.0f) return;
    using engine::Input;
    using engine::KeyCode;
    float units = 0.0f;
    if (Input::GetKey(KeyCode::Down)) units += unitsPerSecond * engine::Time::deltaTime();
    if (Input::GetKey(KeyCode::Up)) units -= unitsPerSecond * engine::Time::deltaTime();
    if (Input::GetKeyDown(KeyCode::PageDown)) units += 0.8f * view;
    if (Input::GetKeyDown(KeyCode::PageUp)) units -= 0.8f * view;
    if (units == 0.0f) return;
    // Scrolling down lowers the value, as 1 is the top: 800 units over an overflow of 2000 take
    // 0.4 off it.
    const float v = scrollRect->verticalNormalizedPosition() - units / overflow;
    scrollRect->SetVerticalNormalizedPosition(std::clamp(v, 0.0f, 1.0f));
}

}  // namespace game
