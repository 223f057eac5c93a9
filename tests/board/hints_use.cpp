// Hint uses: which cells a hint may change, how many one use reveals, when a
// use does nothing, the count and the button, the replayable random picks, and
// a use whose first pick finishes the board.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Button.h"
#include "tests/board/BoardFixture.h"

namespace game::testing {
namespace {

// The cells whose state differs between two boards as text.
int Differences(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    int count = 0;
    for (std::size_t r = 0; r < a.size(); ++r) {
        for (std::size_t x = 0; x < a[r].size(); ++x) count += a[r][x] != b[r][x] ? 1 : 0;
    }
    return count;
}

// A 10 × 10 picture: a full row 9 and a full column 0 (19 solution cells).
std::vector<std::string> Picture10() {
    std::vector<std::string> rows(10, "#.........");
    rows[0] = "##########";
    return rows;
}

TEST(Hints, RevealUpToTheCellsPerUseButNeverTheLastCandidate) {
    BoardFixture f;
    f.Build(Picture10());
    engine::Random random(3);
    f.hint->random = &random;
    // Everything filled but three cells of the left column (rows 1 to 3).
    std::vector<std::string> state = Picture10();
    for (int r : {6, 7, 8}) state[static_cast<std::size_t>(r)][0] = r == 7 ? 'x' : '.';
    f.SetCells(state);
    f.logic->AllHintGroupCheck(f.checker->colorMarkedChecker());
    f.sounds.clear();
    f.checker->isSave = false;

    f.hint->UseHint();
    EXPECT_EQ(Differences(f.Cells(), state), 2) << "two of the three revealed";
    const auto cells = f.Cells();
    EXPECT_EQ(std::count(cells.begin(), cells.end(), "#........."), 8) << "the revealed cells are filled";
    EXPECT_EQ(f.hint->RemainedHintCount, 2);
    EXPECT_EQ(f.checker->hintCount, 2) << "the board keeps the count for saving";
    EXPECT_TRUE(f.checker->isSave);
    EXPECT_EQ(f.sounds, (std::vector<std::string>{"hint"}));
    EXPECT_FALSE(f.logic->IsComplete());
    for (int y = 1; y <= 3; ++y) {
        if (f.checker->GetCellState(0, y) == CellState::ColorMark) {
            EXPECT_FALSE(f.checker->GetCell(0, y).Cross) << "a revealed cross goes back to the pool";
        }
    }

    // One candidate left: the use does nothing and keeps the hint.
    const auto before = f.Cells();
    f.hint->UseHint();
    EXPECT_EQ(f.Cells(), before);
    EXPECT_EQ(f.hint->RemainedHintCount, 2);
    EXPECT_EQ(f.sounds.size(), 1u) << "no sound either";
}

TEST(Hints, WithTheCheckOffWrongFillsShareTheDrawAndBecomeCrosses) {
    BoardFixture f;
    f.autoCheck = false;
    f.Build(Picture10());
    engine::Random random(11);
    f.hint->random = &random;
    // Every solution cell filled, and three fills outside the solution that
    // lengthen the runs of rows 6, 4 and 2.
    std::vector<std::string> state = Picture10();
    for (int r : {3, 5, 7}) state[static_cast<std::size_t>(r)] = "##........";
    f.SetCells(state);
    f.logic->AllHintGroupCheck(f.checker->colorMarkedChecker());
    const int lives = f.life->GetLifeCount();
    f.hint->UseHint();
    std::string column;
    for (int y = 0; y < 10; ++y) column += f.Cells()[static_cast<std::size_t>(y)][1];
    EXPECT_EQ(std::count(column.begin(), column.end(), 'x'), 2) << column;
    EXPECT_EQ(std::count(column.begin(), column.end(), '#'), 2) << "the top cell and one wrong fill";
    EXPECT_EQ(f.logic->remainLogicGroupCount, 1) << "the rows that lost their wrong fill are complete";
    EXPECT_EQ(f.life->GetLifeCount(), lives) << "a hint costs no life";
    EXPECT_TRUE(f.checker->motions().empty()) << "and is not recorded";
    EXPECT_TRUE(f.undo->prevMotions.empty());
}

TEST(Hints, CrossedSolutionCellsAreFilledAndTheAutomaticCrossesAreNotUndoable) {
    BoardFixture f;
    f.autoCheck = false;
    f.Build({"###", "...", "..."});
    engine::Random random(5);
    f.hint->random = &random;
    f.SetCells({"xx.", "...", "..."});
    f.autoFill = true;
    f.hint->UseHint();
    const auto cells = f.Cells();
    EXPECT_EQ(std::count(cells[0].begin(), cells[0].end(), '#'), 2) << cells[0];
    for (int x = 0; x < 2; ++x) {
        if (cells[0][static_cast<std::size_t>(x)] == '#') {
            EXPECT_FALSE(f.checker->GetCell(x, 2).Cross) << "no cross left on it";
        }
    }
    for (std::size_t x = 0; x < 3; ++x) {
        // A filled column is complete: its blank cells get the automatic crosses.
        const char below = cells[0][x] == '#' ? 'x' : '.';
        EXPECT_EQ(cells[1][x], below) << x;
        EXPECT_EQ(cells[2][x], below) << x;
    }
    EXPECT_TRUE(f.checker->motions().empty()) << "crosses after a hint are not undoable";
}

TEST(Hints, TheThirdUseEmptiesTheButtonAndASavedZeroStartsItDisabled) {
    for (const int saved : {3, 0}) {
        BoardFixture f;
        f.Prepare(Picture10());
        auto* button = engine::GameObject::Create("HintButton")->AddComponent<engine::Button>();
        auto* text = engine::GameObject::CreateUI("HintCount")->AddComponent<engine::Text>();
        f.hint->hintButton = button;
        f.hint->hintText = text;
        f.hint->RemainedHintCount = saved;  // what a restored board sets before Init
        f.engine().Frame(1.0f / 60.0f);
        EXPECT_EQ(text->text(), std::to_string(saved));
        EXPECT_EQ(button->interactable(), saved > 0);
        std::vector<int> reported;
        f.hint->OnUseHint.Subscribe([&](int value) { reported.push_back(value); });
        for (int i = 0; i < 4; ++i) f.hint->UseHint();
        const std::vector<int> expected = saved == 3 ? std::vector<int>{2, 1, 0} : std::vector<int>{};
        EXPECT_EQ(reported, expected);
        EXPECT_EQ(text->text(), "0");
        EXPECT_FALSE(button->interactable());
    }
}

TEST(Hints, TheEngineSeedReplaysThePicks) {
    std::vector<std::vector<std::string>> results;
    for (int run = 0; run < 3; ++run) {
        BoardFixture f;
        f.Build(Picture10());
        engine::Random::Shared().Seed(run < 2 ? 42 : 43);
        f.hint->UseHint();
        f.hint->UseHint();
        results.push_back(f.Cells());
    }
    EXPECT_EQ(results[0], results[1]);
    EXPECT_NE(results[0], results[2]) << "another seed, other cells";
}

TEST(Hints, AUseStopsAtThePickThatFinishesTheBoard) {
    // Check off; three candidates, all fills outside the solution: (0, 0),
    // (2, 2) and (4, 3) in the order they are collected. Crossing (2, 2)
    // completes every line (matching by length allows the other two).
    const std::vector<std::string> picture = {".#...", ".#...", "#....", ".....", "....#"};
    const std::vector<std::string> state = {".#..x", "x#x.#", "#.#x.", "xx..x", "#.xx#"};
    // A seed whose first draw among three is the second candidate.
    std::uint64_t seed = 1;
    while (engine::Random(seed).Range(0, 3) != 1) ++seed;
    BoardFixture f;
    f.autoCheck = false;
    f.Build(picture);
    engine::Random random(seed);
    f.hint->random = &random;
    f.SetCells(state);
    f.logic->AllHintGroupCheck(f.checker->colorMarkedChecker());
    ASSERT_FALSE(f.logic->IsComplete());
    ASSERT_EQ(f.hint->checkCellCount, 2);
    f.checker->isSave = false;
    const auto crossesShown = [&f] {
        int count = 0;
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 5; ++x) count += f.checker->GetCell(x, y).Cross ? 1 : 0;
        }
        return count;
    };
    const int crosses = crossesShown();

    f.hint->UseHint();
    EXPECT_TRUE(f.logic->IsComplete());
    EXPECT_EQ(f.completeScenes, 1);
    EXPECT_EQ(Differences(f.Cells(), state), 1) << "no pick after the board was finished";
    EXPECT_EQ(f.Cells()[2], "#.xx.");
    EXPECT_EQ(crossesShown(), crosses + 1) << "one cross lent, none after the finish";
    EXPECT_FALSE(f.checker->isSave) << "a finished board is not marked changed";
    // A finished board takes no further hint.
    f.hint->UseHint();
    EXPECT_EQ(Differences(f.Cells(), state), 1);
}

}  // namespace
}  // namespace game::testing
