// The move history and the option switches on a 20 × 20 board: undoing and
// redoing a 20-cell stroke (each with its 40 line examinations and one texture
// upload), and switching the automatic check off and on during play (repaint,
// re-judging the fills, the history emptied, every line examined again).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "board/AutoModeApplier.h"
#include "tests/board/BoardFixture.h"

namespace {

using game::MapChecker;
using game::testing::BoardFixture;

// Several runs in most lines, and row 10 from the top wholly in the solution.
std::vector<std::string> Picture20() {
    std::vector<std::string> rows(20, std::string(20, '.'));
    for (int r = 0; r < 20; ++r) {
        for (int x = 0; x < 20; ++x) {
            if ((x * 7 + r * 3) % 5 < 2 || r == 9) rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(x)] = '#';
        }
    }
    return rows;
}

template <class F>
double Seconds(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Check off: one stroke fills the whole row y = 10 (a 20-entry step); then
// undo and redo take turns. Argument 0 times the undo, 1 the redo.
void BM_UndoRedo20CellStroke(benchmark::State& state) {
    BoardFixture f;
    f.autoCheck = false;
    f.Build(Picture20());
    f.sounds.reserve(1 << 10);
    f.checker->CheckTouchCells(MapChecker::CheckDir::Right, {0, 10}, 20);
    const bool timeRedo = state.range(0) == 1;
    for (auto _ : state) {
        const double undo = Seconds([&] { f.undo->UndoButtonClick(); });
        const double redo = Seconds([&] { f.undo->RedoButtonClick(); });
        state.SetIterationTime(timeRedo ? redo : undo);
    }
    if (f.undo->prevMotions.size() != 1 || f.undo->prevMotions.front().size() != 20) state.SkipWithError("no 20-cell step");
}
BENCHMARK(BM_UndoRedo20CellStroke)->ArgName("redo")->Arg(0)->Arg(1)->UseManualTime();

// Check on, half the solution filled (every other row's solution cells) and a
// recorded history; argument 0 times switching the check off, 1 switching it
// on again (no fill is wrong, so no life is lost and the board goes on).
void BM_SwitchAutoCheck20(benchmark::State& state) {
    BoardFixture f;
    f.Build(Picture20());
    for (int y = 0; y < 20; y += 2) {
        for (int x = 0; x < 20; ++x) {
            if (f.renderer->IsColorPixel(x, y)) f.checker->CheckPadCell({x, y});
        }
    }
    auto* applier = engine::GameObject::Create("modes")->AddComponentWith<game::AutoModeApplier>(
        [&](game::AutoModeApplier& a) { a.mapChecker = f.checker; });
    f.sounds.clear();
    const bool timeOn = state.range(0) == 1;
    for (auto _ : state) {
        const double off = Seconds([&] {
            f.autoCheck = false;
            applier->ChangeAutoCheck(false);
        });
        f.checker->CheckTouchCells(MapChecker::CheckDir::Right, {0, 1}, 1);  // a step for the history
        f.checker->CheckTouchCells(MapChecker::CheckDir::Right, {0, 1}, 1);
        const double on = Seconds([&] {
            f.autoCheck = true;
            applier->ChangeAutoCheck(true);
        });
        state.SetIterationTime(timeOn ? on : off);
        f.sounds.clear();
    }
    if (f.checker->IsFail() || f.logic->IsComplete()) state.SkipWithError("the board did not go on");
}
BENCHMARK(BM_SwitchAutoCheck20)->ArgName("on")->Arg(0)->Arg(1)->UseManualTime();

}  // namespace
