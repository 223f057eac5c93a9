// The marking rules: which state a stroke writes, which cells it changes, wrong
// fills, lives and sounds, pad steps, the loss sequence, the pixels painted and
// the changes handed to the history.
#include <gtest/gtest.h>

#include "engine/GameHooks.h"
#include "engine/Json.h"
#include "engine/StateDump.h"
#include "tests/board/BoardFixture.h"

namespace game::testing {
namespace {

using Dir = MapChecker::CheckDir;

// Rows top first. Clue lines: columns 0 … 4 all hold solution cells, row 3 holds
// none (complete from the start), so 9 lines remain on a blank board.
const std::vector<std::string> kPicture = {
    "#.#.#",  // y = 4
    ".....",  // y = 3
    "#####",  // y = 2
    "..#..",  // y = 1
    "..#..",  // y = 0
};
const std::vector<std::string> kBlank(5, ".....");

// Takes the rows by value, so the caller's board stays as it is. The text lists the top row first,
// hence the flip: y = 4 is index 0 and y = 1 is index 3. It works for five-row boards only; a y
// above 4 would wrap to a huge index.
std::vector<std::string> WithRow(std::vector<std::string> rows, int y, const std::string& row) {
    rows[static_cast<std::size_t>(4 - y)] = row;
    return rows;
}

// One stroke with the board before it and everything expected after it. Boards are text, top row
// first: '#' is a fill, 'x' a cross, '!' a wrong fill and '.' a blank cell.
struct StrokeCase {
    const char* name;
    bool autoCheck;
    bool fillMode;
    std::vector<std::string> start;
    // A board of side 5 starts with 2 lives and the set-up can only take lives away, so 2 is the
    // largest usable value.
    int lives;  // before the stroke
    Dir dir;
    CellIndex first;
    // Counts the first cell too, and may reach past the edge: from x = 3 leftwards, 10 still marks
    // just x = 3 to 0.
    int length;
    std::vector<std::string> expected;
    int livesAfter;
    std::vector<std::string> sounds;
    // Lines still incomplete after the stroke. Lines match by the lengths of their runs, not by
    // position: with the check off, "##..." in row 3 breaks that empty row (9 + 1), but its lone
    // fill in column 1 satisfies a clue of one (10 - 1), so the count is 9 again.
    int remaining;
};

TEST(Strokes, TableOfStrokes) {
    const std::vector<std::string> crossedFilled = WithRow(kBlank, 2, "#x#x.");
    // The fill at x = 1 already completes column 1, whose only solution cell is in this row. A
    // stroke that leaves this board alone therefore expects 8 lines, and one that erases the fills
    // expects 9.
    const std::vector<std::string> crossThenFilled = WithRow(kBlank, 2, "x##..");
    const std::vector<std::string> wrongAt1 = WithRow(kBlank, 4, ".!...");
    const std::vector<std::string> tick = {"logicButton"};
    const std::vector<StrokeCase> cases = {
        {"a wrong fill stops the stroke", true, true, kBlank, 2, Dir::Right, {0, 4}, 5,
         WithRow(kBlank, 4, "#!..."), 1, {"wrong", "logicButton"}, 9},
        {"cross mode from a filled cell erases crosses only", true, false, crossedFilled, 2, Dir::Right, {0, 2}, 5,
         WithRow(kBlank, 2, "#.#.."), 2, tick, 9},
        {"check off: fill mode from a filled cell erases fills only", false, true, crossedFilled, 2, Dir::Right,
         {0, 2}, 5, WithRow(kBlank, 2, ".x.x."), 2, tick, 9},
        {"check on: fill mode from a cross changes nothing", true, true, crossThenFilled, 2, Dir::Right, {0, 2}, 5,
         crossThenFilled, 2, tick, 8},
        {"check off: fill mode from a cross erases fills, keeps crosses", false, true, crossThenFilled, 2, Dir::Right,
         {0, 2}, 5, WithRow(kBlank, 2, "x...."), 2, tick, 9},
        {"fill stroke passes over a wrong cell", true, true, wrongAt1, 2, Dir::Right, {0, 4}, 3,
         WithRow(kBlank, 4, "#!#.."), 2, tick, 9},
        {"cross stroke from a wrong cell changes nothing", true, false, wrongAt1, 2, Dir::Left, {1, 4}, 2, wrongAt1, 2,
         tick, 9},
        {"a long stroke stops at the edge", true, false, kBlank, 2, Dir::Left, {3, 0}, 10,
         WithRow(kBlank, 0, "xxxx."), 2, tick, 9},
        {"down stroke completes the rows it crosses", true, true, kBlank, 2, Dir::Down, {2, 2}, 5,
         {".....", ".....", "..#..", "..#..", "..#.."}, 2, tick, 7},
        {"down stroke stops at a wrong fill", true, true, kBlank, 2, Dir::Down, {2, 4}, 5,
         {"..#..", "..!..", ".....", ".....", "....."}, 1, {"wrong", "logicButton"}, 9},
        {"the last life lost runs the loss", true, true, kBlank, 1, Dir::Right, {0, 3}, 5,
         WithRow(kBlank, 3, "!...."), 0, {"wrong", "logicButton", "game_fail"}, 9},
        {"check off: fills outside the solution are accepted", false, true, kBlank, 2, Dir::Right, {0, 3}, 2,
         WithRow(kBlank, 3, "##..."), 2, tick, 9},
        {"up stroke of one cell", true, false, kBlank, 2, Dir::Up, {4, 4}, 1, WithRow(kBlank, 4, "....x"), 2, tick, 9},
    };
    // Every case gets its own board, so lives, history and sounds cannot carry over from the case
    // before.
    for (const StrokeCase& c : cases) {
        BoardFixture f;
        // Set before Build, because the board reads the option while it starts.
        f.autoCheck = c.autoCheck;
        f.Build(kPicture);
        f.SetCells(c.start);
        // Examines the lines against the cells just placed, so that the remaining count starts
        // from this board and not from the blank one that was built.
        f.logic->AllHintGroupCheck(f.checker->colorMarkedChecker());
        while (f.life->GetLifeCount() > c.lives) f.life->LoseLife();
        f.checker->IsColorMark = c.fillMode;
        f.sounds.clear();
        // Lowered so that a true value below can only come from the stroke. Even a stroke that
        // changes no cell is expected to raise it.
        f.checker->isSave = false;

        f.checker->CheckTouchCells(c.dir, c.first, c.length);

        EXPECT_EQ(f.Cells(), c.expected) << c.name;
        EXPECT_EQ(f.life->GetLifeCount(), c.livesAfter) << c.name;
        EXPECT_EQ(f.checker->lifeCount, c.livesAfter) << c.name;
        // The order counts: the wrong fill is heard before the stroke's own tick, and the loss
        // comes last.
        EXPECT_EQ(f.sounds, c.sounds) << c.name;
        EXPECT_EQ(f.logic->remainLogicGroupCount, c.remaining) << c.name;
        EXPECT_EQ(f.checker->IsFail(), c.livesAfter == 0) << c.name;
        EXPECT_EQ(f.failPopUps, c.livesAfter == 0 ? 1 : 0) << c.name;
        EXPECT_EQ(f.checker->isSave, c.livesAfter != 0) << c.name << ": a lost board is not saved";
        // With the check on nothing is recorded. With it off each stroke is exactly one step,
        // however many cells it changed.
        EXPECT_EQ(f.undo->prevMotions.size(), c.autoCheck ? 0u : 1u) << c.name;
        // The list of pending changes must be empty after the stroke in both modes, or they would
        // leak into the next step.
        EXPECT_TRUE(f.checker->motions().empty()) << c.name;
    }
}

TEST(Strokes, CrossesArePooledAtTheCellCentreAndGoBackWhenErased) {
    BoardFixture f;
    f.Build(kPicture);
    f.checker->IsColorMark = false;
    f.checker->CheckTouchCells(Dir::Right, {1, 3}, 2);
    // The stroke crossed (1, 3) and (2, 3); the second of them is inspected.
    const MapCell& cell = f.checker->GetCell(2, 3);
    ASSERT_TRUE(cell.Cross);
    EXPECT_EQ(cell.Cross->transform()->parent(), f.crossMaker->transform());
    // Five cells of 96 make a board 480 wide, centred on the origin, so its lower left corner is
    // at -240. Adding half a cell gives the centre: x = -240 + 192 + 48 = 0 and y = -240 + 288 +
    // 48 = 96.
    EXPECT_EQ(cell.Cross->transform()->localPosition(), engine::Vector3(-240 + 2 * 96 + 48, -240 + 3 * 96 + 48, 0));
    EXPECT_FLOAT_EQ(cell.Cross->transform()->localScale().x, 1.0f);
    EXPECT_EQ(cell.Cross->GetComponent<engine::SpriteRenderer>()->color, MapChecker::CROSS_COLOR);
    // Erasing empties the cell's own reference, so the object is remembered here to see what
    // became of it.
    PoolableObject* cross = cell.Cross.get();

    f.checker->CheckTouchCells(Dir::Left, {2, 3}, 2);  // from a cross: erase
    EXPECT_FALSE(f.checker->GetCell(2, 3).Cross);
    EXPECT_FALSE(cross->gameObject()->activeSelf()) << "back in the pool";

    // The leftward erase also cleared (1, 3). That matters here: with the check on, a fill stroke
    // that starts on a cross changes nothing.
    f.checker->IsColorMark = true;
    f.checker->CheckTouchCells(Dir::Right, {1, 3}, 1);  // a wrong fill: red cross
    EXPECT_EQ(f.checker->GetCell(1, 3).Cross->GetComponent<engine::SpriteRenderer>()->color, MapChecker::WRONG_COLOR);
}

TEST(Strokes, PixelsFollowTheOptionsAndUploadOncePerStroke) {
    struct Case {
        bool autoCheck;
        bool mapColor;
        engine::Color32 expected;
    };
    const engine::Color32 colour{200, 40, 10, 255};
    const engine::Color32 grey = engine::Color32::From(MapRenderer::BASIC_COLOR);
    // The picture's colour appears only with both options on; the other three combinations paint
    // the same grey.
    for (Case c : {Case{true, true, colour}, Case{true, false, grey}, Case{false, true, grey}, Case{false, false, grey}}) {
        BoardFixture f;
        f.autoCheck = c.autoCheck;
        f.mapColor = c.mapColor;
        f.Build(kPicture);
        // Building the board may upload too, so only the difference from this point is compared.
        const int uploads = f.renderer->texture()->uploadCount();
        // All five cells belong to the solution, so no wrong fill cuts the stroke short and one
        // upload has to cover five pixels.
        f.checker->CheckTouchCells(Dir::Right, {0, 2}, 5);
        EXPECT_EQ(f.renderer->texture()->uploadCount(), uploads + 1);
        for (int x = 0; x < 5; ++x) EXPECT_EQ(f.renderer->texture()->GetPixel32(x, 2), c.expected);
        EXPECT_EQ(f.renderer->texture()->GetPixel32(0, 1), engine::Color32(0, 0, 0, 0));
    }
}

TEST(PadSteps, MarkOneCellAndReportWrongFills) {
    BoardFixture f;
    f.Build(kPicture);
    // The result tells whether the fill was wrong, so a correct one returns false.
    EXPECT_FALSE(f.checker->CheckPadCell({1, 2}));
    EXPECT_EQ(f.checker->GetCellState(1, 2), CellState::ColorMark);
    EXPECT_EQ(f.logic->remainLogicGroupCount, 8) << "column 1 is complete";
    // Costs the first of the two lives; the board is not lost yet.
    EXPECT_TRUE(f.checker->CheckPadCell({1, 1}));
    EXPECT_EQ(f.checker->GetCellState(1, 1), CellState::Wrong);
    EXPECT_FALSE(f.checker->IsFail());
    // The second wrong fill takes the last life: loss sequence, board not saved.
    EXPECT_TRUE(f.checker->CheckPadCell({0, 0}));
    EXPECT_TRUE(f.checker->IsFail());
    EXPECT_FALSE(f.checker->isSave);
    EXPECT_EQ(f.failPopUps, 1);
    // Three steps so far: a tick alone, then a wrong sound with its tick, then the same again
    // followed by the loss.
    EXPECT_EQ(f.sounds, (std::vector<std::string>{"logicButton", "wrong", "logicButton", "wrong", "logicButton", "game_fail"}));
    // With no life left a further wrong fill costs nothing and sets nothing anew.
    f.checker->SetIsFail(false);
    EXPECT_TRUE(f.checker->CheckPadCell({1, 0}));
    EXPECT_FALSE(f.checker->IsFail());
    EXPECT_EQ(f.life->GetLifeCount(), 0);
}

TEST(MarkingMode, ButtonsSwitchTheModeAndMarkThePadCellOnlyOutsideOneHandMode) {
    BoardFixture f;
    f.Build(kPicture);
    bool oneHand = true;
    // Reads the local variable by reference, so assigning it later switches the setting without
    // building another board.
    BoardServices::Current().useOneHandMode = [&] { return oneHand; };
    int padMarks = 0;
    std::vector<bool> shown;
    f.checker->padOxButtonDown = [&] { ++padMarks; };
    f.checker->showMarkingMode = [&](bool fill) { shown.push_back(fill); };
    f.checker->OnXButtonDown();
    EXPECT_FALSE(f.checker->IsColorMark);
    EXPECT_EQ(padMarks, 0);
    oneHand = false;
    f.checker->OnOButtonDown();
    EXPECT_TRUE(f.checker->IsColorMark);
    EXPECT_EQ(padMarks, 1);
    // The display is told about the new mode on both presses, although only the second one marked
    // the pad cell.
    EXPECT_EQ(shown, (std::vector<bool>{false, true}));
    EXPECT_EQ(f.Cells(), kBlank) << "switching modes marks nothing by itself";
}

TEST(History, ChecksOffRecordEveryChangeAsOneStepEvenAnEmptyOne) {
    BoardFixture f;
    f.autoCheck = false;
    f.Build(kPicture);
    f.checker->CheckTouchCells(Dir::Right, {0, 3}, 2);
    ASSERT_EQ(f.undo->prevMotions.size(), 1u);
    // Each entry holds the cell, its state before and its state after, in the order the stroke
    // visited them.
    EXPECT_EQ(f.undo->prevMotions[0], (std::vector<CellMotionInfo>{{0, 3, CellState::None, CellState::ColorMark},
                                                                  {1, 3, CellState::None, CellState::ColorMark}}));
    f.checker->IsColorMark = false;
    f.checker->CheckTouchCells(Dir::Right, {0, 3}, 2);  // cross mode over fills: nothing changes
    ASSERT_EQ(f.undo->prevMotions.size(), 2u);
    EXPECT_TRUE(f.undo->prevMotions[1].empty());
}

TEST(History, AutomaticCrossesJoinTheStrokeThatCompletedTheLine) {
    BoardFixture f;
    f.autoCheck = false;
    // On before Build, so the empty row 3 is crossed during the start, before any step can be
    // recorded.
    f.autoFill = true;
    f.Build(kPicture);
    EXPECT_EQ(f.Cells()[1], "xxxxx") << "the line without solution cells is crossed when built";
    EXPECT_TRUE(f.checker->motions().empty()) << "and that is not undoable";
    // Row 0 needs a single fill and is complete at once. Column 2 needs runs of one and three and
    // stays open, so the step is 1 fill + 4 crosses.
    f.checker->CheckTouchCells(Dir::Up, {2, 0}, 1);
    ASSERT_EQ(f.undo->prevMotions.size(), 1u);
    const auto& step = f.undo->prevMotions[0];
    ASSERT_EQ(step.size(), 5u) << "the fill and the row's four crosses";
    EXPECT_EQ(step[0], (CellMotionInfo{2, 0, CellState::None, CellState::ColorMark}));
    for (std::size_t i = 1; i < 5; ++i) EXPECT_EQ(step[i].NextState, CellState::CrossMark);
    EXPECT_EQ(f.Cells()[4], "xx#xx");
}

TEST(History, AOneCellStrokeExaminesItsRowThenItsColumn) {
    BoardFixture f;
    f.autoCheck = false;
    f.autoFill = true;
    // Rows 1 and 3 and columns 1 and 3 are empty and crossed at the start. That leaves two blank
    // cells in row 2 (x = 0 and 4) and two in column 2 (y = 0 and 4).
    f.Build({"#....", ".....", "..#..", ".....", "....#"});  // (2, 2) alone in its row and column
    // The stroke points down, yet the row is still expected to be examined first.
    f.checker->CheckTouchCells(Dir::Down, {2, 2}, 1);
    ASSERT_EQ(f.undo->prevMotions.size(), 1u);
    std::vector<CellIndex> order;
    for (const CellMotionInfo& m : f.undo->prevMotions[0]) order.push_back({m.IndexX, m.IndexY});
    // The fill; row 2's blank cells; then column 2's (the empty lines were crossed when built).
    EXPECT_EQ(order, (std::vector<CellIndex>{{2, 2}, {0, 2}, {4, 2}, {2, 0}, {2, 4}}));
}

TEST(Completion, TheLastLineFinishesTheBoardOnceAndRecordsIt) {
    BoardFixture f;
    f.Build(kPicture);
    // Completes row 2 and columns 1 and 3, so 9 lines become 6. The next stroke completes rows 1
    // and 0 (4 left), then the pad steps finish column 0 (3) and column 2 (2).
    f.checker->CheckTouchCells(Dir::Right, {0, 2}, 5);
    f.checker->CheckTouchCells(Dir::Down, {2, 1}, 2);
    f.checker->CheckPadCell({0, 4});
    f.checker->CheckPadCell({2, 4});
    EXPECT_FALSE(f.logic->IsComplete());
    EXPECT_EQ(f.logic->remainLogicGroupCount, 2) << "row 4 and column 4";
    // Completes a row and a column in the same step, and the board must still finish only once.
    f.checker->CheckPadCell({4, 4});
    EXPECT_TRUE(f.logic->IsComplete());
    EXPECT_EQ(f.completeScenes, 1);
    EXPECT_EQ(f.firstPlaysDone, 1);
    EXPECT_TRUE(f.map->IsCompleted());
    EXPECT_TRUE(f.mapMgr->IsCurMapComplete());
}

TEST(Completion, StartingABoardClearsTheFirstSolveMarkOfTheBoardBefore) {
    BoardFixture f;
    f.mapMgr->SetIsCurMapComplete(true);  // left set by a solve reached without the stage screen
    f.Build(kPicture);
    EXPECT_FALSE(f.mapMgr->IsCurMapComplete());
}

TEST(Completion, ALostBoardIsNotCompletedUntilLivesComeBack) {
    BoardFixture f;
    f.Build(kPicture);
    // The finished picture without (4, 4), which leaves row 4 and column 4 open.
    f.SetCells({"#.#..", ".....", "#####", "..#..", "..#.."});
    f.logic->AllHintGroupCheck(f.checker->colorMarkedChecker());
    // Leaves one of the two lives for the stroke to lose.
    f.life->LoseLife();
    // The last life goes on a wrong fill in the same stroke that fills the last cell.
    f.checker->CheckTouchCells(Dir::Left, {4, 4}, 2);
    EXPECT_EQ(f.logic->remainLogicGroupCount, 0);
    EXPECT_TRUE(f.checker->IsFail());
    EXPECT_FALSE(f.logic->IsComplete());
    EXPECT_EQ(f.completeScenes, 0);
    // After a reward a later examination completes it.
    f.checker->SetIsFail(false);
    // This cell is already filled and no line was open, so the step is needed only to have the
    // board examined again.
    f.checker->CheckPadCell({4, 4});
    EXPECT_TRUE(f.logic->IsComplete());
    EXPECT_EQ(f.completeScenes, 1);
}

TEST(StartStep, LivesHintsAndDumpFollowTheBoardSide) {
    struct Case {
        int n;
        int lives;
        int reveal;
    };
    for (Case c : {Case{5, 2, 2}, Case{10, 3, 2}, Case{15, 4, 4}, Case{20, 5, 5}}) {
        BoardFixture f;
        // With every cell in the solution no line is empty, so none is complete at the start and
        // all 2 × side lines remain, for example 40 at side 20.
        f.Build(std::vector<std::string>(static_cast<std::size_t>(c.n), std::string(static_cast<std::size_t>(c.n), '#')));
        EXPECT_EQ(f.life->GetLifeCount(), c.lives) << c.n;
        EXPECT_EQ(f.checker->lifeCount, c.lives) << c.n;
        EXPECT_EQ(f.hint->checkCellCount, c.reveal) << c.n;
        EXPECT_EQ(f.checker->hintCount, 3);
        EXPECT_EQ(f.logic->remainLogicGroupCount, 2 * c.n);
    }
    BoardFixture f;
    f.autoCheck = false;
    f.Build(kPicture);
    EXPECT_FALSE(f.life->gameObject()->activeSelf()) << "lives hidden while the check is off";
    // Outside the solution, but accepted as an ordinary fill while the check is off.
    f.checker->CheckPadCell({1, 0});
    const engine::Json board = engine::StateDump::Section("board");
    EXPECT_EQ(board.At("size")->AsNumber(), 5);
    // The dump starts with the bottom row, unlike the text boards here: the 1 at index 1 is the
    // fill at (1, 0).
    EXPECT_EQ(board.At("cells")->AsString().substr(0, 5), "01000");
    EXPECT_EQ(board.At("lives")->AsNumber(), 2);
    EXPECT_EQ(board.At("remaining")->AsNumber(), 7) << "row 0 and column 1 match by length";
    EXPECT_EQ(board.At("marking")->AsString(), "fill");
    EXPECT_EQ(board.At("mode")->AsString(), "None") << "no control modes on this board";
    EXPECT_TRUE(board.At("cursor")->isNull());
    const auto point = engine::GameHooks::cellPoint()(1, 0);
    ASSERT_TRUE(point);
    // Turning the cell into a point and back must give the same cell. A column past the edge, such
    // as x = 5, gives no point at all.
    EXPECT_EQ(f.renderer->PointToCellIndex(*point), (CellIndex{1, 0}));
    EXPECT_FALSE(engine::GameHooks::cellPoint()(5, 0));
}

}  // namespace
}  // namespace game::testing
