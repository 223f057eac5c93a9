#include "tutorial/HowToTouchController.h"

#include <algorithm>
#include <cstdlib>

#include "board/MapRenderer.h"
#include "controls/TouchController.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "tutorial/HowToAnimationController.h"
#include "tutorial/HowToLogicHintGroupController.h"
#include "tutorial/HowToMapChecker.h"

namespace game {

using engine::Input;
using engine::Vector2;
using engine::Vector3;

bool HowToTouchController::Allowed(Vector2 p) const {
    const bool script = animationController == nullptr || animationController->CanTouch(p);
    return script && mapRenderer->OverlapPoint(p);
}

void HowToTouchController::ControlUpdate() {
    if (mapRenderer == nullptr || mapChecker == nullptr || !mapChecker->IsBuilt()) return;
    if (Input::GetMouseButton(0)) {
        const Vector2 p = Input::mousePosition();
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
    const CellIndex f = _firstTouchIndex;
    const CellIndex e = lastTouchIndex;
    if (e.x == f.x) {
        length = std::abs(e.y - f.y) + 1;
        return f.y < e.y ? CheckDir::Up : CheckDir::Down;
    }
    length = std::abs(e.x - f.x) + 1;
    return f.x < e.x ? CheckDir::Right : CheckDir::Left;
}

void HowToTouchController::SetHighlightImage(CellIndex prevTouchIndex, CellIndex lastTouchIndex) {
    const CellIndex m{std::min(_firstTouchIndex.x, lastTouchIndex.x), std::min(_firstTouchIndex.y, lastTouchIndex.y)};
    int length = 1;
    const CheckDir dir = DirAndLengthCalculator(lastTouchIndex, length);
    if (engine::RectTransform* rect = mapRenderer->highlightCellImage) {
        const Vector2 corner = mapRenderer->GetCellPos(m.x, m.y);
        rect->SetLocalPosition(Vector3(corner.x, corner.y, 0.0f));
        const float s = mapRenderer->CellSize();
        const float run = s * static_cast<float>(length);
        rect->SetSizeDelta(dir == CheckDir::Left || dir == CheckDir::Right ? Vector2(run, s) : Vector2(s, run));
    }
    if (logicController != nullptr) {
        logicController->ChangeLogicGroupColor(prevTouchIndex.x, prevTouchIndex.y, false);
        logicController->ChangeLogicGroupColor(lastTouchIndex.x, lastTouchIndex.y, true);
    }
}

void HowToTouchController::EndTouch() {
    if (Allowed(_lastTouchPos)) {
        int length = 1;
        const CheckDir dir = DirAndLengthCalculator(_lastTouchIndex, length);
        mapChecker->CheckTouchCells(dir, _firstTouchIndex, length);
    }
    OffControl();
}

}  // namespace game
