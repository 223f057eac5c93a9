#pragma once
// The move history's steps: each stroke or pad step made while the automatic
// check is off is one step. (Undo, redo and their buttons come with the move
// history.)

#include <vector>

#include "board/CellMotionInfo.h"
#include "engine/Component.h"

namespace game {

class UndoController : public engine::Component {
public:
    std::vector<std::vector<CellMotionInfo>> prevMotions;  // the newest on top (back)
    std::vector<std::vector<CellMotionInfo>> nextMotions;

    // Keeps a copy of the step; nothing can be redone after it.
    void AddMotions(const std::vector<CellMotionInfo>& motions);
};

}  // namespace game
