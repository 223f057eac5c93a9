#pragma once
// One undoable cell change: the cell and its states before and after.

#include "board/MapCell.h"

namespace game {

struct CellMotionInfo {
    int IndexX = 0;
    int IndexY = 0;
    CellState PrevState = CellState::None;
    CellState NextState = CellState::None;

    constexpr bool operator==(const CellMotionInfo&) const = default;
};

}  // namespace game
