#include "board/HintButtonController.h"

#include <string>

#include "board/MapRenderer.h"

namespace game {

void HintButtonController::Init() {
    const int n = mapRenderer != nullptr ? mapRenderer->MaxCellCount() : 0;
    checkCellCount = n <= 10 ? 2 : (n <= 15 ? 4 : 5);
    SetUI();
}

void HintButtonController::SetUI() {
    if (hintText != nullptr) hintText->SetText(std::to_string(RemainedHintCount));
    if (hintButton != nullptr && RemainedHintCount == 0) hintButton->SetInteractable(false);
}

}  // namespace game
