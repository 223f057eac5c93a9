#pragma once
// One board cell: where it is, what the player marked on it, and the pooled
// cross shown on a crossed or wrong cell.

#include "board/CellIndex.h"
#include "engine/Object.h"
#include "services/PoolableObject.h"

namespace game {

class MapCell {
public:
    enum class CellState : int {
        None = 0,       // blank
        ColorMark = 1,  // marked filled
        CrossMark = 2,  // marked empty (grey cross)
        Wrong = 3,      // a fill the automatic check refused (red cross); never changes again
    };

    CellIndex Index;
    CellState State = CellState::None;
    engine::Ref<PoolableObject> Cross;

    // Returns the cross to its pool; the cell shows none afterwards.
    void DisposeCross();
};

using CellState = MapCell::CellState;

}  // namespace game
