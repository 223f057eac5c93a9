/*
 * Moves the cursor in single steps and marks cells on the way. PadButtonDown handles the press and
 * starts the timers; ControlUpdate, called by the arbiter while the pad is current, then repeats
 * MoveCell and CheckCell. The cursor's cell is kept in the arbiter's LastTouchIndex, so the pad
 * goes on from where a stroke ended.
 */
#include "controls/PadController.h"

#include "board/LogicHintGroupController.h"
#include "board/MapChecker.h"
#include "board/MapRenderer.h"
#include "controls/ButtonPressChecker.h"
#include "controls/ControlOptions.h"
#include "controls/MapController.h"
#include "controls/SelectedCellLine.h"
#include "controls/SpriteSwap.h"
#include "controls/ZoomController.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace game {

using State = MapController::ControllState;

void PadController::Start() {
    if (selectedCellLine != nullptr && mapRenderer != nullptr) selectedCellLine->Init(mapRenderer->CellSize());
    if (centerButtonPressChecker != nullptr) centerButtonPressChecker->OnPointDownEvent.Subscribe([this] { OnOxButtonDown(); });
}

void PadController::PlaceCursor(CellIndex cell) {
    if (selectedCellLine == nullptr || mapRenderer == nullptr) return;
    const engine::Vector2 p = mapRenderer->GetCellPos(cell.x, cell.y);
    selectedCellLine->transform()->SetLocalPosition(engine::Vector3(p.x, p.y, 0.0f));
}

void PadController::PadButtonDown(PadDir padDir, SpriteSwap* spriteSwap) {
    _padDir = padDir;
    const State state = mapController->CurControllState();
    if (state == State::Touch || state == State::Zoom) return;
    if (state == State::Pad) {
        // The first move of a press never marks.
        MoveCell();
    } else {
        // From no mode, the press only shows the cursor and does not move it. The frame is placed
        // anew because a stroke may have changed LastTouchIndex since it was last drawn.
        OnControl();
        PlaceCursor(mapController->LastTouchIndex);
    }
    _isBeforeWrong = false;
    isPressing = true;
    mapController->ChangeControllState(State::Pad);
    _firstPressedTime = engine::Time::time();
    _pressingTime = 0.0f;
    // The earlier button's sprite is reset here, since PadButtonUp ignores that button's release
    // once the direction has changed.
    if (_spriteSwap != nullptr) _spriteSwap->ChangeSprite(false);
    _spriteSwap = spriteSwap;
    if (_spriteSwap != nullptr) _spriteSwap->ChangeSprite(true);
}

void PadController::PadButtonUp(PadDir padDir) {
    // Only the latest direction can end the hold: with Left held and then Right pressed, letting
    // go of Left changes nothing.
    if (mapController->CurControllState() != State::Pad || padDir != _padDir) return;
    isPressing = false;
    if (_spriteSwap != nullptr) _spriteSwap->ChangeSprite(false);
    _spriteSwap = nullptr;
}

void PadController::ControlUpdate() {
    if (!isPressing) return;
    if (engine::Time::time() - _firstPressedTime <= FIRST_WAIT_TIME) return;
    if (_pressingTime > MOVE_DELAY) {
        // Subtracting instead of zeroing keeps the remainder, so the pace holds at uneven frame
        // rates. At 0.25 s one step is made and 0.05 s is carried over.
        _pressingTime -= MOVE_DELAY;
        MoveCell();
        // After a wrong mark the cursor keeps moving, but the cells it passes are left alone.
        if (!_isBeforeWrong) CheckCell();
    }
    _pressingTime += engine::Time::deltaTime();
}

void PadController::MoveCell() {
    const CellIndex old = mapController->LastTouchIndex;
    const int n = mapRenderer->MaxCellCount();
    CellIndex next = old;
    // Only one coordinate changes, so wrapping stays in the row or column. With n = 10, Left from
    // x = 0 gives 9 and Right from 9 gives 0; y grows upwards.
    switch (_padDir) {
        case PadDir::Left: next.x = old.x - 1 < 0 ? n - 1 : old.x - 1; break;
        case PadDir::Right: next.x = old.x + 1 >= n ? 0 : old.x + 1; break;
        case PadDir::Down: next.y = old.y - 1 < 0 ? n - 1 : old.y - 1; break;
        case PadDir::Up: next.y = old.y + 1 >= n ? 0 : old.y + 1; break;
    }
    PlaceCursor(next);
    mapController->LastTouchIndex = next;
    if (logicController != nullptr) {
        logicController->ChangeLogicGroupColor(old.x, old.y, false);
        logicController->ChangeLogicGroupColor(next.x, next.y, true);
    }
}

void PadController::CheckCell() {
    const bool held = ControlOptions::UseOneHandMode()
                          ? centerButtonPressChecker != nullptr && centerButtonPressChecker->IsPressing()
                          : (oButtonPressChecker != nullptr && oButtonPressChecker->IsPressing()) ||
                                (xButtonPressChecker != nullptr && xButtonPressChecker->IsPressing());
    // With no marking button held, the flag keeps its earlier value.
    if (held && mapChecker != nullptr) _isBeforeWrong = mapChecker->CheckPadCell(mapController->LastTouchIndex);
}

void PadController::OnOxButtonDown() {
    if (mapController->CurControllState() != State::Pad) return;
    // Cleared first, so that a new press lets the repeats mark again, unless this very check sets
    // it once more.
    _isBeforeWrong = false;
    CheckCell();
}

void PadController::OnControl() {
    if (zoomController != nullptr) StartCoroutine(zoomController->ChangeBasicZoomSize());
    if (selectedCellLine != nullptr) selectedCellLine->gameObject()->SetActive(true);
    if (logicController != nullptr) {
        logicController->ChangeLogicGroupColor(mapController->LastTouchIndex.x, mapController->LastTouchIndex.y, true);
    }
}

// Call this before LastTouchIndex changes: it is the only record of the cell whose group colour
// has to be switched off.
void PadController::OffControl() {
    if (selectedCellLine != nullptr) selectedCellLine->gameObject()->SetActive(false);
    if (logicController != nullptr) {
        logicController->ChangeLogicGroupColor(mapController->LastTouchIndex.x, mapController->LastTouchIndex.y, false);
    }
}

}  // namespace game
