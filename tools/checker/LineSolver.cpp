#include "tools/checker/LineSolver.h"

#include <cstdint>

namespace nonocheck {

bool LineSolver::Solve(std::span<const int> clue, std::span<CellMask> line) {
    return line.size() <= static_cast<std::size_t>(kWordCells) ? SolveByWord(clue, line) : SolveByTable(clue, line);
}

namespace {

using Bits = std::uint64_t;

// Spreads every seed bit upwards through the unbroken stretch of `through`
// above it (the seed itself need not be in `through`): six shift steps.
[[gnu::always_inline]] inline Bits FillUp(Bits seeds, Bits through) {
    seeds |= (seeds << 1) & through;
    through &= through << 1;
    seeds |= (seeds << 2) & through;
    through &= through << 2;
    seeds |= (seeds << 4) & through;
    through &= through << 4;
    seeds |= (seeds << 8) & through;
    through &= through << 8;
    seeds |= (seeds << 16) & through;
    through &= through << 16;
    seeds |= (seeds << 32) & through;
    return seeds;
}

// The same downwards.
[[gnu::always_inline]] inline Bits FillDown(Bits seeds, Bits through) {
    seeds |= (seeds >> 1) & through;
    through &= through >> 1;
    seeds |= (seeds >> 2) & through;
    through &= through >> 2;
    seeds |= (seeds >> 4) & through;
    through &= through >> 4;
    seeds |= (seeds >> 8) & through;
    through &= through >> 8;
    seeds |= (seeds >> 16) & through;
    through &= through >> 16;
    seeds |= (seeds >> 32) & through;
    return seeds;
}

// Bit s set when cells [s, s + len) may all be filled.
Bits RunStarts(Bits mayFill, int len) {
    Bits starts = mayFill;
    for (int t = 1; t < len && starts != 0; ++t) starts &= mayFill >> t;
    return starts;
}

}  // namespace

// The table's recurrences with one word per run: bit i of front[j] is
// front(i, j), bit i of back[j] is back(i, j), in the terms described above
// SolveByTable. Cell n is the pad, always free to be empty.
bool LineSolver::SolveWords(std::span<const int> clue, int n, std::uint64_t& mayEmptyCells, std::uint64_t& mayFillCells) {
    const int k = static_cast<int>(clue.size());
    const Bits mayEmpty = mayEmptyCells | Bits{1} << n;  // the pad
    const Bits mayFill = mayFillCells;
    int need = 0;
    for (int run : clue) need += run + 1;
    if (need > n + 1) return false;

    Bits front[kWordCells / 2 + 2];
    Bits back[kWordCells / 2 + 2];
    Bits starts[kWordCells / 2 + 1];
    // front(i, j) with i > 0 needs cell i - 1 empty: bit i of afterGap.
    const Bits afterGap = mayEmpty << 1;
    front[0] = FillUp(1, afterGap);
    for (int j = 0; j < k; ++j) {
        starts[j] = RunStarts(mayFill, clue[j]);
        const Bits ends = ((front[j] & starts[j]) << (clue[j] + 1)) & afterGap;
        front[j + 1] = FillUp(ends, afterGap);
    }
    if (((front[k] >> (n + 1)) & 1u) == 0) return false;

    back[k] = FillDown(Bits{1} << (n + 1), mayEmpty);
    Bits empty = front[k] & back[k];
    Bits filled = 0;
    for (int j = k - 1; j >= 0; --j) {
        const int len = clue[j];
        // Starts of run j with its gap free and the later runs fitting after.
        const Bits fitsAfter = starts[j] & (mayEmpty >> len) & (back[j + 1] >> (len + 1));
        back[j] = FillDown(fitsAfter, mayEmpty);
        empty |= front[j] & back[j];
        const Bits begins = front[j] & fitsAfter;
        Bits cover = begins;
        for (int t = 1; t < len; ++t) cover |= begins << t;
        filled |= cover;
    }
    const Bits cells = (Bits{1} << n) - 1;
    // Cell i may be empty where front(i + 1, j) and back(i + 1, j) meet.
    mayEmptyCells = (empty >> 1) & cells;
    mayFillCells = filled & cells;
    return true;
}

bool LineSolver::SolveByWord(std::span<const int> clue, std::span<CellMask> line) {
    const int n = static_cast<int>(line.size());
    Bits mayEmpty = 0;
    Bits mayFill = 0;
    for (int i = 0; i < n; ++i) {
        mayEmpty |= static_cast<Bits>((line[i] & kEmpty) != 0) << i;
        mayFill |= static_cast<Bits>((line[i] & kFilled) != 0) << i;
    }
    if (!SolveWords(clue, n, mayEmpty, mayFill)) return false;
    for (int i = 0; i < n; ++i) {
        line[i] = static_cast<CellMask>(((mayEmpty >> i) & 1u) * kEmpty | ((mayFill >> i) & 1u) * kFilled);
    }
    return true;
}

// The line is padded with one known-empty cell at its end, so that every run
// is followed by a gap cell and the tables need no special case for a run
// that touches the end.
//
// front(i, j): cells [0, i) can hold runs [0, j), each run with the gap cell
//              after it, so cell i - 1 is empty in every such arrangement;
// back(i, j):  cells [i, n] can hold runs [j, k) the same way.
// A cell may be empty when front(i + 1, j) and back(i + 1, j) hold for some j;
// it may be filled when some run j can start at s ≤ i < s + len with
// front(s, j) and back(s + len + 1, j + 1).
bool LineSolver::SolveByTable(std::span<const int> clue, std::span<CellMask> line) {
    const int n = static_cast<int>(line.size());
    const int k = static_cast<int>(clue.size());
    const int padded = n + 1;
    const int stride = k + 1;

    _blocked.resize(padded + 1);
    int* blocked = _blocked.data();
    blocked[0] = 0;
    for (int i = 0; i < n; ++i) blocked[i + 1] = blocked[i] + ((line[i] & kFilled) == 0 ? 1 : 0);
    blocked[padded] = blocked[n] + 1;
    const CellMask* cells = line.data();
    // Cell i (the pad included) may be empty.
    auto gapOk = [cells, n](int i) { return i >= n || (cells[i] & kEmpty) != 0; };

    // Only a band of the tables matters: front(i, j) needs room for runs
    // [0, j) before i and for runs [j, k) after it, each with its gap cell.
    // Entries outside the band stay 0, which no entry inside it ever reads
    // as anything but "does not fit".
    _need.resize(k + 1);
    int* need = _need.data();  // need[j]: cells that runs [0, j) take with their gaps
    need[0] = 0;
    for (int j = 0; j < k; ++j) need[j + 1] = need[j] + clue[j] + 1;
    if (need[k] > padded) return false;
    const int slack = padded - need[k];  // front(i, j) matters for need[j] <= i <= need[j] + slack

    _front.assign(static_cast<std::size_t>(padded + 1) * stride, 0);
    char* front = _front.data();
    front[0] = 1;
    for (int i = 1; i <= padded; ++i) {
        if (!gapOk(i - 1)) continue;
        char* row = front + static_cast<std::size_t>(i) * stride;
        const char* prev = row - stride;
        if (i <= slack) row[0] = prev[0];
        int jlo = 1;
        while (jlo <= k && need[jlo] + slack < i) ++jlo;
        for (int j = jlo; j <= k && need[j] <= i; ++j) {
            if (prev[j] != 0) {
                row[j] = 1;
                continue;
            }
            const int len = clue[j - 1];
            const int s = i - 1 - len;
            row[j] = (s >= 0 && front[static_cast<std::size_t>(s) * stride + j - 1] != 0 && blocked[s + len] == blocked[s]) ? 1 : 0;
        }
    }
    if (front[static_cast<std::size_t>(padded) * stride + k] == 0) return false;

    _back.assign(static_cast<std::size_t>(padded + 2) * stride, 0);
    char* back = _back.data();
    back[static_cast<std::size_t>(padded) * stride + k] = 1;
    for (int i = padded - 1; i >= 0; --i) {
        char* row = back + static_cast<std::size_t>(i) * stride;
        const char* next = row + stride;
        const bool gap = gapOk(i);
        int jlo = 0;
        while (jlo <= k && need[jlo] + slack < i) ++jlo;
        for (int j = jlo; j <= k && need[j] <= i; ++j) {
            if (gap && next[j] != 0) {
                row[j] = 1;
                continue;
            }
            if (j == k) continue;
            const int len = clue[j];
            const int e = i + len;  // the gap cell after the run
            row[j] = (e + 1 <= padded && blocked[e] == blocked[i] && gapOk(e) &&
                      back[static_cast<std::size_t>(e + 1) * stride + j + 1] != 0)
                         ? 1
                         : 0;
        }
    }

    _fillDiff.assign(n + 1, 0);
    int* diff = _fillDiff.data();
    for (int j = 0; j < k; ++j) {
        const int len = clue[j];
        for (int s = need[j]; s <= need[j] + slack && s + len < padded; ++s) {
            if (front[static_cast<std::size_t>(s) * stride + j] != 0 && blocked[s + len] == blocked[s] && gapOk(s + len) &&
                back[static_cast<std::size_t>(s + len + 1) * stride + j + 1] != 0) {
                ++diff[s];
                --diff[s + len];
            }
        }
    }

    int cover = 0;
    for (int i = 0; i < n; ++i) {
        cover += diff[i];
        bool mayEmpty = false;
        if ((cells[i] & kEmpty) != 0) {
            const char* f = front + static_cast<std::size_t>(i + 1) * stride;
            const char* b = back + static_cast<std::size_t>(i + 1) * stride;
            for (int j = 0; j <= k && !mayEmpty && need[j] <= i + 1; ++j) mayEmpty = f[j] != 0 && b[j] != 0;
        }
        line[i] = static_cast<CellMask>((mayEmpty ? kEmpty : 0) | (cover > 0 ? kFilled : 0));
    }
    return true;
}

}  // namespace nonocheck
