/*
 * Keeps the current mode and its state value in step and runs that mode each frame. A press on the
 * board while idle or in pad mode switches to the touch mode; other switches come from callers of
 * ChangeControllState.
 */
#include "controls/MapController.h"

#include "board/MapRenderer.h"
#include "controls/Controller.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "ui/PopUp.h"

namespace game {

void MapController::Start() {
    // With 20 cells to a side this gives {0, 19}.
    if (mapRenderer != nullptr) LastTouchIndex = {0, mapRenderer->MaxCellCount() - 1};
    if (_controllers.size() < 3) engine::Log::Error("MapController: three control modes are needed");
}

void MapController::ChangeControllState(ControllState controllState) {
    const int index = static_cast<int>(controllState);
    if (controllState == ControllState::None) {
        _curController = nullptr;
    } else {
        if (index < 0 || index >= static_cast<int>(_controllers.size()) || _controllers[index] == nullptr) {
            engine::Log::Error("MapController: no control mode for state " + std::to_string(index));
            // Leaves before either field changes, so a refused switch keeps the old mode running.
            return;
        }
        _curController = _controllers[static_cast<std::size_t>(index)];
        // During this call CurControllState still returns the previous state, because the new one
        // is stored afterwards.
        _curController->OnControl();
    }
    _controllState = controllState;
}

void MapController::ControlStep() {
    if (PopUp::IsOpenPopUp()) return;
    if ((_controllState == ControllState::Pad || _controllState == ControllState::None) &&
        engine::Input::GetMouseButtonDown(strokeButton) && mapRenderer != nullptr &&
        mapRenderer->OverlapPoint(engine::Input::mousePosition())) {
        // The pad must be closed here, as ChangeControllState does not do it.
        if (_controllState == ControllState::Pad) _curController->OffControl();
        ChangeControllState(ControllState::Touch);
    }
    // Comes after the switch, so a new stroke gets its first update in the frame of the press.
    if (_curController != nullptr) _curController->ControlUpdate();
}

}  // namespace game
