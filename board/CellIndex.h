#pragma once
// A board cell: column x from the left edge, row y from the bottom edge (row 0
// is the bottom row). Cell (x, y) is pixel (x, y) of the board texture.

namespace game {

struct CellIndex {
    int x = 0;
    int y = 0;

    constexpr bool operator==(const CellIndex&) const = default;
};

}  // namespace game
