#pragma once
// Repair for content making: a picture that line logic cannot finish (it is
// ambiguous or needs guessing) is changed a pixel at a time, each time taking
// the flip inside the undecided region that leaves the fewest cells undecided,
// preferring flips that agree with their neighbours so the picture keeps its
// look. Line-solvable implies unique, so a finished repair is proven.

#include <vector>

#include "tools/checker/Puzzle.h"

namespace nonocheck {

struct RepairOptions {
    int maxChanges = 16;
};

struct CellFlip {
    int x = 0;
    int y = 0;            // from the top row
    bool filled = false;  // the cell's value after the flip
    bool operator==(const CellFlip&) const = default;
};

struct RepairResult {
    bool solved = false;         // the repaired grid is non-empty, unique and line-solvable
    Grid grid;                   // the picture after the flips
    std::vector<CellFlip> flips; // in the order made
    int undecided = 0;           // cells line logic leaves open on the result
};

[[nodiscard]] RepairResult Repair(const Grid& picture, const RepairOptions& options = {});

// Cells that line logic leaves undecided on a picture's own clues.
[[nodiscard]] int UndecidedCells(const Grid& picture, std::vector<CellMask>* state = nullptr);

}  // namespace nonocheck
