#include "controls/MapController.h"

#include "board/MapRenderer.h"

namespace game {

void MapController::Start() {
    if (mapRenderer != nullptr) LastTouchIndex = {0, mapRenderer->MaxCellCount() - 1};
}

}  // namespace game
