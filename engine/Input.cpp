/*
 * Gives game code the current engine's input snapshot and queues a backend's raw events for it.
 * Readers see what InputState::BeginFrame last built, and a pushed event shows only after a later
 * BeginFrame has applied it. Buttons and keys are checked here on both sides, because InputState
 * uses them as array indexes without a check.
 */
#include "engine/Input.h"

#include "engine/Engine.h"

namespace engine {
namespace {

InputState& State() { return Engine::Current().input(); }
bool ValidButton(int b) { return b >= 0 && b < 3; }

}  // namespace

int Input::touchCount() { return static_cast<int>(State().touches().size()); }

Touch Input::GetTouch(int index) {
    const auto& t = State().touches();
    // Tested before the cast, since a negative index would turn into a huge unsigned one. Out of
    // range gives a default Touch.
    if (index < 0 || index >= static_cast<int>(t.size())) return {};
    return t[static_cast<std::size_t>(index)];
}

// The reference is to the live snapshot, which BeginFrame changes; copy it to keep one frame's
// touches.
const std::vector<Touch>& Input::touches() { return State().touches(); }

bool Input::GetMouseButtonDown(int button) { return ValidButton(button) && State().MouseDown(button); }
bool Input::GetMouseButton(int button) { return ValidButton(button) && State().MouseHeld(button); }
bool Input::GetMouseButtonUp(int button) { return ValidButton(button) && State().MouseUp(button); }
Vector2 Input::mousePosition() { return State().pointerPosition(); }
float Input::mouseScrollDelta() { return State().wheel(); }

bool Input::GetKeyDown(KeyCode key) { return key != KeyCode::Count && State().KeyDown(key); }
bool Input::GetKey(KeyCode key) { return key != KeyCode::Count && State().KeyHeld(key); }
bool Input::GetKeyUp(KeyCode key) { return key != KeyCode::Count && State().KeyUp(key); }

using Raw = InputState::RawKind;

// The second field means a finger, a button or a key depending on the kind.
void Input::PushTouchDown(int fingerId, Vector2 position) { State().Push({Raw::TouchDown, fingerId, position}); }
void Input::PushTouchMove(int fingerId, Vector2 position) { State().Push({Raw::TouchMove, fingerId, position}); }
void Input::PushTouchUp(int fingerId, Vector2 position, bool canceled) {
    // A cancel is its own kind so that the touch ends as Canceled, which EventSystem releases
    // without a click.
    State().Push({canceled ? Raw::TouchCancel : Raw::TouchUp, fingerId, position});
}
void Input::PushMouseDown(int button, Vector2 position) {
    if (ValidButton(button)) State().Push({Raw::MouseDown, button, position});
}
void Input::PushMouseMove(Vector2 position) { State().Push({Raw::MouseMove, 0, position}); }
void Input::PushMouseUp(int button, Vector2 position) {
    if (ValidButton(button)) State().Push({Raw::MouseUp, button, position});
}
void Input::PushKeyDown(KeyCode key) {
    if (key != KeyCode::Count) State().Push({Raw::KeyDown, static_cast<int>(key), {}});
}
void Input::PushKeyUp(KeyCode key) {
    if (key != KeyCode::Count) State().Push({Raw::KeyUp, static_cast<int>(key), {}});
}
void Input::PushWheel(float steps) { State().Push({Raw::Wheel, 0, {}, steps}); }

}  // namespace engine
