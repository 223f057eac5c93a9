#pragma once
// The move history. While the automatic check is off, each stroke or pad step
// is one step of cell changes; the undo button takes the newest step back and
// the redo button puts the most recently undone one back. While the check is
// on nothing is recorded, both buttons are hidden and both stacks are empty.
// Each button is interactable exactly when its stack holds a step.

#include <vector>

#include "board/CellMotionInfo.h"
#include "engine/Button.h"
#include "engine/Component.h"

namespace game {

class LogicHintGroupController;
class MapChecker;
class MapRenderer;

class UndoController : public engine::Component {
public:
    // Wired in the layout; the board's parts are found through the board whose
    // history this is when left unset.
    engine::Button* undoButton = nullptr;
    engine::Button* redoButton = nullptr;
    MapChecker* mapChecker = nullptr;
    LogicHintGroupController* logicController = nullptr;
    MapRenderer* mapRenderer = nullptr;

    std::vector<std::vector<CellMotionInfo>> prevMotions;  // the newest on top (back)
    std::vector<std::vector<CellMotionInfo>> nextMotions;  // the most recently undone on top

    // Keeps a copy of the step; nothing can be redone after it.
    void AddMotions(const std::vector<CellMotionInfo>& motions);
    // Take back the newest step / put back the most recently undone one. Nothing
    // with an empty stack or on a finished board.
    void UndoButtonClick();
    void RedoButtonClick();
    // Applies a step without rules: undo goes through it from its last entry to
    // its first, setting each cell to its state before the change; redo goes
    // through it in recorded order, setting each to its state after. Each cell's
    // row and column are examined without automatic fill.
    void SetMotions(const std::vector<CellMotionInfo>& motions, bool isUndo);
    // Check on: both buttons hidden, both stacks emptied.
    void OnAutoCheck();
    // Check off: both buttons shown and disabled, both stacks emptied.
    void OffAutoCheck();
    // The buttons for the automatic check now in force (also after a resumed
    // board has set the check for this run).
    void FollowAutoCheck(bool useAutoCheck);

protected:
    // Buttons for the option at creation, and their clicks.
    void Awake() override;

private:
    void UpdateButtons();
    void AfterStep();
    // Resolves the board when left unset; false without a built, unfinished board.
    [[nodiscard]] bool CanApply();
};

}  // namespace game
