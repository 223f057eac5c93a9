#pragma once
// The tutorial board's rule keeper: the 5 x 5 cells, the fill and cross modes
// of the O and X buttons, and the tutorial's one-cell rule. A fill is never
// checked against the solution (no mark is ever wrong), and a stroke that
// starts on a marked cell erases only cells marked the same way, whichever
// mode is chosen. After each stroke the tutorial script's page goal is tested.

#include <string>
#include <vector>

#include "board/CellIndex.h"
#include "board/MapCell.h"
#include "board/MapChecker.h"
#include "engine/Component.h"
#include "engine/Vector2.h"

namespace game {

class ButtonPressChecker;
class CrossMaker;
class HowToAnimationController;
class HowToLogicHintGroupController;
class MapRenderer;
class SpriteSwap;

class HowToMapChecker : public engine::Component {
public:
    using CheckDir = MapChecker::CheckDir;
    static constexpr int SIZE = 5;

    MapRenderer* mapRenderer = nullptr;
    CrossMaker* crossMaker = nullptr;
    HowToLogicHintGroupController* logicController = nullptr;
    ButtonPressChecker* oButtonPressChecker = nullptr;
    ButtonPressChecker* xButtonPressChecker = nullptr;
    SpriteSwap* oButtonSpriteSwap = nullptr;
    SpriteSwap* xButtonSpriteSwap = nullptr;
    HowToAnimationController* animationController = nullptr;

    bool IsColorMark = true;

    void OnOButtonDown();
    void OnXButtonDown();
    [[nodiscard]] bool IsColorMarkedCell(int x, int y) const;
    [[nodiscard]] CellState GetCellState(int x, int y) const { return Cell(x, y).State; }
    // One finished stroke from `start`, `length` cells towards `checkDir`.
    void CheckTouchCells(CheckDir checkDir, CellIndex start, int length);
    [[nodiscard]] CellState CalcChangeState(int x, int y, CellState beforeState) const;
    bool ChangeCellState(int x, int y, CellState firstCellState, CellState changeState);
    // World box of cell (x, y).
    [[nodiscard]] MapChecker::Bounds GetCellBounds(int x, int y) const;
    // 25 digits of the cells' states, rows from y = 0, each from x = 0.
    [[nodiscard]] std::string GetStateInfos() const;
    [[nodiscard]] bool IsBuilt() const { return !_mapCells.empty(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    [[nodiscard]] MapCell& Cell(int x, int y) { return _mapCells[static_cast<std::size_t>(y * SIZE + x)]; }
    [[nodiscard]] const MapCell& Cell(int x, int y) const { return _mapCells[static_cast<std::size_t>(y * SIZE + x)]; }
    void CreateMapCells();
    void ShowMarkingMode();
    // The script's goal for the page just played, after the board's line checks.
    void CheckStep();

    std::vector<MapCell> _mapCells;  // [y × 5 + x]
    engine::Vector2 _halfCellPos;
    bool registered_ = false;
};

}  // namespace game
