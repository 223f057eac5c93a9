#pragma once
// Solves a puzzle from its clues: line logic to a fixed point (a queue of the
// lines whose cells changed), then probing (try a value, propagate, keep what
// every outcome agrees on) and backtracking for the proof of uniqueness.

#include <chrono>
#include <random>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "tools/checker/LineSolver.h"
#include "tools/checker/Puzzle.h"

namespace nonocheck {

struct SolveLimits {
    int maxSolutions = 2;         // stop counting once this many are found
    long maxSearchNodes = 20000;  // give up (result incomplete) past this many branch nodes
    double maxSeconds = 0;        // give up past this much time in the search; 0 = no limit
};

struct SolveResult {
    // 0, 1, or maxSolutions (meaning "at least that many").
    int solutions = 0;
    // False when the search hit its node or time limit before it could decide.
    bool complete = true;
    bool timedOut = false;  // the time limit was the one it hit
    std::vector<Grid> found;     // up to maxSolutions distinct solutions
    // Line logic alone, from the blank board.
    bool lineSolvable = false;
    bool lineContradiction = false; // the clues contradict themselves line by line
    int sweeps = 0;                 // rounds of line logic until its fixed point
    long lineSolves = 0;            // line solver calls in those rounds
    int undecidedAfterLines = 0;    // cells still unknown at that fixed point
    std::vector<CellMask> lineState; // the board at that fixed point
    // Beyond line logic (0 when line logic was enough).
    int probeRounds = 0;   // probing passes over the undecided cells
    long searchNodes = 0;  // branch points of the backtracking search
    int maxDepth = 0;      // deepest nesting of guesses
    int restarts = 0;      // searches begun afresh to look elsewhere for solutions
};

class Solver {
public:
    explicit Solver(const Clues& clues);

    [[nodiscard]] SolveResult Solve(const SolveLimits& limits = {});

    // Line logic alone from the blank board; fills the line-logic fields.
    // Returns the fixed point (empty when the clues contradict themselves).
    [[nodiscard]] std::vector<CellMask> LineLogic(int* sweeps = nullptr, long* lineSolves = nullptr);

    // Clues whose lengths cannot fit their line, or whose row and column
    // totals differ: no solution, found without any search.
    [[nodiscard]] bool CluesFit() const;

private:
    enum class Outcome { Contradiction, Stalled, Solved };
    using Board = std::vector<CellMask>;
    using Clock = std::chrono::steady_clock;

    Outcome Propagate(Board& board, std::vector<int>& queue, int* sweeps, long* solves);
    Outcome PropagateFromCell(Board& board, int cell);
    // One probing pass; *branch is the open cell whose two tries settled the
    // most cells on both sides, the best guess when the pass leaves cells open.
    Outcome Probe(Board& board, int* branch, bool* fillFirst);
    [[nodiscard]] bool OutOfTime();
    void AddSolution(Grid grid, SolveResult& result);
    static long Luby(int i);

    static constexpr long kFirstRunNodes = 200;  // the plain search's share before restarts
    static constexpr long kRestartUnit = 50;      // nodes of a restart, times Luby's number
    static constexpr long kRestartNodes = 4000;        // all restarts together
    void Search(Board board, int depth, SolveResult& result, const SolveLimits& limits);
    [[nodiscard]] Grid ToGrid(const Board& board) const;
    [[nodiscard]] bool IsSolved(const Board& board) const;

    // Solves one line; lines longer than a word go through a memo of
    // earlier answers (probing and guessing meet the same line states again
    // and again), keyed by their packed bytes.
    bool SolveLine(int line, std::vector<CellMask>& cells);
    bool SolveLongLine(int line, std::vector<CellMask>& cells);

    Clues _clues;
    // Per long line: packed cells (two bits a cell) to the packed answer, or
    // to an empty string when no arrangement fits.
    std::vector<std::unordered_map<std::string, std::string>> _longMemo;
    std::size_t _memoSize = 0;
    std::string _key;
    long _settled = 0;  // cells narrowed by Propagate, for scoring probes
    std::vector<int>* _trail = nullptr;  // when set, Propagate notes every cell it narrows here
    std::vector<int> _fillTrail;         // the cells a probe's fill try narrowed
    std::vector<int> _probeQueue;
    Clock::time_point _deadline{};
    bool _hasDeadline = false;
    bool _stopped = false;  // the time limit passed: every search level unwinds
    int _clockTick = 0;
    // Nodes left to the current run: -1 once a share is spent (every level
    // unwinds), -2 for the whole search without a share.
    long _runNodes = -2;
    bool _randomize = false;  // restarts: a little chance in the guess and its order
    std::mt19937 _rng;
    bool _useMemo = false;  // on once line logic alone has stalled
    int _w;
    int _h;
    LineSolver _line;
    std::vector<CellMask> _lineBuf;
    std::vector<char> _queued;
};

// One call for the common case.
[[nodiscard]] SolveResult SolveClues(const Clues& clues, const SolveLimits& limits = {});

}  // namespace nonocheck
