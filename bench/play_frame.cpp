// One frame of the play screen on a 20 × 20 board while a stroke is being
// dragged: the input snapshot, every component's update (the stroke's run,
// highlight, clue highlight and length label) and the clue strips' layout
// check, with no drawing. Target: median under 0.5 ms.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "tests/controls/PlayFixture.h"

namespace {

using game::testing::PlayFixture;

std::vector<std::string> Picture20() {
    std::vector<std::string> rows(20, std::string(20, '.'));
    for (int r = 0; r < 20; ++r) {
        for (int x = 0; x < 20; ++x) {
            if ((x * 7 + r * 3) % 5 < 2) rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(x)] = '#';
        }
    }
    return rows;
}

void BM_PlayFrameWithStroke(benchmark::State& state) {
    PlayFixture play(Picture20());
    play.sounds.reserve(1 << 10);
    play.Frame(5);
    const engine::Vector2 ends[2] = {play.Cell(17, 4), play.Cell(4, 15)};
    play.Down(0, play.Cell(4, 4));
    int i = 0;
    for (auto _ : state) {
        // The finger swings between a horizontal and a vertical run of 14 cells.
        engine::Input::PushTouchMove(0, ends[i++ & 1]);
        play.engine_.Frame(PlayFixture::kFrame);
    }
    if (play.arbiter->CurControllState() != game::MapController::ControllState::Touch) {
        state.SkipWithError("the stroke ended");
    }
}
BENCHMARK(BM_PlayFrameWithStroke);

}  // namespace
