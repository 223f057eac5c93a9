#pragma once
// The touch mode: one finger on the board draws a straight stroke along the
// first cell's row or column. While it runs, a highlight covers the run, the
// clue lines of its end cell are highlighted and a label shows its length; on
// release it goes to the board rules as one stroke, unless the finger was
// lifted left of or above the board, which cancels it. A finger held beyond
// the board's visible area slides a zoomed board so hidden cells come into
// reach; a second finger (zooming allowed) drops the stroke for the zoom mode.

#include "board/CellIndex.h"
#include "board/MapChecker.h"
#include "controls/Controller.h"
#include "engine/Camera.h"
#include "engine/Vector2.h"

namespace game {

class LogicHintGroupController;
class MapController;
class MapRenderer;
class SelectCellsCount;
class ZoomController;

class TouchController : public Controller {
public:
    using CheckDir = MapChecker::CheckDir;

    // Wired in the scene.
    MapController* mapController = nullptr;
    MapRenderer* mapRenderer = nullptr;
    MapChecker* mapChecker = nullptr;
    ZoomController* zoomController = nullptr;
    LogicHintGroupController* logicController = nullptr;
    SelectCellsCount* selectCellsCount = nullptr;

    void ControlUpdate() override;
    void OnControl() override;
    void OffControl() override;

    void TouchingUpdate();
    void EndTouch();
    // The stroke's direction from the first cell towards lastTouchIndex, and its length.
    [[nodiscard]] CheckDir DirAndLengthCalculator(CellIndex lastTouchIndex, int& length) const;
    void SetHighlightImage(CellIndex prevTouchIndex, CellIndex lastTouchIndex);
    void DragMove(engine::Vector2 touchPos);

    // The end cell of a stroke from `first` whose finger is over `raw`: on
    // first's row when the run is wider than tall, else on its column.
    [[nodiscard]] static CellIndex Snap(CellIndex raw, CellIndex first);
    // A run from `first` to `last` on one row or column: its direction and its
    // length in cells.
    [[nodiscard]] static CheckDir Run(CellIndex first, CellIndex last, int& length);
    // Lays the renderer's highlight over that run.
    static void PlaceHighlight(MapRenderer& renderer, CellIndex first, CellIndex last, CheckDir dir, int length);

    [[nodiscard]] CellIndex firstTouchIndex() const { return _firstTouchIndex; }

protected:
    void Start() override;

private:
    [[nodiscard]] bool PointerHeld() const;
    void ShowStroke(bool show);

    CellIndex _firstTouchIndex;
    engine::Vector2 _lastTouchPos;
    engine::Camera* mainCam = nullptr;
};

}  // namespace game
