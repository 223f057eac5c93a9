/*
 * Carries changes of the automatic check, automatic fill and picture colour settings over to the
 * board in play. Start connects a handler to each settings signal, and the handlers do nothing
 * until HasBoard finds a usable board. A check switch repaints the marks, judges existing fills
 * when turned on, informs the move history and examines the clue lines again. Check and fill
 * switches end by updating the board's save flag.
 */
#include "board/AutoModeApplier.h"

#include "board/BoardServices.h"
#include "board/LogicHintGroupController.h"
#include "board/MapChecker.h"
#include "board/MapRenderer.h"
#include "board/UndoController.h"
#include "catalogue/SettingChangeController.h"
#include "engine/Object.h"

namespace game {

// A controller assigned beforehand is kept. Without one nothing is connected, but the Change
// methods can still be called directly.
void AutoModeApplier::Start() {
    if (settingChangeController == nullptr) {
        settingChangeController = engine::Object::FindObjectOfType<SettingChangeController>(true);
    }
    if (settingChangeController == nullptr) return;
    autoCheck_ = settingChangeController->OnChangeAutoCheck.Connect([this](bool value) { ChangeAutoCheck(value); });
    autoFill_ = settingChangeController->OnChangeAutoFill.Connect([this](bool value) { ChangeAutoFill(value); });
    // The value is ignored because the repaint reads the setting from BoardServices.
    mapColor_ = settingChangeController->OnChangeMapColor.Connect([this](bool) { ChangeMapColor(); });
}

// Looks up missing references on demand and keeps them for later calls. True guarantees a
// renderer, a clue controller and at least one cell, but not an undo controller, so callers test
// that one themselves.
bool AutoModeApplier::HasBoard() {
    if (mapChecker == nullptr) mapChecker = engine::Object::FindObjectOfType<MapChecker>(true);
    if (mapChecker == nullptr) return false;
    if (undoController == nullptr) undoController = mapChecker->undoController;
    return mapChecker->MaxCellCount() > 0 && mapChecker->mapRenderer != nullptr &&
           mapChecker->logicController != nullptr;
}

// Judges fills made while the check was off. Only marked cells outside the solution are redone;
// correct fills and other states are left as they are.
void AutoModeApplier::ChangeUseAutoCheck() {
    if (!HasBoard()) return;
    MapRenderer* renderer = mapChecker->mapRenderer;
    // Taken before the loop, since the refills below can themselves lose the board.
    const bool wasLost = mapChecker->IsFail();
    const bool mapColor = BoardServices::Current().UseMapColor();
    const int n = mapChecker->MaxCellCount();
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            if (mapChecker->GetCellState(x, y) != CellState::ColorMark || renderer->IsColorPixel(x, y)) continue;
            // Blank again, then filled under the check: a wrong mark. The pixel
            // keeps the repaint's colour (a red cross over it).
            mapChecker->HintChangeCellState(x, y, CellState::None);
            if (mapColor) {
                renderer->SetColorPixel(x, y);
            } else {
                renderer->SetBasicColorPixel(x, y);
            }
            mapChecker->ChangeCellState(x, y, CellState::ColorMark);
        }
    }
    renderer->TextureApply();
    // Only the loss this switch caused: a board already lost keeps the saved
    // entry it set aside for the reward.
    if (!wasLost && mapChecker->IsFail()) mapChecker->Lose();
}

void AutoModeApplier::ChangeUseMapColor() {
    if (!HasBoard()) return;
    MapRenderer* renderer = mapChecker->mapRenderer;
    const BoardServices& services = BoardServices::Current();
    // Picture colours need both settings on; otherwise marks get the basic colour. Both are read
    // from the services, so the stored settings must already hold their new values when this runs.
    const bool colours = services.UseMapColor() && services.UseAutoCheck();
    const int n = mapChecker->MaxCellCount();
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            if (mapChecker->GetCellState(x, y) != CellState::ColorMark) continue;
            if (colours) {
                renderer->SetColorPixel(x, y);
            } else {
                renderer->SetBasicColorPixel(x, y);
            }
        }
    }
    // Applied once after the loop, so a full repaint costs one texture update instead of one per
    // cell.
    renderer->TextureApply();
}

void AutoModeApplier::ChangeAutoCheck(bool useAutoCheck) {
    if (!HasBoard()) return;
    LogicHintGroupController* logic = mapChecker->logicController;
    mapChecker->ActiveLifeController(useAutoCheck);
    ChangeUseMapColor();
    // Set before the fills are judged, because the refills must count as made under the check.
    mapChecker->autocheck = useAutoCheck;
    if (useAutoCheck) {
        ChangeUseAutoCheck();
        if (undoController != nullptr) undoController->OnAutoCheck();
        // Lines that only matched by length would stay complete: the check's
        // matching never re-opens a line by itself.
        logic->ReopenMismatchedLines(mapChecker->colorMarkedChecker());
    } else if (undoController != nullptr) {
        undoController->OffAutoCheck();
    }
    // Needed in both directions, and last, so that it sees the final marks and any lines just
    // reopened.
    logic->AllHintGroupCheck(mapChecker->colorMarkedChecker());
    MarkChanged();
}

// Turning the fill on examines the lines at once; turning it off leaves the cells as they are and
// only updates the save flag.
void AutoModeApplier::ChangeAutoFill(bool useAutoFill) {
    if (!HasBoard()) return;
    if (useAutoFill) mapChecker->logicController->AllHintGroupCheck(mapChecker->colorMarkedChecker());
    MarkChanged();
}

// Changes pixels but no cell state, so the save flag is left alone.
void AutoModeApplier::ChangeMapColor() { ChangeUseMapColor(); }

// A finished board clears the flag, a lost one leaves it untouched, and a board still in play sets
// it. Completion is tested first and so wins over a loss.
void AutoModeApplier::MarkChanged() {
    // A lost board has no entry to write (the loss removed it), nor has a finished one.
    if (mapChecker->logicController->IsComplete()) {
        mapChecker->isSave = false;
    } else if (!mapChecker->IsFail()) {
        mapChecker->isSave = true;
    }
}

}  // namespace game
