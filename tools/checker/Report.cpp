/*
 * Runs the solver on a puzzle, turns the outcome into a list of broken rules, and prints the
 * reports as text, JSON or a Markdown table. Grids and packed puzzles are reduced to clues and
 * pass through CheckClues, so one set of rules covers every source. The problems list alone
 * decides whether a puzzle passes; the printers read it through Passes and do not judge again.
 * Difficulty is worked out from the solver's counters on each call, not stored.
 */
#include "tools/checker/Report.h"

#include <chrono>
#include <cstdio>
#include <map>
#include <numeric>
#include <sstream>

namespace nonocheck {

int PuzzleReport::Difficulty() const {
    if (result.lineSolvable) return result.sweeps;
    // With 7 sweeps, 2 probing passes and a guess depth of 1 this gives 7 + 100 * 3 = 307. The
    // weight of 100 keeps such puzzles well above line-solvable ones with a similar number of
    // sweeps.
    return result.sweeps + 100 * (result.probeRounds + result.maxDepth);
}

PuzzleReport CheckClues(const std::string& label, const Clues& clues, const SolveLimits& limits) {
    PuzzleReport report;
    report.label = label;
    report.width = clues.width;
    report.height = clues.height;
    // Only the rows are summed, since the columns count the same cells again.
    for (const auto& row : clues.rows) report.filled = std::accumulate(row.begin(), row.end(), report.filled);
    // Checked before the solver runs, as the solver allocates width * height cells and copies
    // whole boards while probing. A side of 256 is accepted and 257 is refused. Clearing complete
    // makes the printers say that nothing was decided, instead of reading the untouched count of 0
    // as no solution.
    if (clues.width > kMaxSide || clues.height > kMaxSide) {
        report.result.complete = false;
        report.problems.push_back("too large: more than " + std::to_string(kMaxSide) + " cells a side (cut a square with --rect)");
        return report;
    }
    const auto start = std::chrono::steady_clock::now();
    report.result = SolveClues(clues, limits);
    report.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const SolveResult& r = report.result;
    // Kept apart from the chain below because a blank puzzle has exactly one solution and line
    // logic finds it, so no later test would fail it.
    if (report.filled == 0) report.problems.emplace_back("empty: no cell to fill");
    // The order matters: an incomplete search may have found 0 or 1 solutions, and neither number
    // proves anything, so complete is tested before the count. Guessing is reported only once the
    // solution is known to be unique.
    if (!r.complete) {
        report.problems.emplace_back("undecided: the search gave up");
    } else if (r.solutions == 0) {
        report.problems.emplace_back("no solution");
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
    // The label joins collection and index, as in "nonolo 12". The name and stage are added
    // afterwards because CheckGrid knows nothing of them.
    PuzzleReport report = CheckGrid(puzzle.collection + " " + std::to_string(puzzle.index), puzzle.grid, limits);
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
    // Only the first two solutions are drawn, even if the limits allowed more. Both come from the
    // same clues, so they have equal heights and the paired reads end together.
    if (r.found.size() >= 2) {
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

std::string JsonString(const std::string& text) {
    std::string out = "\"";
    // Reading the bytes as unsigned keeps those from 0x80 up out of the control-character test
    // below. UTF-8 text therefore passes through unchanged.
    for (unsigned char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

namespace {

std::string GridJson(const Grid& g) {
    std::string out = "[";
    for (int y = 0; y < g.height; ++y) {
        if (y > 0) out += ',';
        std::string row;
        for (int x = 0; x < g.width; ++x) row += g.At(x, y) ? '#' : '.';
        out += JsonString(row);
    }
    return out + "]";
}

}  // namespace

std::string JsonReport(const std::vector<PuzzleReport>& reports, const std::vector<std::string>& errors, double totalMilliseconds) {
    std::ostringstream out;
    // One error fails the whole run even if every puzzle passes. A run with no puzzles and no
    // errors counts as passed.
    bool passed = errors.empty();
    for (const auto& r : reports) passed = passed && r.Passes();
    out << "{\"passed\":" << (passed ? "true" : "false") << ",\"count\":" << reports.size() << ",\"milliseconds\":" << totalMilliseconds
        << ",\"errors\":[";
    for (std::size_t i = 0; i < errors.size(); ++i) out << (i > 0 ? "," : "") << JsonString(errors[i]);
    out << "],\"puzzles\":[";
    for (std::size_t i = 0; i < reports.size(); ++i) {
        const PuzzleReport& p = reports[i];
        const SolveResult& r = p.result;
        out << (i > 0 ? "," : "") << "\n{\"label\":" << JsonString(p.label) << ",\"name\":" << JsonString(p.name) << ",\"stage\":" << p.stage
            << ",\"width\":" << p.width << ",\"height\":" << p.height << ",\"filled\":" << p.filled << ",\"solutions\":";
        // The type of this field varies: null when the search gave up, a string when there are
        // several solutions, and otherwise the number 0 or 1. A reader must handle all three. The
        // string is used because the solver stops counting at its limit, so a number would claim
        // too much.
        if (!r.complete) {
            out << "null";
        } else if (r.solutions > 1) {
            out << "\"more than one\"";
        } else {
            out << r.solutions;
        }
        out << ",\"complete\":" << (r.complete ? "true" : "false") << ",\"lineSolvable\":" << (r.lineSolvable ? "true" : "false")
            << ",\"difficulty\":" << p.Difficulty() << ",\"sweeps\":" << r.sweeps << ",\"lineSolves\":" << r.lineSolves
            << ",\"undecidedAfterLines\":" << r.undecidedAfterLines << ",\"probeRounds\":" << r.probeRounds << ",\"searchNodes\":" << r.searchNodes
            << ",\"maxDepth\":" << r.maxDepth << ",\"milliseconds\":" << p.milliseconds << ",\"passes\":" << (p.Passes() ? "true" : "false")
            << ",\"problems\":[";
        for (std::size_t k = 0; k < p.problems.size(); ++k) out << (k > 0 ? "," : "") << JsonString(p.problems[k]);
        out << "],\"solutionsShown\":[";
        for (std::size_t k = 0; k < r.found.size() && k < 2; ++k) out << (k > 0 ? "," : "") << GridJson(r.found[k]);
        out << "]}";
    }
    out << "]}\n";
    return out.str();
}

std::string SummaryTable(const std::vector<PuzzleReport>& reports) {
    struct Row {
        std::map<int, int> sizes;
        int count = 0;
        long difficulty = 0;
        int hardest = 0;
        int failing = 0;
    };
    // The ordered map prints stages in ascending order, with loose puzzles (stage -1) in the first
    // row.
    std::map<int, Row> stages;
    for (const auto& r : reports) {
        Row& row = stages[r.stage];
        // Sizes are grouped by width alone, so a 10 x 10 and a 10 x 15 puzzle share an entry.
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
            // The count comes first: "3 × 10" means three puzzles of width 10.
            sizes += std::to_string(n) + " × " + std::to_string(size);
        }
        char mean[32];
        // The cast avoids integer division: difficulties 7 and 10 give 8.5, not 8.
        std::snprintf(mean, sizeof mean, "%.1f", row.count > 0 ? static_cast<double>(row.difficulty) / row.count : 0.0);
        out << "| " << stage << " | " << sizes << " | " << row.count << " | " << mean << " | " << row.hardest << " | " << row.failing << " |\n";
    }
    return out.str();
}

}  // namespace nonocheck
