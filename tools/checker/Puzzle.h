#pragma once
// The plain data the checker works on: a picture of filled cells, the clues
// cut from it, and the three-valued cell of a board being reasoned about.

#include <cstdint>
#include <string>
#include <vector>

namespace nonocheck {

// Cell knowledge as a bit set of what the cell may still be.
using CellMask = std::uint8_t;
inline constexpr CellMask kEmpty = 1;
inline constexpr CellMask kFilled = 2;
inline constexpr CellMask kUnknown = kEmpty | kFilled;

// A solution picture: width × height cells, row-major, row 0 at the top (the
// order of the picture file). A cell is true when it must be filled.
struct Grid {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> cells;

    Grid() = default;
    Grid(int w, int h) : width(w), height(h), cells(static_cast<std::size_t>(w) * h, 0) {}
    [[nodiscard]] bool At(int x, int y) const { return cells[static_cast<std::size_t>(y) * width + x] != 0; }
    void Set(int x, int y, bool filled) { cells[static_cast<std::size_t>(y) * width + x] = filled ? 1 : 0; }
    [[nodiscard]] int FilledCount() const;
    bool operator==(const Grid&) const = default;
};

// One run list per row (top to bottom) and per column (left to right).
// An empty list stands for a line with no filled cell.
struct Clues {
    int width = 0;
    int height = 0;
    std::vector<std::vector<int>> rows;
    std::vector<std::vector<int>> cols;
    bool operator==(const Clues&) const = default;
};

[[nodiscard]] Clues CluesFromGrid(const Grid& grid);

// Clues that cannot have a solution for a reason plain to see: a clue whose
// runs and gaps are longer than its line, or rows and columns that fill a
// different number of cells. `line` is the row or column index (-1 when the
// misfit is not one line's); `message` is empty when the clues fit.
struct ClueMisfit {
    std::string message;
    int line = -1;
    bool isRow = false;
};
[[nodiscard]] ClueMisfit FindMisfit(const Clues& clues);
[[nodiscard]] std::vector<int> RunsOf(const std::vector<std::uint8_t>& line);

// Grid drawn with '#' for filled and '.' for empty, one text line per row.
[[nodiscard]] std::string GridToText(const Grid& grid);
// The inverse, for tests and clue-less fixtures: '#', 'X' or '1' fill a cell.
[[nodiscard]] Grid GridFromText(const std::vector<std::string>& rows);

}  // namespace nonocheck
