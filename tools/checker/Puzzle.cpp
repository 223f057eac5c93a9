/*
 * Turns a grid of cells into the run lengths that form its clues, and converts grids to and from
 * text. Rows and columns are both copied into a flat line and measured by RunsOf, so the two kinds
 * of clue follow the same rules.
 */
#include "tools/checker/Puzzle.h"

#include <stdexcept>

namespace nonocheck {

int Grid::FilledCount() const {
    int n = 0;
    for (auto c : cells) n += c != 0 ? 1 : 0;
    return n;
}

// Counts up through filled cells and stores the count at each gap: 1,1,0,1 gives {2, 1}. A blank
// line gives an empty list, not {0}.
std::vector<int> RunsOf(const std::vector<std::uint8_t>& line) {
    std::vector<int> runs;
    int run = 0;
    for (auto c : line) {
        if (c != 0) {
            ++run;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    // A run that touches the end of the line has no gap after it to store it.
    if (run > 0) runs.push_back(run);
    return runs;
}

Clues CluesFromGrid(const Grid& grid) {
    Clues clues;
    clues.width = grid.width;
    clues.height = grid.height;
    std::vector<std::uint8_t> line;
    for (int y = 0; y < grid.height; ++y) {
        line.clear();
        for (int x = 0; x < grid.width; ++x) line.push_back(grid.At(x, y) ? 1 : 0);
        clues.rows.push_back(RunsOf(line));
    }
    for (int x = 0; x < grid.width; ++x) {
        line.clear();
        for (int y = 0; y < grid.height; ++y) line.push_back(grid.At(x, y) ? 1 : 0);
        clues.cols.push_back(RunsOf(line));
    }
    return clues;
}

std::string GridToText(const Grid& grid) {
    std::string text;
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) text += grid.At(x, y) ? '#' : '.';
        text += '\n';
    }
    return text;
}

Grid GridFromText(const std::vector<std::string>& rows) {
    const int h = static_cast<int>(rows.size());
    const int w = h == 0 ? 0 : static_cast<int>(rows.front().size());
    Grid grid(w, h);
    for (int y = 0; y < h; ++y) {
        // The first row sets the width, so each row is measured before its characters are indexed.
        if (static_cast<int>(rows[y].size()) != w) throw std::invalid_argument("rows of different lengths");
        for (int x = 0; x < w; ++x) {
            const char c = rows[y][x];
            grid.Set(x, y, c == '#' || c == 'X' || c == '1');
        }
    }
    return grid;
}

}  // namespace nonocheck
