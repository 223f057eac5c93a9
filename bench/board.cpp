// The board rules' hot paths on a 20 × 20 board: one 20-cell stroke with all
// its line examinations, and building the board (cells, clue lines, grid
// lines). Targets: a stroke's median under 5 µs, a build under 1 ms.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "tests/board/BoardFixture.h"

namespace {

using game::MapChecker;
using game::testing::BoardFixture;

// A picture with several runs in most lines, and row 10 (the 10th from the
// top) wholly in the solution.
std::vector<std::string> Picture20() {
    std::vector<std::string> rows(20, std::string(20, '.'));
    for (int r = 0; r < 20; ++r) {
        for (int x = 0; x < 20; ++x) {
            if ((x * 7 + r * 3) % 5 < 2 || r == 9) rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(x)] = '#';
        }
    }
    return rows;
}

// Check off: each stroke fills the whole row and the next erases it again,
// so every stroke changes 20 cells and hands a 20-entry step to the history.
void BM_Stroke20CellsCheckOff(benchmark::State& state) {
    BoardFixture f;
    f.autoCheck = false;
    f.Build(Picture20());
    f.sounds.reserve(1 << 16);
    long strokes = 0;
    for (auto _ : state) {
        f.checker->CheckTouchCells(MapChecker::CheckDir::Right, {0, 10}, 20);
        if (++strokes % 1024 == 0) {
            f.undo->prevMotions.clear();
            f.sounds.clear();
        }
    }
    benchmark::DoNotOptimize(f.checker->GetCellState(0, 10));
}
BENCHMARK(BM_Stroke20CellsCheckOff);

// Check on, cross mode: a stroke crosses a whole blank row (20 pooled crosses
// lent) and the next takes them back.
void BM_Stroke20CellsCheckOnCrosses(benchmark::State& state) {
    BoardFixture f;
    f.Build(Picture20());
    f.checker->IsColorMark = false;
    long strokes = 0;
    for (auto _ : state) {
        f.checker->CheckTouchCells(MapChecker::CheckDir::Up, {3, 0}, 20);
        if (++strokes % 1024 == 0) f.sounds.clear();
    }
}
BENCHMARK(BM_Stroke20CellsCheckOnCrosses);

// Building the board for a 20 × 20 puzzle: picture, cells, 40 clue strips with
// their numbers, 42 grid lines.
void BM_BuildBoard20(benchmark::State& state) {
    const std::vector<std::string> picture = Picture20();
    for (auto _ : state) {
        state.PauseTiming();
        {
            auto f = std::make_unique<BoardFixture>();
            f->Prepare(picture);
            state.ResumeTiming();
            benchmark::DoNotOptimize(f->checker->BuildBoard());
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildBoard20)->Unit(benchmark::kMicrosecond);

}  // namespace
