#include "tools/checker/Solver.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace nonocheck {

namespace {

bool IsSingle(CellMask m) { return m == kEmpty || m == kFilled; }

}  // namespace

Solver::Solver(const Clues& clues) : _clues(clues), _w(clues.width), _h(clues.height) {
    _queued.assign(static_cast<std::size_t>(_w + _h), 0);
    _longMemo.resize(static_cast<std::size_t>(_w + _h));
}

bool Solver::CluesFit() const {
    if (static_cast<int>(_clues.rows.size()) != _h || static_cast<int>(_clues.cols.size()) != _w) return false;
    auto fits = [](const std::vector<int>& clue, int length) {
        long need = 0;
        for (int run : clue) {
            if (run <= 0) return false;
            need += run;
        }
        // Neighbouring runs need a gap of at least one cell: {3, 1, 2} needs 6 + 2 = 8 cells.
        need += clue.empty() ? 0 : static_cast<long>(clue.size()) - 1;
        return need <= length;
    };
    long rowTotal = 0;
    long colTotal = 0;
    for (const auto& clue : _clues.rows) {
        if (!fits(clue, _w)) return false;
        rowTotal = std::accumulate(clue.begin(), clue.end(), rowTotal);
    }
    for (const auto& clue : _clues.cols) {
        if (!fits(clue, _h)) return false;
        colTotal = std::accumulate(clue.begin(), clue.end(), colTotal);
    }
    // Each filled cell is counted once by its row and once by its column, so unequal totals rule
    // out every picture.
    return rowTotal == colTotal;
}

Solver::Outcome Solver::Propagate(Board& board, std::vector<int>& queue, int* sweeps, long* solves) {
    std::vector<int> next;
    for (int line : queue) _queued[line] = 1;
    while (!queue.empty()) {
        if (sweeps != nullptr) ++*sweeps;
        for (int line : queue) {
            _queued[line] = 0;
            const bool isRow = line < _h;
            const int index = isRow ? line : line - _h;
            const int length = isRow ? _w : _h;
            if (solves != nullptr) ++*solves;
            const std::size_t first = isRow ? static_cast<std::size_t>(index) * _w : static_cast<std::size_t>(index);
            const std::size_t step = isRow ? 1 : static_cast<std::size_t>(_w);
            auto settle = [&](int i, CellMask value) {
                board[first + i * step] = value;
                ++_settled;
                if (_trail != nullptr) _trail->push_back(static_cast<int>(first + i * step));
                const int crossing = isRow ? _h + i : i;
                if (_queued[crossing] == 0) {
                    _queued[crossing] = 1;
                    next.push_back(crossing);
                }
            };
            if (length <= LineSolver::kWordCells) {
                // Two words in, two words out: only the cells that changed are touched.
                std::uint64_t mayEmpty = 0;
                std::uint64_t mayFill = 0;
                for (int i = 0; i < length; ++i) {
                    const CellMask m = board[first + i * step];
                    mayEmpty |= static_cast<std::uint64_t>(m & kEmpty) << i;
                    mayFill |= static_cast<std::uint64_t>((m & kFilled) >> 1) << i;
                }
                const std::uint64_t oldEmpty = mayEmpty;
                const std::uint64_t oldFill = mayFill;
                if (!LineSolver::SolveWords(isRow ? _clues.rows[index] : _clues.cols[index], length, mayEmpty, mayFill)) {
                    std::fill(_queued.begin(), _queued.end(), 0);
                    queue.clear();
                    return Outcome::Contradiction;
                }
                for (std::uint64_t changed = (oldEmpty ^ mayEmpty) | (oldFill ^ mayFill); changed != 0; changed &= changed - 1) {
                    const int i = std::countr_zero(changed);
                    settle(i, static_cast<CellMask>(((mayEmpty >> i) & 1u) * kEmpty | ((mayFill >> i) & 1u) * kFilled));
                }
                continue;
            }
            _lineBuf.resize(length);
            for (int i = 0; i < length; ++i) _lineBuf[i] = board[first + i * step];
            if (!SolveLine(line, _lineBuf)) {
                std::fill(_queued.begin(), _queued.end(), 0);
                queue.clear();
                return Outcome::Contradiction;
            }
            for (int i = 0; i < length; ++i) {
                if (board[first + i * step] != _lineBuf[i]) settle(i, _lineBuf[i]);
            }
        }
        queue.swap(next);
        next.clear();
    }
    return IsSolved(board) ? Outcome::Solved : Outcome::Stalled;
}

Solver::Outcome Solver::PropagateFromCell(Board& board, int cell) {
    std::vector<int> queue{cell / _w, _h + cell % _w};
    return Propagate(board, queue, nullptr, nullptr);
}

namespace {

constexpr std::size_t kMemoLimit = 1u << 20;  // answers kept before the memo starts afresh

}  // namespace

bool Solver::SolveLine(int line, std::vector<CellMask>& cells) {
    // A line that fits a word is solved faster than it is looked up; longer
    // ones go through the memo once the search has begun.
    if (!_useMemo || cells.size() <= static_cast<std::size_t>(LineSolver::kWordCells)) {
        return _line.Solve(line < _h ? _clues.rows[line] : _clues.cols[line - _h], cells);
    }
    return SolveLongLine(line, cells);
}

// Four cells a byte. A line's cells are never all unknown-free and zero at
// once, so the empty string is free to mean "nothing fits".
bool Solver::SolveLongLine(int line, std::vector<CellMask>& cells) {
    const std::vector<int>& clue = line < _h ? _clues.rows[line] : _clues.cols[line - _h];
    const std::size_t n = cells.size();
    _key.assign((n + 3) / 4, '\0');
    for (std::size_t i = 0; i < n; ++i) _key[i / 4] = static_cast<char>(_key[i / 4] | (cells[i] << (2 * (i % 4))));
    auto& memo = _longMemo[line];
    if (auto it = memo.find(_key); it != memo.end()) {
        if (it->second.empty()) return false;
        for (std::size_t i = 0; i < n; ++i) cells[i] = static_cast<CellMask>((static_cast<unsigned char>(it->second[i / 4]) >> (2 * (i % 4))) & 3u);
        return true;
    }
    if (_memoSize > kMemoLimit) {
        for (auto& m : _longMemo) m.clear();
        _memoSize = 0;
    }
    ++_memoSize;
    if (!_line.Solve(clue, cells)) {
        memo.emplace(_key, std::string());
        return false;
    }
    std::string answer((n + 3) / 4, '\0');
    for (std::size_t i = 0; i < n; ++i) answer[i / 4] = static_cast<char>(answer[i / 4] | (cells[i] << (2 * (i % 4))));
    memo.emplace(_key, std::move(answer));
    return true;
}

bool Solver::OutOfTime() {
    if (_stopped) return true;
    if (!_hasDeadline) return false;
    // The clock is read every few probes: a probe is far slower than a read,
    // but there are many of them.
    if (++_clockTick < 16) return false;
    _clockTick = 0;
    _stopped = Clock::now() >= _deadline;
    return _stopped;
}

bool Solver::IsSolved(const Board& board) const {
    return std::all_of(board.begin(), board.end(), IsSingle);
}

Grid Solver::ToGrid(const Board& board) const {
    Grid grid(_w, _h);
    for (std::size_t i = 0; i < board.size(); ++i) grid.cells[i] = board[i] == kFilled ? 1 : 0;
    return grid;
}

std::vector<CellMask> Solver::LineLogic(int* sweeps, long* lineSolves) {
    Board board(static_cast<std::size_t>(_w) * _h, kUnknown);
    // Must come before Propagate, which indexes the clue lists by line number and relies on their
    // counts matching the board.
    if (!CluesFit()) return {};
    std::vector<int> queue(static_cast<std::size_t>(_w + _h));
    std::iota(queue.begin(), queue.end(), 0);
    if (Propagate(board, queue, sweeps, lineSolves) == Outcome::Contradiction) return {};
    return board;
}

// One probing pass: every undecided cell is tried both ways. A value that
// leads to a contradiction is ruled out; cells on which both tries agree are
// settled. Returns Contradiction when some cell can take neither value. The
// cell whose tries settled the most on both sides (the product of the two
// counts) is the guess that splits the search best.
Solver::Outcome Solver::Probe(Board& board, int* branch, bool* fillFirst) {
    *branch = -1;
    *fillFirst = true;
    long bestScore = -1;
    Board withFill;
    Board withEmpty;
    for (std::size_t c = 0; c < board.size(); ++c) {
        if (IsSingle(board[c])) continue;
        if (OutOfTime()) return Outcome::Stalled;
        withFill = board;
        withFill[c] = kFilled;
        _settled = 0;
        _fillTrail.clear();
        _trail = &_fillTrail;
        const Outcome fill = PropagateFromCell(withFill, static_cast<int>(c));
        const long fillSettled = _settled;
        withEmpty = board;
        withEmpty[c] = kEmpty;
        _settled = 0;
        _trail = nullptr;
        const Outcome empty = PropagateFromCell(withEmpty, static_cast<int>(c));
        const long emptySettled = _settled;
        if (fill == Outcome::Contradiction && empty == Outcome::Contradiction) return Outcome::Contradiction;
        if (fill == Outcome::Contradiction || empty == Outcome::Contradiction) {
            board.swap(fill == Outcome::Contradiction ? withEmpty : withFill);
            if (*branch >= 0 && IsSingle(board[*branch])) {
                *branch = -1;
                bestScore = -1;
            }
            continue;
        }
        long score = (fillSettled + 1) * (emptySettled + 1);
        if (_randomize) score = score * static_cast<long>(64 + _rng() % 64) / 128;
        // Only a cell the fill try changed can be settled the same both ways.
        std::vector<int>& queue = _probeQueue;
        queue.clear();
        for (int i : _fillTrail) {
            if (!IsSingle(board[i]) && withFill[i] == withEmpty[i] && IsSingle(withFill[i])) {
                board[i] = withFill[i];
                queue.push_back(i / _w);
                queue.push_back(_h + i % _w);
            }
        }
        if (!queue.empty()) {
            std::sort(queue.begin(), queue.end());
            queue.erase(std::unique(queue.begin(), queue.end()), queue.end());
            if (Propagate(board, queue, nullptr, nullptr) == Outcome::Contradiction) return Outcome::Contradiction;
            if (*branch >= 0 && IsSingle(board[*branch])) {
                *branch = -1;
                bestScore = -1;
            }
        }
        if (!IsSingle(board[c]) && score > bestScore) {
            bestScore = score;
            *branch = static_cast<int>(c);
            // The side that settles fewer cells leaves more room for a
            // solution: tried first, it finds one sooner where there are many.
            *fillFirst = fillSettled <= emptySettled;
        }
    }
    return IsSolved(board) ? Outcome::Solved : Outcome::Stalled;
}

void Solver::Search(Board board, int depth, SolveResult& result, const SolveLimits& limits) {
    if (result.solutions >= limits.maxSolutions || !result.complete || _runNodes == -1) return;
    result.maxDepth = std::max(result.maxDepth, depth);
    ++result.probeRounds;
    int bestCell = -1;
    bool fillFirst = true;
    const Outcome outcome = Probe(board, &bestCell, &fillFirst);
    if (_stopped) {
        result.complete = false;
        result.timedOut = true;
        return;
    }
    if (outcome == Outcome::Contradiction) return;
    if (outcome == Outcome::Solved) {
        AddSolution(ToGrid(board), result);
        return;
    }
    if (++result.searchNodes > limits.maxSearchNodes) {
        result.complete = false;
        return;
    }
    if (_runNodes >= 0 && --_runNodes < 0) return;  // this restart's share is spent
    if (bestCell < 0) {
        bestCell = static_cast<int>(std::find_if(board.begin(), board.end(), [](CellMask m) { return !IsSingle(m); }) - board.begin());
    }
    if (_randomize) fillFirst = (_rng() & 1u) != 0;
    const CellMask order[2] = {fillFirst ? kFilled : kEmpty, fillFirst ? kEmpty : kFilled};
    for (CellMask value : order) {
        Board guess = board;
        guess[bestCell] = value;
        const Outcome o = PropagateFromCell(guess, bestCell);
        if (o == Outcome::Contradiction) continue;
        if (o == Outcome::Solved) {
            AddSolution(ToGrid(guess), result);
            result.maxDepth = std::max(result.maxDepth, depth + 1);
        } else {
            Search(std::move(guess), depth + 1, result, limits);
        }
        if (result.solutions >= limits.maxSolutions || !result.complete || _runNodes == -1) return;
    }
}

void Solver::AddSolution(Grid grid, SolveResult& result) {
    // Restarts may meet a solution again: each counts once.
    if (std::find(result.found.begin(), result.found.end(), grid) != result.found.end()) return;
    ++result.solutions;
    result.found.push_back(std::move(grid));
}

// Luby's sequence 1 1 2 1 1 2 4 1 1 2 1 1 2 4 8 ...: restart budgets that
// waste at most a log factor against the best fixed budget.
long Solver::Luby(int i) {
    for (int k = 1;; ++k) {
        if (i == (1 << k) - 1) return 1L << (k - 1);
        if (i < (1 << k) - 1) return Luby(i - (1 << (k - 1)) + 1);
    }
}

SolveResult Solver::Solve(const SolveLimits& limits) {
    SolveResult result;
    result.lineState = LineLogic(&result.sweeps, &result.lineSolves);
    if (result.lineState.empty()) {
        result.lineContradiction = true;
        return result;
    }
    result.undecidedAfterLines = static_cast<int>(
        std::count_if(result.lineState.begin(), result.lineState.end(), [](CellMask m) { return !IsSingle(m); }));
    if (result.undecidedAfterLines == 0) {
        result.lineSolvable = true;
        result.solutions = 1;
        result.found.push_back(ToGrid(result.lineState));
        return result;
    }
    _useMemo = true;
    _hasDeadline = limits.maxSeconds > 0;
    if (_hasDeadline) {
        _deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(limits.maxSeconds));
    }
    _stopped = false;
    // A search that goes wrong early can spend its time refuting a subtree
    // without solutions while the rest of the board holds many. So first a
    // short search; if it cannot decide, restarts with a little chance in the
    // guesses and budgets growing as Luby's sequence, to find two solutions;
    // then, for the proof of uniqueness, the whole search. Every solution
    // found is real, so two distinct ones decide from any phase.
    _runNodes = kFirstRunNodes;
    Search(result.lineState, 0, result, limits);
    if (_runNodes >= 0 || _stopped || !result.complete || result.solutions >= limits.maxSolutions) {
        _runNodes = -2;
        return result;
    }
    _rng.seed(20240601u);
    _randomize = true;
    long spent = 0;
    for (int run = 1; spent < kRestartNodes && result.solutions < limits.maxSolutions && result.complete && !_stopped; ++run) {
        const long budget = kRestartUnit * Luby(run);
        _runNodes = budget;
        Search(result.lineState, 0, result, limits);
        spent += budget - std::max(_runNodes, 0L);
        ++result.restarts;
        if (_runNodes >= 0 && !_stopped) {  // the share outlasted the search: it was the whole search
            _randomize = false;
            _runNodes = -2;
            return result;
        }
    }
    _randomize = false;
    _runNodes = -2;  // no share: the whole search
    if (result.solutions < limits.maxSolutions && result.complete && !_stopped) Search(result.lineState, 0, result, limits);
    return result;
}

SolveResult SolveClues(const Clues& clues, const SolveLimits& limits) {
    Solver solver(clues);
    return solver.Solve(limits);
}

}  // namespace nonocheck
