/*
 * Turns pictures of filled cells into run-length clues and into text and back, and finds clues
 * that mere counting shows to be impossible. CluesFromGrid copies each row, then each column, into
 * one reused buffer and passes it to RunsOf. FindMisfit needs the clues alone, so it also serves
 * clues that came without a picture. The functions share no state and can be called in any order.
 */
#include "tools/checker/Puzzle.h"

#include <stdexcept>

namespace nonocheck {

int Grid::FilledCount() const {
    int n = 0;
    for (auto c : cells) n += c != 0 ? 1 : 0;
    return n;
}

std::vector<int> RunsOf(const std::vector<std::uint8_t>& line) {
    std::vector<int> runs;
    int run = 0;
    for (auto c : line) {
        if (c != 0) {
            ++run;
        } else if (run > 0) {
            // Runs are stored only when non-zero, so a blank line gives an empty list and not a 0.
            runs.push_back(run);
            run = 0;
        }
    }
    // A run touching the end of the line has no empty cell to close it: 1 1 0 1 gets its 2 in the
    // loop and its last 1 here.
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

ClueMisfit FindMisfit(const Clues& clues) {
    auto check = [](const std::vector<std::vector<int>>& lines, int length, bool isRow, ClueMisfit& out, long& total) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            long need = 0;
            std::string runs;
            for (int run : lines[i]) {
                need += run;
                total += run;
                runs += (runs.empty() ? "" : " ") + std::to_string(run);
            }
            // Runs need a gap between each two: the clue 3 4 takes 3 + 4 + 1 = 8 cells and cannot
            // fit a line of 7. An empty clue is kept apart because its gap count would come out as
            // -1.
            need += lines[i].empty() ? 0 : static_cast<long>(lines[i].size()) - 1;
            // The first misfit is kept; rows are checked before columns, so a bad row hides a bad
            // column.
            if (need > length && out.line < 0) {
                const char* what = isRow ? "row " : "column ";
                out.message = std::string(what) + std::to_string(i + 1) + ": the clue " + runs + " needs " + std::to_string(need) +
                              " cells, the " + (isRow ? "row" : "column") + " has " + std::to_string(length);
                out.line = static_cast<int>(i);
                out.isRow = isRow;
            }
        }
    };
    ClueMisfit misfit;
    long rowTotal = 0;
    long colTotal = 0;
    check(clues.rows, clues.width, true, misfit, rowTotal);
    check(clues.cols, clues.height, false, misfit, colTotal);
    // Both totals count the same filled cells, once by row and once by column, so they must agree.
    // The line index stays -1 for this misfit, so callers have to test the message and not the
    // index.
    if (misfit.line < 0 && rowTotal != colTotal) {
        misfit.message = "the rows fill " + std::to_string(rowTotal) + " cells but the columns fill " + std::to_string(colTotal);
    }
    return misfit;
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
    // The first row sets the width; a later row of another length throws.
    const int w = h == 0 ? 0 : static_cast<int>(rows.front().size());
    Grid grid(w, h);
    for (int y = 0; y < h; ++y) {
        if (static_cast<int>(rows[y].size()) != w) throw std::invalid_argument("rows of different lengths");
        for (int x = 0; x < w; ++x) {
            const char c = rows[y][x];
            grid.Set(x, y, c == '#' || c == 'X' || c == '1');
        }
    }
    return grid;
}

}  // namespace nonocheck
