/*
 * Judges puzzles by the rules of their collection, beyond whether they can be solved. Shape tests
 * on a single grid feed PuzzleRuleProblems, and ApplyCollectionRules adds its findings to the
 * matching reports. It then groups the difficulties by stage and compares neighbouring stages,
 * returning what is wrong with the collection as a whole. Puzzles and reports are matched by
 * position, so both lists must be in the same order.
 */
#include "tools/checker/CollectionRules.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace nonocheck {
namespace {

// Copies the row into a list of ones and zeros, the form RunsOf is given here for rows and columns
// alike.
std::vector<std::uint8_t> Row(const Grid& g, int y) {
    std::vector<std::uint8_t> line(static_cast<std::size_t>(g.width));
    for (int x = 0; x < g.width; ++x) line[static_cast<std::size_t>(x)] = g.At(x, y) ? 1 : 0;
    return line;
}

std::vector<std::uint8_t> Col(const Grid& g, int x) {
    std::vector<std::uint8_t> line(static_cast<std::size_t>(g.height));
    for (int y = 0; y < g.height; ++y) line[static_cast<std::size_t>(y)] = g.At(x, y) ? 1 : 0;
    return line;
}

// Rounded for messages only, while the rules compare the exact share. A fill of 0.296 prints as
// "30 %", so a refused value can look equal to its limit.
std::string Percent(double share) {
    char text[16];
    std::snprintf(text, sizeof text, "%.0f %%", share * 100.0);
    return text;
}

// Means are compared unrounded, so 12.04 and 12.01 both print as "12.0" and still count as
// different.
std::string Figure(double value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

std::string Named(const PackedPuzzle& p) {
    std::string text = p.collection + " " + std::to_string(p.index);
    if (!p.name.empty()) text += " \"" + p.name + "\"";
    return text;
}

struct StageFigures {
    int stage = 0;
    double mean = 0;
    int hardest = 0;
};

// Mean and hardest difficulty per stage, in stage order.
std::vector<StageFigures> ByStage(const std::vector<PackedPuzzle>& puzzles, const std::vector<PuzzleReport>& reports) {
    // The map keeps the stages in ascending order whatever the order of the puzzles. A stage
    // without puzzles has no entry, so neighbours in the result need not have consecutive numbers.
    std::map<int, std::pair<long, int>> sums;  // stage -> (sum, count)
    std::map<int, int> hardest;
    for (std::size_t i = 0; i < puzzles.size() && i < reports.size(); ++i) {
        const int d = reports[i].Difficulty();
        auto& s = sums[puzzles[i].stage];
        s.first += d;
        s.second += 1;
        hardest[puzzles[i].stage] = std::max(hardest[puzzles[i].stage], d);
    }
    std::vector<StageFigures> out;
    // The cast avoids whole-number division: difficulties 3 and 4 give a mean of 3.5, not 3.
    for (const auto& [stage, s] : sums) out.push_back({stage, static_cast<double>(s.first) / s.second, hardest[stage]});
    return out;
}

}  // namespace

// Rows and columns count alike, so a blank 5 x 5 grid has 10 empty lines.
int EmptyLines(const Grid& grid) {
    int empty = 0;
    for (int y = 0; y < grid.height; ++y) empty += RunsOf(Row(grid, y)).empty() ? 1 : 0;
    for (int x = 0; x < grid.width; ++x) empty += RunsOf(Col(grid, x)).empty() ? 1 : 0;
    return empty;
}

// True when no row or column has more than one run and the filled ones follow each other without a
// gap. Solid rectangles qualify, but so do an L and a plus sign. A blank grid does not.
bool IsPlainShape(const Grid& grid) {
    if (grid.FilledCount() == 0) return false;
    auto solidLines = [](int count, auto line) {
        int first = -1;
        int last = -1;
        for (int i = 0; i < count; ++i) {
            const auto runs = RunsOf(line(i));
            if (runs.size() > 1) return false;
            if (runs.empty()) continue;
            if (first < 0) first = i;
            if (last >= 0 && last != i - 1) return false;  // a gap between filled lines: two pieces
            last = i;
        }
        return true;
    };
    return solidLines(grid.height, [&](int y) { return Row(grid, y); }) && solidLines(grid.width, [&](int x) { return Col(grid, x); });
}

// The frame may lie anywhere in the grid and its sides may differ in thickness, as only the box
// around the filled cells is looked at.
bool IsFrame(const Grid& grid) {
    // The starting values lie outside the grid on the opposite side, so the first filled cell sets
    // all four. If x1 is still -1 after the loop, the grid is blank.
    int x0 = grid.width, y0 = grid.height, x1 = -1, y1 = -1;
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            if (!grid.At(x, y)) continue;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return false;
    // The holes inside the filled cells' bounding box must make one rectangle
    // that does not reach the box's edge.
    int hx0 = grid.width, hy0 = grid.height, hx1 = -1, hy1 = -1, holes = 0;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            if (grid.At(x, y)) continue;
            ++holes;
            hx0 = std::min(hx0, x);
            hy0 = std::min(hy0, y);
            hx1 = std::max(hx1, x);
            hy1 = std::max(hy1, y);
        }
    }
    if (holes == 0) return false;
    // A hole that reaches the edge of the box leaves the shape open, like a U, and that is not a
    // frame.
    if (hx0 == x0 || hy0 == y0 || hx1 == x1 || hy1 == y1) return false;
    // The holes fill their own bounding box exactly when the counts agree. A 5 x 5 ring has 9
    // holes in a 3 x 3 box; with its middle cell filled there are 8, and it is no frame.
    return holes == (hx1 - hx0 + 1) * (hy1 - hy0 + 1);
}

bool IsNoise(const Grid& grid) {
    if (grid.FilledCount() == 0) return false;
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 0; x < grid.width; ++x) {
            if (!grid.At(x, y)) continue;
            // Looking right and down is enough, because a touching pair is found from its left or
            // upper cell. Cells that touch only at a corner do not count as neighbours.
            if ((x + 1 < grid.width && grid.At(x + 1, y)) || (y + 1 < grid.height && grid.At(x, y + 1))) return false;
        }
    }
    return true;
}

std::vector<std::string> PuzzleRuleProblems(const std::string& collection, const Grid& grid) {
    std::vector<std::string> problems;
    const int cells = grid.width * grid.height;
    // Without this return a grid with no cells would divide by zero below.
    if (cells == 0) return problems;
    const double fill = static_cast<double>(grid.FilledCount()) / cells;
    if (collection == "nonolo") {
        if (fill < kItemMinFill || fill > kItemMaxFill) {
            problems.push_back("fills " + Percent(fill) + " of its cells; an item puzzle fills " + Percent(kItemMinFill) + " to " +
                               Percent(kItemMaxFill));
        }
        if (IsPlainShape(grid)) problems.push_back("is a plain shape (every row and column one run): no picture to discover");
        if (IsFrame(grid)) problems.push_back("is a plain frame (a rectangle with a rectangular hole)");
    } else if (collection == "BigMap") {
        if (fill < kPieceMinFill) {
            problems.push_back("fills " + Percent(fill) + " of its cells; a story piece fills at least " + Percent(kPieceMinFill));
        }
        const int empty = EmptyLines(grid);
        const int lines = grid.width + grid.height;
        // Doubling avoids rounding when the number of lines is odd. A 10 x 10 grid has 20 lines:
        // 10 empty ones pass, 11 do not.
        if (2 * empty > lines) {
            problems.push_back(std::to_string(empty) + " of its " + std::to_string(lines) + " lines are empty; at most half may be");
        }
        if (IsNoise(grid)) problems.push_back("is noise: every filled cell is a single one with no filled neighbour");
    }
    return problems;
}

// Changes the reports in place and returns only the problems of the collection. The stage rules
// follow the collection of the first puzzle, so the list should hold one collection at a time.
std::vector<std::string> ApplyCollectionRules(const std::vector<PackedPuzzle>& puzzles, std::vector<PuzzleReport>& reports) {
    std::vector<std::string> errors;
    if (puzzles.empty()) return errors;
    const std::string& collection = puzzles.front().collection;
    for (std::size_t i = 0; i < puzzles.size() && i < reports.size(); ++i) {
        for (auto& p : PuzzleRuleProblems(puzzles[i].collection, puzzles[i].grid)) reports[i].problems.push_back(std::move(p));
    }
    const std::vector<StageFigures> stages = ByStage(puzzles, reports);
    if (collection == "nonolo") {
        std::map<std::pair<int, std::vector<std::uint8_t>>, std::size_t> first;
        for (std::size_t i = 0; i < puzzles.size(); ++i) {
            // The width is part of the key because the cells are one flat list: a 2 x 3 and a 3 x
            // 2 grid can hold the same values and still be different pictures.
            const auto key = std::make_pair(puzzles[i].grid.width, puzzles[i].grid.cells);
            // emplace keeps the first index for a key, so a third copy is also reported against
            // the first one.
            const auto [it, fresh] = first.emplace(key, i);
            if (!fresh) errors.push_back(Named(puzzles[i]) + " repeats the solution of " + Named(puzzles[it->second]));
        }
        for (std::size_t s = 1; s < stages.size(); ++s) {
            const auto& prev = stages[s - 1];
            const auto& cur = stages[s];
            const std::string name = "stage " + std::to_string(cur.stage);
            const std::string before = "stage " + std::to_string(prev.stage) + "'s ";
            // Item stages must get strictly harder, so an equal mean is an error here, unlike
            // between story episodes.
            if (cur.mean <= prev.mean) {
                errors.push_back(name + ": mean difficulty " + Figure(cur.mean) + " is not above " + before + Figure(prev.mean));
            }
            // The limit itself is allowed: after a mean of 10, 15 passes. The messages spell out
            // 1.5, so they must be changed together with kMaxStepRatio.
            if (cur.mean > kMaxStepRatio * prev.mean) {
                errors.push_back(name + ": mean difficulty " + Figure(cur.mean) + " is more than 1.5 times " + before + Figure(prev.mean));
            }
            // The hardest puzzle is never below its own stage's mean, so this message appears only
            // along with the one about the mean not rising.
            if (cur.hardest < prev.mean) {
                errors.push_back(name + ": hardest puzzle " + std::to_string(cur.hardest) + " is easier than " + before + "mean " +
                                 Figure(prev.mean));
            }
        }
    } else if (collection == "BigMap") {
        for (std::size_t s = 1; s < stages.size(); ++s) {
            const auto& prev = stages[s - 1];
            const auto& cur = stages[s];
            // Episodes are stored from 0 but named from 1 in messages.
            const std::string name = "episode " + std::to_string(cur.stage + 1);
            const std::string before = "episode " + std::to_string(prev.stage + 1) + "'s ";
            if (cur.mean < prev.mean) {
                errors.push_back(name + ": mean difficulty " + Figure(cur.mean) + " is below " + before + Figure(prev.mean));
            }
            if (cur.mean > kMaxStepRatio * prev.mean) {
                errors.push_back(name + ": mean difficulty " + Figure(cur.mean) + " is more than 1.5 times " + before + Figure(prev.mean));
            }
        }
        // Equal means pass between neighbours, so 10, 10, 10 would get through the loop. This
        // check asks for a rise over the whole story.
        if (stages.size() > 1 && stages.back().mean <= stages.front().mean) {
            errors.push_back("the last episode's mean difficulty " + Figure(stages.back().mean) + " is not above the first's " +
                             Figure(stages.front().mean));
        }
    }
    return errors;
}

}  // namespace nonocheck
