#pragma once
// The zoom mode: two fingers pinch the board between minScale and maxScale,
// one finger pans it within the area its scale allows. It owns the class-wide
// scale that every conversion between screen points and board cells reads.
// Outside the mode it slides the board for a stroke dragged past the edge and
// offers the short zoom reset back to the minimum scale. Every change of scale
// or position is announced through OnChangedScale and OnMove.

#include <vector>

#include "controls/Controller.h"
#include "engine/Event.h"
#include "engine/Task.h"
#include "engine/Touch.h"
#include "engine/Transform.h"
#include "engine/Vector2.h"

namespace game {

class MapController;

class ZoomController : public Controller {
public:
    static constexpr float MAP_SIZE = 480.0f;

    // The board's current zoom scale; 1 when not zoomed. The board's start step
    // sets it to the board's own scale before any touch is read, so a zoom left
    // over from an earlier board never shifts the cells of the next one.
    static inline float CurScale = 1.0f;

    // Wired in the scene.
    engine::Transform* _target = nullptr;
    MapController* mapController = nullptr;
    float minScale = 1.0f;
    float maxScale = 2.0f;
    float moveSpeed = 1.0f;    // world units per screen pixel of finger movement
    float zoomPower = 0.002f;  // scale per screen pixel of change in the fingers' distance

    // Raised with CurScale after every change of scale, and after every move of the board.
    engine::Event<float> OnChangedScale;
    engine::Event<> OnMove;

    engine::Vector2 MinMoveableArea{};
    engine::Vector2 MaxMoveableArea{};

    void ControlUpdate() override;
    void OnControl() override {}
    void OffControl() override {}

    void Zoom();
    void Move();
    void UpdateMoveableArea();
    void ClampPos();
    void MoveSlide(engine::Vector2 _plusPos);
    // The timed zoom reset (0.2 s back to minScale); the caller starts it on its
    // own component. Several may run at once; all end at minScale.
    engine::Task ChangeBasicZoomSize();

    // One zoom step of `diff` pixels of finger spread about a screen point, as a
    // pinch would make it (the desktop's wheel and Ctrl+plus / Ctrl+minus).
    void ZoomAt(engine::Vector2 screenPoint, float diff);

protected:
    // After the board's start step: the scale read from the board, the movable
    // area recomputed, before any touch is read.
    void Start() override;

private:
    void ApplyScale(float s);

    std::vector<engine::Touch> _touches;
};

}  // namespace game
