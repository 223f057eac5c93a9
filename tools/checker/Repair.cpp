/*
 * Changes a picture one cell at a time until line logic can finish it. Each round takes the board
 * that line logic left open, tries a flip of each eligible unknown cell on a copy, and keeps the
 * best one. The clues are cut afresh from the changed picture every time, so the flips alter the
 * puzzle and its solution together.
 */
#include "tools/checker/Repair.h"

#include <algorithm>
#include <limits>

#include "tools/checker/Solver.h"

namespace nonocheck {

int UndecidedCells(const Grid& picture, std::vector<CellMask>* state) {
    Solver solver(CluesFromGrid(picture));
    auto board = solver.LineLogic();
    const int open = static_cast<int>(std::count(board.begin(), board.end(), kUnknown));
    // The count is taken first because the move empties board. Clues cut from a real grid have at
    // least that grid as a solution, so a count of 0 means solved rather than contradictory.
    if (state != nullptr) *state = std::move(board);
    return open;
}

namespace {

// How many of the eight neighbours differ from `filled` at (x, y): a flip that
// agrees with its surroundings is gentler on the picture.
int Disagreement(const Grid& g, int x, int y, bool filled) {
    int n = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (dx == 0 && dy == 0) continue;
            const int nx = x + dx;
            const int ny = y + dy;
            // Neighbours beyond the edge count as empty: filling a corner whose three inner
            // neighbours are empty scores 8, and emptying it scores 0.
            const bool neighbour = nx >= 0 && ny >= 0 && nx < g.width && ny < g.height && g.At(nx, ny);
            n += neighbour != filled ? 1 : 0;
        }
    }
    return n;
}

}  // namespace

RepairResult Repair(const Grid& picture, const RepairOptions& options) {
    RepairResult result;
    result.grid = picture;
    std::vector<CellMask> state;
    result.undecided = UndecidedCells(result.grid, &state);
    while (result.undecided > 0 && static_cast<int>(result.flips.size()) < options.maxChanges) {
        int bestOpen = std::numeric_limits<int>::max();
        int bestPenalty = std::numeric_limits<int>::max();
        int bestCell = -1;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                if (state[static_cast<std::size_t>(y) * picture.width + x] != kUnknown) continue;
                const bool filled = !result.grid.At(x, y);
                const bool undoes = std::any_of(result.flips.begin(), result.flips.end(),
                                                [&](const CellFlip& f) { return f.x == x && f.y == y; });
                // A cell is flipped at most once, which keeps the loop from going back and forth
                // between two pictures.
                if (undoes) continue;
                Grid trial = result.grid;
                trial.Set(x, y, filled);
                // A blank picture leaves nothing undecided and would otherwise win as the best
                // flip.
                if (trial.FilledCount() == 0) continue;
                const int open = UndecidedCells(trial);
                const int penalty = Disagreement(result.grid, x, y, filled);
                // Fewest open cells wins, then the lower penalty; on a full tie the first cell in
                // row order stays. The winner is taken even if it leaves more cells open than
                // before.
                if (open < bestOpen || (open == bestOpen && penalty < bestPenalty)) {
                    bestOpen = open;
                    bestPenalty = penalty;
                    bestCell = y * picture.width + x;
                }
            }
        }
        // Each open cell has been flipped already or would blank the picture.
        if (bestCell < 0) break;
        const int x = bestCell % picture.width;
        const int y = bestCell / picture.width;
        const bool filled = !result.grid.At(x, y);
        result.grid.Set(x, y, filled);
        result.flips.push_back({x, y, filled});
        // Refreshes state as well, since the next round picks its candidates from it.
        result.undecided = UndecidedCells(result.grid, &state);
    }
    result.solved = result.undecided == 0 && result.grid.FilledCount() > 0;
    return result;
}

}  // namespace nonocheck
