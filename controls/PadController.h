#pragma once
// The direction pad: moves a cursor frame over the board one cell at a time,
// with key repeat while a direction is held (the first repeat after 0.3 s of
// waiting plus 0.2 s, then every 0.2 s, at most one per frame), wrapping round
// within its row or column, and marks the cursor cell while O or X is held
// (in one-hand mode: the centre button). A repeat that made a wrong mark stops
// marking until a marking or direction button is pressed again.

#include "board/CellIndex.h"
#include "controls/Controller.h"

namespace game {

class ButtonPressChecker;
class LogicHintGroupController;
class MapChecker;
class MapController;
class MapRenderer;
class SelectedCellLine;
class SpriteSwap;
class ZoomController;

class PadController : public Controller {
public:
    enum class PadDir : int { Left = 0, Right = 1, Down = 2, Up = 3 };

    static constexpr float FIRST_WAIT_TIME = 0.3f;
    static constexpr float MOVE_DELAY = 0.2f;

    // Wired in the scene.
    MapController* mapController = nullptr;
    MapRenderer* mapRenderer = nullptr;
    MapChecker* mapChecker = nullptr;
    ZoomController* zoomController = nullptr;
    SelectedCellLine* selectedCellLine = nullptr;
    ButtonPressChecker* oButtonPressChecker = nullptr;
    ButtonPressChecker* xButtonPressChecker = nullptr;
    LogicHintGroupController* logicController = nullptr;
    ButtonPressChecker* centerButtonPressChecker = nullptr;

    bool isPressing = false;

    void PadButtonDown(PadDir padDir, SpriteSwap* spriteSwap);
    void PadButtonUp(PadDir padDir);
    void ControlUpdate() override;
    void MoveCell();
    void CheckCell();
    void OnOxButtonDown();
    void OnControl() override;
    void OffControl() override;

    [[nodiscard]] PadDir padDir() const { return _padDir; }
    [[nodiscard]] bool isBeforeWrong() const { return _isBeforeWrong; }

protected:
    // After the board's start step: the frame sized to a cell.
    void Start() override;

private:
    void PlaceCursor(CellIndex cell);

    PadDir _padDir = PadDir::Left;
    float _firstPressedTime = 0.0f;
    float _pressingTime = 0.0f;
    bool _isBeforeWrong = false;
    SpriteSwap* _spriteSwap = nullptr;
};

}  // namespace game
