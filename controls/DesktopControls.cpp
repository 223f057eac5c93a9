/*
 * Turns keys, the right mouse button and the wheel into the calls that touches would make on the
 * pad buttons, the stroke mode and the zoom. Update does this work only while no pop-up is open. A
 * right-button stroke spans both frame steps: Update borrows the checker's marking and the
 * arbiter's stroke button, and LateUpdate gives them back once the touch mode is no longer
 * current.
 */
#include "controls/DesktopControls.h"

#include "board/MapChecker.h"
#include "board/MapRenderer.h"
#include "controls/ButtonPressChecker.h"
#include "controls/ControlOptions.h"
#include "controls/MapController.h"
#include "controls/MovePadEvent.h"
#include "controls/ZoomController.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "ui/PopUp.h"

namespace game {

using engine::Input;
using engine::KeyCode;
using State = MapController::ControllState;

namespace {

// Acts only when the button's held state would change. Z and Space both drive the O button, so
// pressing one while the other holds it raises no second press event.
void HoldWithKey(KeyCode key, ButtonPressChecker* button) {
    if (button == nullptr) return;
    if (Input::GetKeyDown(key) && !button->IsPressing()) button->Press();
    if (Input::GetKeyUp(key) && button->IsPressing()) button->Release();
}

}  // namespace

void DesktopControls::Update() {
    if (mapController == nullptr || PopUp::IsOpenPopUp()) return;
    Keys();
    RightStroke();
    Wheel();
}

void DesktopControls::Keys() {
    // The order must match padButtons, which is indexed by PadDir: left, right, down, up.
    static constexpr KeyCode kArrows[4] = {KeyCode::Left, KeyCode::Right, KeyCode::Down, KeyCode::Up};
    for (int i = 0; i < 4; ++i) {
        MovePadEvent* button = padButtons[static_cast<std::size_t>(i)];
        if (button == nullptr) continue;
        if (Input::GetKeyDown(kArrows[i])) button->Press();
        if (Input::GetKeyUp(kArrows[i])) button->Release();
    }
    const bool ctrl = Input::GetKey(KeyCode::Ctrl);
    // With Ctrl held, Z means undo and is kept from the O button, so the shortcut does not also
    // press O.
    if (ctrl) {
        if (Input::GetKeyDown(KeyCode::Z)) Click(undoButton);
        if (Input::GetKeyDown(KeyCode::Y)) Click(redoButton);
    } else {
        HoldWithKey(KeyCode::Z, oButton);
    }
    HoldWithKey(KeyCode::Space, oButton);
    HoldWithKey(KeyCode::X, xButton);
    HoldWithKey(KeyCode::Return, centerButton);
}

void DesktopControls::Click(engine::Button* button) {
    // onClick is invoked directly, without a pointer, so the hidden and disabled states have to be
    // checked here.
    if (button == nullptr || !button->gameObject()->activeInHierarchy() || !button->interactable()) return;
    button->onClick.Invoke();
}

void DesktopControls::RightStroke() {
    if (rightStroke_ || mapChecker == nullptr || mapRenderer == nullptr) return;
    const State state = mapController->CurControllState();
    if (state != State::None && state != State::Pad) return;
    // A stroke is not started while the left button or a finger is down, as the primary pointer
    // may be busy with its own.
    if (Input::GetMouseButton(0) || Input::touchCount() > 0) return;
    if (!Input::GetMouseButtonDown(1) || !mapRenderer->OverlapPoint(Input::mousePosition())) return;
    // The arbiter starts the stroke with this button in this frame.
    rightStroke_ = true;
    // The marking must be saved before it is overwritten, since LateUpdate restores it from here.
    savedColorMark_ = mapChecker->IsColorMark;
    mapChecker->IsColorMark = false;
    mapController->strokeButton = 1;
}

void DesktopControls::LateUpdate() {
    // Checked after the arbiter's Update: if it took the press, the state is Touch and the loan
    // lasts until the stroke ends. If it did not, everything is put back in the same frame.
    if (!rightStroke_ || mapController->CurControllState() == State::Touch) return;
    rightStroke_ = false;
    mapController->strokeButton = 0;
    if (mapChecker != nullptr) mapChecker->IsColorMark = savedColorMark_;
}

void DesktopControls::Wheel() {
    if (zoomController == nullptr || mapRenderer == nullptr || !ControlOptions::UseZoom()) return;
    // Zooming starts only when no mode is current, so it cannot move the board under a stroke or
    // the pad.
    if (mapController->CurControllState() != State::None) return;
    const float steps = Input::mouseScrollDelta();
    if (steps != 0.0f && mapRenderer->OverlapPoint(Input::mousePosition())) {
        // Scaled by the scroll amount: 2 steps give 100 pixels of spread, -1 gives 50 pixels of
        // pinch.
        zoomController->ZoomAt(Input::mousePosition(), steps * ZOOM_STEP_PIXELS);
        return;
    }
    if (!Input::GetKey(KeyCode::Ctrl)) return;
    const int sign = Input::GetKeyDown(KeyCode::Plus) ? 1 : (Input::GetKeyDown(KeyCode::Minus) ? -1 : 0);
    if (sign == 0) return;
    // A key press has no pointer position, so the zoom is centred on the board, converted from
    // world to screen coordinates as ZoomAt is given for the wheel.
    const engine::Rect area = mapRenderer->GetBounds();
    engine::Vector2 centre = area.center();
    if (const engine::Camera* cam = engine::Camera::main()) {
        centre = cam->WorldToScreenPoint(engine::Vector3(centre.x, centre.y, 0.0f)).xy();
    }
    zoomController->ZoomAt(centre, static_cast<float>(sign) * ZOOM_STEP_PIXELS);
}

}  // namespace game
