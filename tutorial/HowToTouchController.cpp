/*
 * Turns pointer input into strokes on the tutorial board. ControlUpdate starts, extends or ends a
 * stroke each frame: the first cell is fixed at the press, the last one follows the pointer, and
 * the run between them goes to the map checker on release. The first and last cell indices are
 * shared by the highlight, the clue colours and the final stroke, so all three describe the same
 * run.
 */
#include "tutorial/HowToTouchController.h"

#include "board/MapRenderer.h"
#include "controls/TouchController.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "tutorial/HowToAnimationController.h"
#include "tutorial/HowToLogicHintGroupController.h"
#include "tutorial/HowToMapChecker.h"

namespace game {

using engine::Input;
using engine::Vector2;

bool HowToTouchController::Allowed(Vector2 p) const {
    const bool script = animationController == nullptr || animationController->CanTouch(p);
    return script && mapRenderer->OverlapPoint(p);
}

void HowToTouchController::ControlUpdate() {
    // Past this line both pointers are set and the cells exist; the other methods rely on that and
    // don't test again.
    if (mapRenderer == nullptr || mapChecker == nullptr || !mapChecker->IsBuilt()) return;
    if (Input::GetMouseButton(0)) {
        const Vector2 p = Input::mousePosition();
        // A press that began outside can still start a stroke once it slides onto an allowed
        // point.
        if (!Allowed(p)) return;  // the stroke keeps its last end
        if (!isTouching) OnControl();
        TouchingUpdate();
    } else if (isTouching) {
        EndTouch();
    }
}

void HowToTouchController::OnControl() {
    isTouching = true;
    _lastTouchPos = Input::mousePosition();
    _firstTouchIndex = mapRenderer->PointToCellIndex(_lastTouchPos);
    // Both ends start equal, so the update that follows in the same frame has a valid previous
    // cell.
    _lastTouchIndex = _firstTouchIndex;
    if (mapRenderer->highlightCellImage != nullptr) mapRenderer->highlightCellImage->gameObject()->SetActive(true);
}

void HowToTouchController::OffControl() {
    isTouching = false;
    if (mapRenderer->highlightCellImage != nullptr) mapRenderer->highlightCellImage->gameObject()->SetActive(false);
    if (logicController != nullptr) logicController->ChangeLogicGroupColor(_lastTouchIndex.x, _lastTouchIndex.y, false);
}

void HowToTouchController::TouchingUpdate() {
    const Vector2 p = Input::mousePosition();
    const CellIndex c = TouchController::Snap(mapRenderer->PointToCellIndex(p), _firstTouchIndex);
    const CellIndex prev = _lastTouchIndex;
    _lastTouchIndex = c;
    SetHighlightImage(prev, c);
    _lastTouchPos = p;
}

HowToTouchController::CheckDir HowToTouchController::DirAndLengthCalculator(CellIndex lastTouchIndex,
                                                                            int& length) const {
    return TouchController::Run(_firstTouchIndex, lastTouchIndex, length);
}

void HowToTouchController::SetHighlightImage(CellIndex prevTouchIndex, CellIndex lastTouchIndex) {
    int length = 1;
    const CheckDir dir = DirAndLengthCalculator(lastTouchIndex, length);
    TouchController::PlaceHighlight(*mapRenderer, _firstTouchIndex, lastTouchIndex, dir, length);
    if (logicController != nullptr) {
        // The old cell is cleared first: when the finger has not changed cell, the other order
        // would leave its clues uncoloured.
        logicController->ChangeLogicGroupColor(prevTouchIndex.x, prevTouchIndex.y, false);
        logicController->ChangeLogicGroupColor(lastTouchIndex.x, lastTouchIndex.y, true);
    }
}

void HowToTouchController::EndTouch() {
    // The script is asked again here, so a stroke it no longer allows is dropped, but the clean-up
    // below still runs.
    if (Allowed(_lastTouchPos)) {
        int length = 1;
        const CheckDir dir = DirAndLengthCalculator(_lastTouchIndex, length);
        mapChecker->CheckTouchCells(dir, _firstTouchIndex, length);
    }
    OffControl();
}

}  // namespace game
