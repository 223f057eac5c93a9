/*
 * Turns touches into scale and position changes of _target. Whatever the source, a change follows
 * one order: set the scale, recompute the movable area from it, set the position, clamp it to that
 * area, then raise the events, so listeners see final values. CurScale mirrors the target's scale
 * and is what the area is computed from, so the two must change together.
 */
#include "controls/ZoomController.h"

#include <algorithm>
#include <cmath>

#include "controls/MapController.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Time.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

void ZoomController::Start() {
    if (_target != nullptr) CurScale = _target->localScale().x;
    UpdateMoveableArea();
    ClampPos();
}

void ZoomController::ControlUpdate() {
    _touches = engine::Input::touches();
    if (_touches.empty()) {
        OffControl();
        mapController->ChangeControllState(MapController::ControllState::None);
        return;
    }
    // Two fingers zoom about their midpoint and pan as it moves; one pans.
    if (_touches.size() >= 2) {
        Zoom();
    } else {
        Move();
    }
}

// Leaves the position unclamped, because ZoomAt still has to shift the board about its anchor; the
// caller must clamp afterwards.
void ZoomController::ApplyScale(float s) {
    _target->SetLocalScale(Vector3(s, s, s));
    CurScale = s;
    UpdateMoveableArea();
}

void ZoomController::Zoom() {
    if (_target == nullptr || _touches.size() < 2) return;
    const Vector2 p0 = _touches[0].position;
    const Vector2 p1 = _touches[1].position;
    const Vector2 d0 = _touches[0].deltaPosition;
    const Vector2 d1 = _touches[1].deltaPosition;
    const float cur = (p0 - p1).magnitude();
    // Subtracting each delta restores the previous finger positions. Fingers now at x 100 and 300
    // with deltas -10 and 10 were 180 apart and are 200 apart, so diff is 20 and the scale grows
    // by 0.04 at the default zoomPower.
    const float prev = ((p0 - d0) - (p1 - d1)).magnitude();
    // About where the fingers were, then along with them.
    ZoomAt(((p0 - d0) + (p1 - d1)) * 0.5f, cur - prev);
    const Vector2 d = (d0 + d1) * 0.5f;
    if (d.x != 0.0f || d.y != 0.0f) {
        _target->SetPosition(_target->position() + Vector3(d.x, d.y, 0.0f) * moveSpeed);
        ClampPos();
        OnMove.Invoke();
    }
}

void ZoomController::ZoomAt(Vector2 screenPoint, float diff) {
    if (_target == nullptr) return;
    const float before = _target->localScale().x;
    const engine::Camera* cam = engine::Camera::main();
    const Vector3 screen(screenPoint.x, screenPoint.y, 0.0f);
    const Vector3 anchor = cam != nullptr ? cam->ScreenToWorldPoint(screen) : screen;
    const Vector3 from = _target->position();
    ApplyScale(std::clamp(before + diff * zoomPower, minScale, maxScale));
    // The point of the board under the fingers (or the pointer) stays under
    // them as the board grows or shrinks, as far as the board may move.
    if (before > 0.0f) {
        // Uses the clamped scale, so at a limit k is 1 and the board does not drift. With the
        // anchor at 100, the board at 40 and k 1.5, the new x is 100 - 60 * 1.5 = 10.
        const float k = CurScale / before;
        _target->SetPosition(Vector3(anchor.x - (anchor.x - from.x) * k, anchor.y - (anchor.y - from.y) * k, from.z));
    }
    ClampPos();
    OnChangedScale.Invoke(CurScale);
    OnMove.Invoke();
}

void ZoomController::Move() {
    if (_touches.empty() || _touches[0].phase != engine::TouchPhase::Moved || _target == nullptr) return;
    const Vector2 d = _touches[0].deltaPosition;
    _target->SetPosition(_target->position() + Vector3(d.x, d.y, 0.0f) * moveSpeed);
    ClampPos();
    OnMove.Invoke();
}

void ZoomController::UpdateMoveableArea() {
    // Half of what the board has grown beyond its minimum size: with minScale 1, scale 1.5 allows
    // 120 units each way and scale 1 pins the board to the centre. CurScale must not fall below
    // minScale, or the lower bound would exceed the upper one, which std::clamp does not permit.
    const float k = (CurScale - minScale) * MAP_SIZE / 2.0f;
    MinMoveableArea = {-k, -k};
    MaxMoveableArea = {k, k};
}

void ZoomController::ClampPos() {
    if (_target == nullptr) return;
    const Vector3 p = _target->localPosition();
    _target->SetLocalPosition(Vector3(std::clamp(p.x, MinMoveableArea.x, MaxMoveableArea.x),
                                      std::clamp(p.y, MinMoveableArea.y, MaxMoveableArea.y), 0.0f));
}

// The offset is in world units and already scaled by frame time; moveSpeed is not applied.
void ZoomController::MoveSlide(Vector2 _plusPos) {
    if (_target == nullptr) return;
    _target->SetPosition(_target->position() + Vector3(_plusPos.x, _plusPos.y, 0.0f));
    ClampPos();
    OnMove.Invoke();
}

engine::Task ZoomController::ChangeBasicZoomSize() {
    float timer = 0.0f;
    const float lerpTime = 0.2f;
    const float firstScale = _target != nullptr ? _target->localScale().x : CurScale;
    while (timer < lerpTime) {
        timer += engine::Time::deltaTime();
        // Capping t makes the last pass land on minScale however long the frame was. From scale 2
        // to 1, 0.05 s gives t 0.25 and scale 1.75. The area shrinks along with it, so ClampPos
        // draws the board back to the centre.
        const float t = std::min(timer / lerpTime, 1.0f);
        if (_target != nullptr) {
            const float s = firstScale + (minScale - firstScale) * t;
            _target->SetLocalScale(Vector3(s, s, s));
            CurScale = _target->localScale().x;
        }
        UpdateMoveableArea();
        ClampPos();
        OnChangedScale.Invoke(CurScale);
        OnMove.Invoke();
        co_await engine::NextFrame{};
    }
}

}  // namespace game
