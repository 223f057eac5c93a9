#pragma once
// One checked puzzle and the rules packed content must meet: at least one
// filled cell (an all-blank square finishes itself), exactly one solution, and
// that solution reachable by line logic alone (no guessing).

#include <string>
#include <vector>

#include "tools/checker/Catalogue.h"
#include "tools/checker/Repair.h"
#include "tools/checker/Solver.h"

namespace nonocheck {

// Larger boards are refused unproven: a whole picture passed by mistake would
// otherwise take the search's time and memory without bound.
inline constexpr int kMaxSide = 256;

struct PuzzleReport {
    std::string label;   // where it came from: "nonolo 12", a file name, ...
    std::string name;    // the puzzle's name, when it has one
    int stage = -1;      // item stage or story episode, -1 for loose puzzles
    int width = 0;
    int height = 0;
    int filled = 0;      // cells of the solution (from the clues for a clue file)
    SolveResult result;
    double milliseconds = 0;
    std::vector<std::string> problems;  // rules it fails; empty when it passes

    [[nodiscard]] bool Passes() const { return problems.empty(); }
    // The difficulty figure: rounds of line logic to solve it; puzzles that
    // need more than line logic add 100 per probing pass and per guess level.
    [[nodiscard]] int Difficulty() const;
};

[[nodiscard]] PuzzleReport CheckClues(const std::string& label, const Clues& clues, const SolveLimits& limits = {});
[[nodiscard]] PuzzleReport CheckGrid(const std::string& label, const Grid& grid, const SolveLimits& limits = {});
[[nodiscard]] PuzzleReport CheckPacked(const PackedPuzzle& puzzle, const SolveLimits& limits = {});

// A few lines per puzzle; two solutions side by side when there are several.
[[nodiscard]] std::string TextReport(const PuzzleReport& report);
// The whole run as one JSON object: {"puzzles": [...], "errors": [...], "passed": bool, ...}.
[[nodiscard]] std::string JsonReport(const std::vector<PuzzleReport>& reports, const std::vector<std::string>& errors,
                                     double totalMilliseconds);
// Markdown table per stage: sizes, count, mean and highest difficulty.
[[nodiscard]] std::string SummaryTable(const std::vector<PuzzleReport>& reports);
// One repaired picture as a JSON object: {"label", "solved", "undecided", "flips": [{"x", "y", "filled"}]}.
[[nodiscard]] std::string RepairJson(const std::string& label, const RepairResult& result);
[[nodiscard]] std::string JsonString(const std::string& text);

}  // namespace nonocheck
