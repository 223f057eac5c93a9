#pragma once
// The exact line solver: given one line's clue and what is known of its cells,
// it finds every cell that has the same value in all arrangements of the clue
// that fit, by dynamic programming over (cell, run) pairs: O(length × runs).
// Lines of up to 62 cells run the same recurrences on 64-bit words, every
// cell of a run at once: O(length + runs × 6) word operations.

#include <cstdint>
#include <span>
#include <vector>

#include "tools/checker/Puzzle.h"

namespace nonocheck {

class LineSolver {
public:
    // Narrows `line` in place to what every fitting arrangement agrees on.
    // Returns false (and leaves `line` unchanged) when no arrangement fits.
    bool Solve(std::span<const int> clue, std::span<CellMask> line);

    // The same answer by the table of (cell, run) pairs, for lines of any
    // length; Solve uses it past kWordCells.
    bool SolveByTable(std::span<const int> clue, std::span<CellMask> line);

    static constexpr int kWordCells = 62;  // the cells, the pad and the end fit one word

    // A line of n <= kWordCells cells as two words, bit i for cell i: may it
    // be empty, may it be filled. Narrows both in place; false (both left
    // alone) when no arrangement fits.
    static bool SolveWords(std::span<const int> clue, int n, std::uint64_t& mayEmpty, std::uint64_t& mayFill);

private:
    bool SolveByWord(std::span<const int> clue, std::span<CellMask> line);

    // Scratch tables kept between calls so a solve allocates nothing once warm.
    std::vector<char> _front;   // (n + 2) × (k + 1): prefix [0, i) holds runs [0, j)
    std::vector<char> _back;    // (n + 2) × (k + 1): suffix [i, n] holds runs [j, k)
    std::vector<int> _blocked;  // prefix count of cells known empty
    std::vector<int> _fillDiff; // difference array of cells some run may cover
    std::vector<int> _need;     // cells taken by the first j runs and their gaps
};

}  // namespace nonocheck
