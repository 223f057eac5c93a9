#pragma once
// The play board's rule keeper: builds the board when the play screen starts,
// holds every cell's state and applies the marking rules to each touch stroke
// and pad step — which state a stroke writes, which cells it may change, when
// a fill is refused as wrong and costs a life, which clue lines are
// re-examined, and when the board is lost.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "board/CellIndex.h"
#include "board/CellMotionInfo.h"
#include "board/LogicHintGroupController.h"
#include "board/MapCell.h"
#include "catalogue/MapData.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace game {

class CrossMaker;
class HintButtonController;
class LifeController;
class MapRenderer;
class UndoController;

class MapChecker : public engine::Component {
public:
    enum class CheckDir : int { Left = 0, Right = 1, Down = 2, Up = 3 };

    static constexpr engine::Color CROSS_COLOR{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr engine::Color WRONG_COLOR{1.0f, 0.0f, 0.0f, 1.0f};

    // A cell's world box: centre and size.
    struct Bounds {
        engine::Vector3 center;
        engine::Vector3 size;
    };

    // Wired in the layout.
    MapRenderer* mapRenderer = nullptr;
    CrossMaker* crossMaker = nullptr;
    LogicHintGroupController* logicController = nullptr;
    LifeController* lifeController = nullptr;
    UndoController* undoController = nullptr;
    HintButtonController* hintButtonController = nullptr;
    // Opens the fail pop-up.
    std::function<void()> FailPopUp;
    // The pad marks its cell when a mode button is pressed outside one-hand mode.
    std::function<void()> padOxButtonDown;
    // Shows the fill button active exactly when the argument is true, the cross button otherwise.
    std::function<void(bool isColorMark)> showMarkingMode;

    bool IsColorMark = true;
    bool isSave = false;
    MapData* mapData = nullptr;
    bool autocheck = true;
    int hintCount = 0;
    int lifeCount = 0;
    pugi::xml_node _saveNode;

    // The start step: builds the board for MapMgr's current puzzle. False (logged)
    // when there is no puzzle to build.
    bool BuildBoard();
    void CreateMapCells();

    [[nodiscard]] int MaxCellCount() const { return n_; }
    [[nodiscard]] CellState GetCellState(int x, int y) const { return Cell(x, y).State; }
    [[nodiscard]] bool IsColorMarkedCell(int x, int y) const { return Cell(x, y).State == CellState::ColorMark; }
    [[nodiscard]] const MapCell& GetCell(int x, int y) const { return Cell(x, y); }
    // The cell test of every examination of the player's marks.
    [[nodiscard]] const LogicHintGroupController::CellChecker& colorMarkedChecker() const { return colorMarked_; }

    void OnOButtonDown();
    void OnXButtonDown();

    // One finished touch stroke: its first cell, direction and length in cells.
    void CheckTouchCells(CheckDir checkDir, CellIndex startIndex, int length);
    // One pad step; true when the cell got a wrong mark.
    bool CheckPadCell(CellIndex index);
    // The state a stroke starting on (x, y) writes.
    [[nodiscard]] CellState CalcChangeState(int x, int y) const;
    // Applies the marking rules to one cell; false only for a wrong mark just made.
    bool ChangeCellState(int x, int y, CellState changeState);
    // Sets a cell to a state without rules (hints, undo and redo).
    void HintChangeCellState(int x, int y, CellState changeState);
    void CreateCross(int x, int y, engine::Color crossColor);
    void MotionsClear() { _motions.clear(); }
    [[nodiscard]] const std::vector<CellMotionInfo>& motions() const { return _motions; }
    void Lose();
    [[nodiscard]] Bounds GetCellBounds(int x, int y) const;
    void ActiveLifeController(bool value);
    void OnUseHint(int value);
    // Crosses every blank cell of the line.
    void RowAutoFill(int y);
    void ColAutoFill(int x);

    [[nodiscard]] bool IsFail() const { return isFail_; }
    void SetIsFail(bool value) { isFail_ = value; }
    // n × n digits of the cells' states, rows from y = 0, each from x = 0.
    [[nodiscard]] std::string GetStateInfos() const;
    // Back to blank without rules: its cross returned, its pixel cleared.
    void ClearCell(int x, int y);

    // Saved boards (MapSaver): writes the board when it changed since the last
    // save (the app pauses or quits, the player leaves for the list).
    void SaveMap();
    bool SaveMap(int mapIdx, int hints, int lives);
    bool SetStateInfos(std::string_view value);
    // Restores the current puzzle's saved board; false when there is none to use.
    bool LoadSaveData();
    // The reward's handler, after the extra lives are added.
    void BackUpSaveNode();

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    [[nodiscard]] MapCell& Cell(int x, int y) { return _mapCells[static_cast<std::size_t>(y * n_ + x)]; }
    [[nodiscard]] const MapCell& Cell(int x, int y) const { return _mapCells[static_cast<std::size_t>(y * n_ + x)]; }
    [[nodiscard]] bool OnBoard(int x, int y) const { return x >= 0 && y >= 0 && x < n_ && y < n_; }
    // Steps D4 to D8 of every stroke and pad step.
    void FinishStep();
    void MarkingButtonDown(bool isColorMark);

    std::vector<MapCell> _mapCells;  // [y × N + x]
    std::vector<CellMotionInfo> _motions;
    engine::Vector2 _halfCellPos;
    LogicHintGroupController::CellChecker colorMarked_;
    int n_ = 0;
    bool isFail_ = false;
};

}  // namespace game
