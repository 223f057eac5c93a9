/*
 * Runs one stroke from press to release. OnControl fixes the first cell, then ControlUpdate runs
 * once per step: while the button is held, TouchingUpdate moves the end cell, handing over to
 * DragMove when the pointer is off the board, and on release EndTouch applies the stroke and
 * returns to the None state. The stroke is described by _firstTouchIndex and
 * mapController->LastTouchIndex, which must always hold the cell whose clue lines are lit, because
 * that is the cell OffControl dims.
 */
#include "controls/TouchController.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "board/LogicHintGroupController.h"
#include "board/MapRenderer.h"
#include "controls/ControlOptions.h"
#include "controls/MapController.h"
#include "controls/SelectCellsCount.h"
#include "controls/ZoomController.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"

namespace game {

using engine::Input;
using engine::Vector2;
using engine::Vector3;

void TouchController::Start() { mainCam = engine::Camera::main(); }

bool TouchController::PointerHeld() const {
    return Input::GetMouseButton(mapController != nullptr ? mapController->strokeButton : 0);
}

void TouchController::ShowStroke(bool show) {
    if (mapRenderer != nullptr && mapRenderer->highlightCellImage != nullptr) {
        mapRenderer->highlightCellImage->gameObject()->SetActive(show);
    }
    if (selectCellsCount != nullptr) selectCellsCount->gameObject()->SetActive(show);
}

void TouchController::ControlUpdate() {
    if (PointerHeld()) {
        TouchingUpdate();
    } else {
        EndTouch();
    }
    // This is tested after the stroke update, so the second finger's first frame may still move
    // the end cell before the stroke is dropped.
    if (ControlOptions::UseZoom() && Input::touchCount() > 1) {
        // The stroke is dropped without being applied.
        OffControl();
        mapController->ChangeControllState(MapController::ControllState::Zoom);
    }
}

void TouchController::OnControl() {
    // Stored here as well as in TouchingUpdate, so a release before the first held update still
    // gives EndTouch a position from this stroke.
    _lastTouchPos = Input::mousePosition();
    const CellIndex cell = mapRenderer->PointToCellIndex(_lastTouchPos);
    _firstTouchIndex = cell;
    mapController->LastTouchIndex = cell;
    ShowStroke(true);
}

void TouchController::OffControl() {
    ShowStroke(false);
    if (logicController != nullptr) {
        logicController->ChangeLogicGroupColor(mapController->LastTouchIndex.x, mapController->LastTouchIndex.y, false);
    }
}

// A tie goes to the column because the comparison is strict. With first (2,3), raw (6,5) gives dx
// 4 and dy 2, hence (6,3), while raw (4,5) gives 2 and 2, hence (2,5).
CellIndex TouchController::Snap(CellIndex raw, CellIndex first) {
    const int dx = std::abs(raw.x - first.x);
    const int dy = std::abs(raw.y - first.y);
    return dy < dx ? CellIndex{raw.x, first.y} : CellIndex{first.x, raw.y};
}

void TouchController::TouchingUpdate() {
    const Vector2 p = Input::mousePosition();
    if (mapRenderer->OverlapPoint(p)) {
        const CellIndex c = Snap(mapRenderer->PointToCellIndex(p), _firstTouchIndex);
        // The old end cell is read before it is overwritten, since SetHighlightImage needs it to
        // dim the clue lines lit last time.
        const CellIndex prev = mapController->LastTouchIndex;
        mapController->LastTouchIndex = c;
        SetHighlightImage(prev, c);
    } else {
        DragMove(p);
    }
    // Positions off the board are kept too, because EndTouch judges the stroke by where the
    // pointer last was while held.
    _lastTouchPos = p;
}

// Expects cells that Snap has already put on one line; x is tested first. Both ends count, so
// (2,3) to (6,3) is Right with length 5, and a single cell is Down with length 1.
TouchController::CheckDir TouchController::Run(CellIndex first, CellIndex last, int& length) {
    if (last.x == first.x) {
        length = std::abs(last.y - first.y) + 1;
        return first.y < last.y ? CheckDir::Up : CheckDir::Down;
    }
    length = std::abs(last.x - first.x) + 1;
    return first.x < last.x ? CheckDir::Right : CheckDir::Left;
}

void TouchController::PlaceHighlight(MapRenderer& renderer, CellIndex first, CellIndex last, CheckDir dir,
                                     int length) {
    engine::RectTransform* rect = renderer.highlightCellImage;
    if (rect == nullptr) return;
    // Taking the smaller index on each axis places a Left or Down stroke exactly like the Right or
    // Up stroke over the same cells, so the size never has to be negative.
    const Vector2 corner = renderer.GetCellPos(std::min(first.x, last.x), std::min(first.y, last.y));
    rect->SetLocalPosition(Vector3(corner.x, corner.y, 0.0f));
    const float s = renderer.CellSize();
    const float run = s * static_cast<float>(length);
    rect->SetSizeDelta(dir == CheckDir::Left || dir == CheckDir::Right ? Vector2(run, s) : Vector2(s, run));
}

TouchController::CheckDir TouchController::DirAndLengthCalculator(CellIndex lastTouchIndex, int& length) const {
    return Run(_firstTouchIndex, lastTouchIndex, length);
}

void TouchController::SetHighlightImage(CellIndex prevTouchIndex, CellIndex lastTouchIndex) {
    int length = 1;
    const CheckDir dir = DirAndLengthCalculator(lastTouchIndex, length);
    PlaceHighlight(*mapRenderer, _firstTouchIndex, lastTouchIndex, dir, length);
    if (logicController != nullptr) {
        // The old cell is dimmed before the new one is lit. When both are the same cell or share a
        // row or column, the reverse order would leave the shared clue line dark.
        logicController->ChangeLogicGroupColor(prevTouchIndex.x, prevTouchIndex.y, false);
        logicController->ChangeLogicGroupColor(lastTouchIndex.x, lastTouchIndex.y, true);
    }
    if (selectCellsCount != nullptr) {
        selectCellsCount->SetPosition(Input::mousePosition(), dir == CheckDir::Left || dir == CheckDir::Right);
        selectCellsCount->SetText(length);
    }
}

void TouchController::EndTouch() {
    if (mapRenderer->UseTouchCheck(_lastTouchPos) && mapChecker != nullptr) {
        int length = 1;
        const CheckDir dir = DirAndLengthCalculator(mapController->LastTouchIndex, length);
        mapChecker->CheckTouchCells(dir, _firstTouchIndex, length);
    }
    OffControl();
    mapController->ChangeControllState(MapController::ControllState::None);
}

// Handles a pointer outside the board: finds the nearest edge cell, lets the stroke reach one cell
// further where that cell is fully in view, and slides the board the opposite way to bring more
// cells in.
void TouchController::DragMove(Vector2 touchPos) {
    auto toScreen = [this](Vector2 world) {
        return mainCam != nullptr ? mainCam->WorldToScreenPoint(Vector3(world.x, world.y, 0.0f)).xy() : world;
    };
    const Vector2 w = mapRenderer->ScreenToWorld(touchPos);
    Vector2 slide{0.0f, 0.0f};
    const engine::Rect b = mapRenderer->GetBounds();
    const Vector2 sMin = toScreen(b.min());
    const Vector2 sMax = toScreen(b.max());
    // The pointer is pulled back to the nearest edge in screen space, because PointToCellIndex
    // takes screen points; which side was left is decided below in world space.
    const Vector2 q{std::clamp(touchPos.x, sMin.x, sMax.x), std::clamp(touchPos.y, sMin.y, sMax.y)};
    CellIndex c = mapRenderer->PointToCellIndex(q);
    Vector2 cMin{};
    Vector2 cMax{};
    if (mapChecker != nullptr) {
        const MapChecker::Bounds cell = mapChecker->GetCellBounds(c.x, c.y);
        const Vector2 half = cell.size.xy() * 0.5f;
        cMin = toScreen(cell.center.xy() - half);
        cMax = toScreen(cell.center.xy() + half);
    }
    if (w.x > b.max().x) {
        slide.x = -1.0f;
        // The end moves on only if this cell's far edge lies inside the area's edge. A cell cut by
        // the edge stays the end until the slide has uncovered it.
        if (cMax.x < sMax.x) c.x += 1;
    } else if (w.x < b.min().x) {
        slide.x = 1.0f;
        if (sMin.x < cMin.x) c.x -= 1;
    }
    if (w.y > b.max().y) {
        slide.y = -1.0f;
        if (cMax.y < sMax.y) c.y += 1;
    } else if (w.y < b.min().y) {
        slide.y = 1.0f;
        if (sMin.y < cMin.y) c.y -= 1;
    }
    const int n = mapRenderer->MaxCellCount();
    c.x = std::clamp(c.x, 0, n - 1);
    c.y = std::clamp(c.y, 0, n - 1);
    // Snapping comes after the clamp, so the end is within the board and on the first cell's row
    // or column even when the pointer left past a corner.
    c = Snap(c, _firstTouchIndex);
    SetHighlightImage(mapController->LastTouchIndex, c);
    mapController->LastTouchIndex = c;
    if (zoomController != nullptr && (slide.x != 0.0f || slide.y != 0.0f)) {
        // Dividing by the length keeps a diagonal slide as fast as a straight one: (-1,-1) becomes
        // about (-0.71,-0.71). The speed is 250 units per second, about 4.2 in a frame of 1/60 s,
        // and the test above rules out division by zero.
        const float len = std::sqrt(slide.x * slide.x + slide.y * slide.y);
        zoomController->MoveSlide(slide / len * (250.0f * engine::Time::deltaTime()));
    }
}

}  // namespace game
