/*
 * Spends a hint by listing the cells it may change, drawing some at random and changing them
 * through the board checker, which is followed by a check of the two lines through each. Init
 * belongs after the board is built, because the cells per use depend on its side. FindBoard fills
 * the references left unset and runs again at each use.
 */
#include "board/HintButtonController.h"

#include <string>

#include "board/BoardServices.h"
#include "board/LogicHintGroupController.h"
#include "board/MapChecker.h"
#include "board/MapRenderer.h"
#include "engine/Object.h"

namespace game {

void HintButtonController::Awake() {
    if (hintButton != nullptr) hintButton->onClick.Subscribe([this] { UseHint(); });
}

void HintButtonController::Init() {
    FindBoard();
    const int n = mapRenderer != nullptr ? mapRenderer->MaxCellCount() : 0;
    // A side of 10 gives 2 cells, 15 gives 4 and 20 gives 5.
    checkCellCount = n <= 10 ? 2 : (n <= 15 ? 4 : 5);
    SetUI();
}

void HintButtonController::SetUI() {
    if (hintText != nullptr) hintText->SetText(std::to_string(RemainedHintCount));
    if (hintButton != nullptr && RemainedHintCount == 0) hintButton->SetInteractable(false);
}

bool HintButtonController::FindBoard() {
    if (mapChecker == nullptr) {
        for (MapChecker* board : engine::Object::FindObjectsOfType<MapChecker>(true)) {
            // Matching on the board's own button avoids taking another board.
            if (board->hintButtonController == this) mapChecker = board;
        }
    }
    if (mapChecker == nullptr) return false;
    if (mapRenderer == nullptr) mapRenderer = mapChecker->mapRenderer;
    if (logicController == nullptr) logicController = mapChecker->logicController;
    return mapRenderer != nullptr && logicController != nullptr && mapChecker->MaxCellCount() > 0;
}

void HintButtonController::UseHint() {
    // FindBoard has to come before IsComplete, as it is what makes logicController non-null.
    if (RemainedHintCount <= 0 || !FindBoard() || logicController->IsComplete()) return;
    const BoardServices& services = BoardServices::Current();
    const bool autoCheck = services.UseAutoCheck();
    const int n = mapChecker->MaxCellCount();
    candidates_.clear();
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const CellState state = mapChecker->GetCellState(x, y);
            if (mapRenderer->IsColorPixel(x, y)) {
                if (state == CellState::None || state == CellState::CrossMark) {
                    candidates_.push_back({x, y, CellState::ColorMark});
                }
            } else if (!autoCheck && state == CellState::ColorMark) {
                candidates_.push_back({x, y, CellState::CrossMark});
            }
        }
    }
    engine::Random& rng = random != nullptr ? *random : engine::Random::Shared();
    const LogicHintGroupController::CellChecker& marked = mapChecker->colorMarkedChecker();
    int picked = 0;
    // A pick that finishes the board ends the use: the completion screen has
    // taken the board (and its pooled crosses) over.
    for (int k = 0; k < checkCellCount && candidates_.size() >= 2 && !logicController->IsComplete(); ++k) {
        // The upper bound must be exclusive, because i indexes the list directly.
        const int i = rng.Range(0, static_cast<int>(candidates_.size()));
        const Candidate c = candidates_[static_cast<std::size_t>(i)];
        // Removing the pick prevents a repeat and shrinks the list that the loop condition tests:
        // with 3 candidates and 4 cells allowed, two are changed and one is left.
        candidates_.erase(candidates_.begin() + i);
        mapChecker->HintChangeCellState(c.x, c.y, c.next);
        // Both lines are examined after the change, since the new state can alter the runs of
        // each.
        logicController->RowHintGroupCheck(c.y, marked, true);
        logicController->ColHintGroupCheck(c.x, marked, true);
        ++picked;
    }
    if (picked == 0) return;
    mapRenderer->TextureApply();
    // Crosses the automatic fill added after the hint are not undoable.
    mapChecker->MotionsClear();
    // Lowered first, so that the label and the listeners get the new count.
    --RemainedHintCount;
    SetUI();
    OnUseHint(RemainedHintCount);
    services.PlayEfx("hint");
    // A finished board's saved entry is gone; nothing is left to save.
    if (logicController->IsComplete()) mapChecker->isSave = false;
}

}  // namespace game
