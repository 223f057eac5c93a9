// The puzzle checker's speed: line solving, the uniqueness proof of hard
// 30 × 30 pictures, and the whole packed item catalogue.

#include <benchmark/benchmark.h>

#include <random>

#include "tools/checker/Checker.h"

namespace {

using namespace nonocheck;

Grid RandomGrid(int size, int percent, unsigned seed) {
    std::mt19937 rng(seed);
    Grid grid(size, size);
    for (auto& c : grid.cells) c = static_cast<int>(rng() % 100) < percent ? 1 : 0;
    return grid;
}

void BM_LineSolve30(benchmark::State& state) {
    LineSolver solver;
    const std::vector<int> clue = {3, 1, 4, 1, 5, 2, 6};
    for (auto _ : state) {
        std::vector<CellMask> line(30, kUnknown);
        benchmark::DoNotOptimize(solver.Solve(clue, line));
    }
}
BENCHMARK(BM_LineSolve30);

// Dense random pictures: few are unique, most need probing and guessing.
void BM_Prove30x30(benchmark::State& state) {
    std::vector<Clues> set;
    for (unsigned seed = 1; seed <= 10; ++seed) set.push_back(CluesFromGrid(RandomGrid(30, static_cast<int>(state.range(0)), seed)));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SolveClues(set[i++ % set.size()]));
    }
}
BENCHMARK(BM_Prove30x30)->Arg(50)->Arg(60)->Arg(70)->Unit(benchmark::kMillisecond);

// The hard set of the checker's tests (Solver.HardLargePuzzlesGetTrueAnswers):
// six 30 × 30 pictures, 55 % filled, from seed 2024.
void BM_ProveTestSet(benchmark::State& state) {
    std::mt19937 rng(2024);
    std::vector<Clues> set;
    for (int trial = 0; trial < 6; ++trial) {
        Grid grid(30, 30);
        for (auto& c : grid.cells) c = rng() % 100 < 55 ? 1 : 0;
        set.push_back(CluesFromGrid(grid));
    }
    for (auto _ : state) {
        for (const auto& clues : set) benchmark::DoNotOptimize(SolveClues(clues));
    }
}
BENCHMARK(BM_ProveTestSet)->Unit(benchmark::kMillisecond);

void BM_ItemCatalogue(benchmark::State& state) {
    const std::string assets = std::string(NONOGRAM_SOURCE_DIR) + "/assets";
    const Catalogue catalogue = LoadItemCatalogue(assets);
    if (!catalogue.present) {
        state.SkipWithError("no item catalogue");
        return;
    }
    for (auto _ : state) {
        for (const auto& p : catalogue.puzzles) benchmark::DoNotOptimize(CheckPacked(p));
    }
    state.counters["puzzles"] = static_cast<double>(catalogue.puzzles.size());
}
BENCHMARK(BM_ItemCatalogue)->Unit(benchmark::kMillisecond);

}  // namespace
