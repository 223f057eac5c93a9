/*
 * Judges puzzles and words the verdict as text, JSON or a Markdown table. A packed puzzle goes
 * through CheckPacked, CheckGrid and CheckClues in turn, and the last of these runs the solver and
 * turns its result into problem lines. An empty problem list is what counts as passing, so a new
 * rule only has to add a line there. The formatters read finished reports and never solve again.
 */
#include "tools/checker/Report.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <map>
#include <numeric>
#include <sstream>

namespace nonocheck {

int PuzzleReport::Difficulty() const {
    if (result.lineSolvable) return result.sweeps;
    // With 7 sweeps, 1 probing pass and guess depth 2 this gives 7 + 100 × (1 + 2) = 307.
    return result.sweeps + 100 * (result.probeRounds + result.maxDepth);
}

PuzzleReport CheckClues(const std::string& label, const Clues& clues, const SolveLimits& limits) {
    PuzzleReport report;
    report.label = label;
    report.width = clues.width;
    report.height = clues.height;
    // The running total is fed back as the start value, so the sum goes on from row to row.
    // Columns are not counted.
    for (const auto& row : clues.rows) report.filled = std::accumulate(row.begin(), row.end(), report.filled);
    // This must come before the solver call, which it exists to avoid. Clearing the complete flag
    // makes the formatters say that nothing was decided, instead of showing a solution count from
    // a solver that never ran.
    if (clues.width > kMaxSide || clues.height > kMaxSide) {
        report.result.complete = false;
        report.problems.push_back("too large: more than " + std::to_string(kMaxSide) + " cells a side (cut a square with --rect)");
        return report;
    }
    const auto start = std::chrono::steady_clock::now();
    report.result = SolveClues(clues, limits);
    report.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const SolveResult& r = report.result;
    // Blank clues have exactly one solution, the blank picture, so the uniqueness test below would
    // not stop them. This stands outside the chain and can appear beside another problem, as when
    // blank rows meet columns that want filled cells.
    if (report.filled == 0) report.problems.emplace_back("empty: no cell to fill");
    // Completeness is tested first because a search that stopped early may have missed solutions,
    // so its count proves nothing. The chain adds at most one problem, and guessing is reported
    // only once the solution is known to be unique.
    if (!r.complete) {
        report.problems.emplace_back(r.timedOut ? "undecided: the search ran out of time" : "undecided: the search ran out of nodes");
    } else if (r.solutions == 0) {
        // The solver has already decided; this only looks for a reason to show. An empty message
        // means that the lengths and totals agree but the clues still clash.
        const ClueMisfit misfit = FindMisfit(clues);
        report.problems.push_back(misfit.message.empty() ? "no solution" : "no solution: " + misfit.message);
    } else if (r.solutions > 1) {
        report.problems.emplace_back("more than one solution");
    } else if (!r.lineSolvable) {
        report.problems.emplace_back("needs guessing: line logic leaves " + std::to_string(r.undecidedAfterLines) + " cells open");
    }
    return report;
}

PuzzleReport CheckGrid(const std::string& label, const Grid& grid, const SolveLimits& limits) {
    return CheckClues(label, CluesFromGrid(grid), limits);
}

PuzzleReport CheckPacked(const PackedPuzzle& puzzle, const SolveLimits& limits) {
    PuzzleReport report = CheckGrid(puzzle.collection + " " + std::to_string(puzzle.index), puzzle.grid, limits);
    // CheckGrid gets just a label and the cells, so these are filled in afterwards. Without the
    // stage, SummaryTable would count the puzzle under -1.
    report.name = puzzle.name;
    report.stage = puzzle.stage;
    return report;
}

std::string TextReport(const PuzzleReport& report) {
    const SolveResult& r = report.result;
    std::ostringstream out;
    out << report.label;
    if (!report.name.empty()) out << " \"" << report.name << '"';
    if (report.stage >= 0) out << " stage " << report.stage;
    out << ' ' << report.width << 'x' << report.height << ": ";
    if (!r.complete) {
        out << "not decided";
    } else if (r.solutions == 0) {
        out << "no solution";
    } else if (r.solutions == 1) {
        out << "unique";
    } else {
        out << "more than one solution";
    }
    out << (r.lineSolvable ? ", line-solvable" : ", not line-solvable") << ", difficulty " << report.Difficulty() << " (sweeps "
        << r.sweeps << ", probing passes " << r.probeRounds << ", guess depth " << r.maxDepth << ")";
    char ms[32];
    std::snprintf(ms, sizeof ms, "%.3f", report.milliseconds);
    out << ", " << ms << " ms" << (report.Passes() ? "" : "  FAIL") << '\n';
    for (const auto& problem : report.problems) out << "  - " << problem << '\n';
    if (r.found.size() >= 2) {
        // Each picture becomes one text line per row, and reading the two streams in step puts
        // matching rows next to each other.
        const std::string a = GridToText(r.found[0]);
        const std::string b = GridToText(r.found[1]);
        std::istringstream la(a);
        std::istringstream lb(b);
        std::string x;
        std::string y;
        out << "  two solutions:\n";
        while (std::getline(la, x) && std::getline(lb, y)) out << "  " << x << "   " << y << '\n';
    }
    return out.str();
}

namespace {

using Json = nlohmann::ordered_json;

// Labels are file names: bytes that are not UTF-8 become U+FFFD instead of
// stopping the report.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

Json GridJson(const Grid& g) {
    Json rows = Json::array();
    for (int y = 0; y < g.height; ++y) {
        std::string row;
        for (int x = 0; x < g.width; ++x) row += g.At(x, y) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

Json PuzzleJson(const PuzzleReport& p) {
    const SolveResult& r = p.result;
    // The ordered JSON type keeps keys as inserted, so the order of these assignments is the order
    // in the output.
    Json out;
    out["label"] = p.label;
    out["name"] = p.name;
    out["stage"] = p.stage;
    out["width"] = p.width;
    out["height"] = p.height;
    out["filled"] = p.filled;
    // Readers must expect three kinds of value under this key: null when undecided, a string for
    // several solutions, otherwise the number.
    if (!r.complete) {
        out["solutions"] = nullptr;
    } else if (r.solutions > 1) {
        out["solutions"] = "more than one";
    } else {
        out["solutions"] = r.solutions;
    }
    out["complete"] = r.complete;
    out["timedOut"] = r.timedOut;
    out["lineSolvable"] = r.lineSolvable;
    out["difficulty"] = p.Difficulty();
    out["sweeps"] = r.sweeps;
    out["lineSolves"] = r.lineSolves;
    out["undecidedAfterLines"] = r.undecidedAfterLines;
    out["probeRounds"] = r.probeRounds;
    out["searchNodes"] = r.searchNodes;
    out["maxDepth"] = r.maxDepth;
    out["milliseconds"] = p.milliseconds;
    out["passes"] = p.Passes();
    out["problems"] = p.problems;
    Json shown = Json::array();
    // At most two pictures are written, enough to show that the puzzle is ambiguous.
    for (std::size_t k = 0; k < r.found.size() && k < 2; ++k) shown.push_back(GridJson(r.found[k]));
    out["solutionsShown"] = std::move(shown);
    return out;
}

}  // namespace

// The result carries its own quotation marks and escapes, so it can be put straight into JSON
// output as a value.
std::string JsonString(const std::string& text) { return Dump(Json(text)); }

std::string JsonReport(const std::vector<PuzzleReport>& reports, const std::vector<std::string>& errors, double totalMilliseconds) {
    // An error fails the run even when each report passes. With no reports and no errors the run
    // counts as passed.
    bool passed = errors.empty();
    for (const auto& r : reports) passed = passed && r.Passes();
    Json out;
    out["passed"] = passed;
    out["count"] = reports.size();
    out["milliseconds"] = totalMilliseconds;
    out["errors"] = errors;
    Json puzzles = Json::array();
    for (const auto& p : reports) puzzles.push_back(PuzzleJson(p));
    out["puzzles"] = std::move(puzzles);
    return Dump(out) + "\n";
}

std::string RepairJson(const std::string& label, const RepairResult& result) {
    Json out;
    out["label"] = label;
    out["solved"] = result.solved;
    out["undecided"] = result.undecided;
    Json flips = Json::array();
    // A braced list of pairs that each start with a string is read by the library as an object,
    // not an array. The flips keep the order in which they were made.
    for (const auto& f : result.flips) flips.push_back(Json{{"x", f.x}, {"y", f.y}, {"filled", f.filled}});
    out["flips"] = std::move(flips);
    return Dump(out) + "\n";
}

std::string SummaryTable(const std::vector<PuzzleReport>& reports) {
    struct Row {
        std::map<int, int> sizes;
        int count = 0;
        long difficulty = 0;
        int hardest = 0;
        int failing = 0;
    };
    // The map sorts by stage, so loose puzzles (-1) come first, and a stage's row starts from
    // zeros when first used.
    std::map<int, Row> stages;
    for (const auto& r : reports) {
        Row& row = stages[r.stage];
        // Sizes are told apart by width alone.
        ++row.sizes[r.width];
        ++row.count;
        row.difficulty += r.Difficulty();
        row.hardest = std::max(row.hardest, r.Difficulty());
        row.failing += r.Passes() ? 0 : 1;
    }
    std::ostringstream out;
    out << "| Stage | Sizes | Puzzles | Mean difficulty | Hardest | Failing |\n|---:|---|---:|---:|---:|---:|\n";
    for (const auto& [stage, row] : stages) {
        std::string sizes;
        for (const auto& [size, n] : row.sizes) {
            if (!sizes.empty()) sizes += ", ";
            // Count comes first, then size: three puzzles 10 cells wide read as "3 × 10".
            sizes += std::to_string(n) + " × " + std::to_string(size);
        }
        char mean[32];
        // The cast comes before the division to keep the fraction: a total of 7 over 2 puzzles
        // gives 3.5, not 3.0.
        std::snprintf(mean, sizeof mean, "%.1f", row.count > 0 ? static_cast<double>(row.difficulty) / row.count : 0.0);
        out << "| " << stage << " | " << sizes << " | " << row.count << " | " << mean << " | " << row.hardest << " | " << row.failing << " |\n";
    }
    return out.str();
}

}  // namespace nonocheck
