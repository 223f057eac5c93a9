/*
 * Keeps two stacks of steps and moves a step from one to the other as it is undone or redone. A
 * click checks that the board can change, applies the step's cell changes, files the step on the
 * opposite stack and then refreshes the buttons. Recording a new step empties the redo stack.
 * Switching the automatic check either way empties both.
 */
#include "board/UndoController.h"

#include <cstddef>

#include "board/BoardServices.h"
#include "board/LogicHintGroupController.h"
#include "board/MapChecker.h"
#include "board/MapRenderer.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace game {

void UndoController::Awake() {
    FollowAutoCheck(BoardServices::Current().UseAutoCheck());
    if (undoButton != nullptr) undoButton->onClick.Subscribe([this] { UndoButtonClick(); });
    if (redoButton != nullptr) redoButton->onClick.Subscribe([this] { RedoButtonClick(); });
}

void UndoController::FollowAutoCheck(bool useAutoCheck) {
    if (useAutoCheck) {
        OnAutoCheck();
    } else {
        OffAutoCheck();
    }
}

void UndoController::AddMotions(const std::vector<CellMotionInfo>& motions) {
    prevMotions.push_back(motions);
    nextMotions.clear();
    UpdateButtons();
}

// Finds the board whose history this is by looking for the one that points back here, then borrows
// its clue controller and renderer where they are unset. It runs before a step is popped, so a
// refused click leaves both stacks as they were.
bool UndoController::CanApply() {
    if (mapChecker == nullptr) {
        for (MapChecker* board : engine::Object::FindObjectsOfType<MapChecker>(true)) {
            if (board->undoController == this) mapChecker = board;
        }
    }
    if (mapChecker == nullptr) return false;
    if (logicController == nullptr) logicController = mapChecker->logicController;
    if (mapRenderer == nullptr) mapRenderer = mapChecker->mapRenderer;
    return mapChecker->MaxCellCount() > 0 && logicController != nullptr && !logicController->IsComplete();
}

void UndoController::UndoButtonClick() {
    if (prevMotions.empty() || !CanApply()) return;
    // The step is moved out before its emptied slot is popped, and moved on to the other stack
    // afterwards, so its cell list is never copied.
    std::vector<CellMotionInfo> step = std::move(prevMotions.back());
    prevMotions.pop_back();
    SetMotions(step, true);
    nextMotions.push_back(std::move(step));
    AfterStep();
}

void UndoController::RedoButtonClick() {
    if (nextMotions.empty() || !CanApply()) return;
    std::vector<CellMotionInfo> step = std::move(nextMotions.back());
    nextMotions.pop_back();
    SetMotions(step, false);
    prevMotions.push_back(std::move(step));
    AfterStep();
}

void UndoController::AfterStep() {
    UpdateButtons();
    // Whatever the board's motion list holds is dropped here, so it cannot be carried into the
    // next recorded step.
    mapChecker->MotionsClear();
    // A step that finished the board leaves nothing to save: its saved entry is gone.
    if (logicController->IsComplete()) mapChecker->isSave = false;
}

void UndoController::SetMotions(const std::vector<CellMotionInfo>& motions, bool isUndo) {
    if (motions.empty() || !CanApply()) return;
    const auto apply = [this, isUndo](const CellMotionInfo& m) {
        mapChecker->HintChangeCellState(m.IndexX, m.IndexY, isUndo ? m.PrevState : m.NextState);
        // The cell is set before its lines are examined, so the check sees the new state.
        // Automatic fill stays off because crosses it laid would be changes that the step does not
        // contain.
        logicController->RowHintGroupCheck(m.IndexY, mapChecker->colorMarkedChecker(), false);
        logicController->ColHintGroupCheck(m.IndexX, mapChecker->colorMarkedChecker(), false);
    };
    // Backwards for undo: a cell changed twice in one step (erased, then crossed
    // by the automatic fill) ends in its state from before the step. An entry
    // that finishes the board ends the step: a finished board does not change.
    const std::size_t count = motions.size();
    for (std::size_t k = 0; k < count && !logicController->IsComplete(); ++k) {
        // With three entries undo visits 2, 1, 0 and redo visits 0, 1, 2. For a cell recorded as
        // filled to blank and then blank to crossed, undo restores blank and then filled; going
        // forwards would end on blank.
        apply(motions[isUndo ? count - 1 - k : k]);
    }
    if (mapRenderer != nullptr) mapRenderer->TextureApply();
}

void UndoController::OnAutoCheck() {
    // Nothing is recorded while the check is on, so kept steps could describe states the cells no
    // longer have.
    prevMotions.clear();
    nextMotions.clear();
    if (undoButton != nullptr) undoButton->gameObject()->SetActive(false);
    if (redoButton != nullptr) redoButton->gameObject()->SetActive(false);
}

void UndoController::OffAutoCheck() {
    prevMotions.clear();
    nextMotions.clear();
    if (undoButton != nullptr) undoButton->gameObject()->SetActive(true);
    if (redoButton != nullptr) redoButton->gameObject()->SetActive(true);
    // Runs after the stacks are emptied, which leaves both visible buttons disabled until a step
    // is recorded.
    UpdateButtons();
}

void UndoController::UpdateButtons() {
    if (undoButton != nullptr) undoButton->SetInteractable(!prevMotions.empty());
    if (redoButton != nullptr) redoButton->SetInteractable(!nextMotions.empty());
}

}  // namespace game
