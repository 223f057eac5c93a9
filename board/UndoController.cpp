#include "board/UndoController.h"

namespace game {

void UndoController::AddMotions(const std::vector<CellMotionInfo>& motions) {
    prevMotions.push_back(motions);
    nextMotions.clear();
}

}  // namespace game
