// Control modes and touch strokes on the real play screen.
#include <gtest/gtest.h>

#include "ui/PopUp.h"
#include "tests/controls/PlayFixture.h"

namespace game::testing {
namespace {

// A 10 × 10 board whose every cell is a solution cell: every fill is accepted.
class TouchTest : public ::testing::Test {
protected:
    // GoogleTest makes a new test object for each test, so marks and option changes do not carry
    // over through this fixture.
    PlayFixture play{Full(10)};
};

TEST_F(TouchTest, StartsWithNoModeAndTheCursorOnTheTopLeftCell) {
    EXPECT_EQ(play.arbiter->CurControllState(), State::None);
    // y counts upwards, so 9 is the top row of the ten.
    EXPECT_EQ(play.arbiter->LastTouchIndex, (CellIndex{0, 9}));
    EXPECT_FALSE(play.CursorShown());
    EXPECT_FLOAT_EQ(ZoomController::CurScale, 1.0f);
}

TEST_F(TouchTest, TapMarksOneCellAndShowsLengthOneMeanwhile) {
    play.Down(0, play.Cell(3, 4));
    EXPECT_EQ(play.arbiter->CurControllState(), State::Touch);
    EXPECT_TRUE(play.HighlightShown());
    EXPECT_EQ(engine::Object::FindObjectOfType<SelectCellsCount>()->text->text(), "1");
    // A run of one cell has no direction of its own; the calculator reports it as Down with length
    // 1.
    int length = 0;
    EXPECT_EQ(play.touch->DirAndLengthCalculator(play.arbiter->LastTouchIndex, length), MapChecker::CheckDir::Down);
    EXPECT_EQ(length, 1);
    EXPECT_TRUE(play.RowHighlighted(4));
    EXPECT_TRUE(play.ColHighlighted(3));
    play.Up(0, play.Cell(3, 4));
    EXPECT_EQ(play.Row(4), "...#......");
    EXPECT_EQ(play.arbiter->CurControllState(), State::None);
    EXPECT_FALSE(play.HighlightShown());
    EXPECT_FALSE(play.RowHighlighted(4));
    EXPECT_FALSE(play.ColHighlighted(3));
}

// One stroke from cell (2, 5): the cell under the finger, the cell the run should end on, and the
// direction and length expected for that run.
struct SnapCase {
    CellIndex over;
    CellIndex end;
    MapChecker::CheckDir dir;
    int length;
};

// The longer of the two distances picks the axis, and the other coordinate stays that of the first
// cell. From (2, 5) to (6, 7) is 4 across and 2 up, so the run ends on (6, 5) with 4 + 1 = 5
// cells. To (4, 7) both distances are 2, and the tie goes to the vertical: it ends on (2, 7) with
// 3 cells.
TEST_F(TouchTest, StrokeSnapsToTheFirstCellsLine) {
    using D = MapChecker::CheckDir;
    const SnapCase cases[] = {
        {{6, 7}, {6, 5}, D::Right, 5},  // wider than tall
        {{4, 7}, {2, 7}, D::Up, 3},     // as wide as tall: vertical
        {{0, 5}, {0, 5}, D::Left, 3},
        {{2, 1}, {2, 1}, D::Down, 5},
    };
    for (const SnapCase& c : cases) {
        play.Down(0, play.Cell(2, 5));
        play.Move(0, play.Cell(c.over.x, c.over.y));
        EXPECT_EQ(play.arbiter->LastTouchIndex, c.end);
        int length = 0;
        EXPECT_EQ(play.touch->DirAndLengthCalculator(play.arbiter->LastTouchIndex, length), c.dir);
        EXPECT_EQ(length, c.length);
        EXPECT_EQ(engine::Object::FindObjectOfType<SelectCellsCount>()->text->text(), std::to_string(c.length));
        // The highlight covers the run from its bottom-left cell.
        const auto* rect = engine::GameObject::Find("StrokeHighlight")->rectTransform();
        const bool across = c.dir == D::Left || c.dir == D::Right;
        // The run's length stretches one side only; the other stays one cell wide.
        EXPECT_FLOAT_EQ(rect->sizeDelta().x, play.renderer->CellSize() * (across ? c.length : 1));
        EXPECT_FLOAT_EQ(rect->sizeDelta().y, play.renderer->CellSize() * (across ? 1 : c.length));
        // Cancelled above the board: nothing changes.
        play.Move(0, play.FromWindow(0.0f, 300.0f));
        play.Up(0, play.FromWindow(0.0f, 300.0f));
    }
    EXPECT_EQ(play.Marked(), 0);
}

TEST_F(TouchTest, ReleaseLeftOrAboveCancelsRightOrBelowCommitsToTheEdgeCell) {
    // Left of the board: cancelled.
    play.Down(0, play.Cell(3, 2));
    play.Move(0, play.FromWindow(-270.0f, 0.0f));
    play.Up(0, play.FromWindow(-270.0f, 0.0f));
    EXPECT_EQ(play.Marked(), 0);
    // Right of the board: the run reaches the last column.
    play.Down(0, play.Cell(3, 2));
    // With cells of 48 units the window reaches from -240 to 240, so x = 260 lies just past the
    // right edge and y = -144 + 24 = -120 is the middle of row 2. The run goes from column 3 to
    // column 9, which is 7 cells.
    play.Move(0, play.FromWindow(260.0f, -144.0f + 24.0f));
    play.Up(0, play.FromWindow(260.0f, -144.0f + 24.0f));
    EXPECT_EQ(play.Row(2), "...#######");
    // Below the board: the run reaches the bottom row.
    play.Down(0, play.Cell(0, 3));
    // x = -216 is the middle of column 0. The run before this one began at column 3, so column 0
    // was still blank in row 2.
    play.Move(0, play.FromWindow(-216.0f, -300.0f));
    play.Up(0, play.FromWindow(-216.0f, -300.0f));
    for (int y = 0; y <= 3; ++y) EXPECT_EQ(play.Row(y)[0], '#') << y;
}

TEST_F(TouchTest, OnlyTheEndAtReleaseCounts) {
    play.Down(0, play.Cell(1, 1));
    play.Move(0, play.Cell(1, 6));  // vertical first
    // From (1, 1) this is 4 across and 1 up, so the run turns horizontal and ends on (5, 1). The
    // count of 5 below shows that nothing of the vertical run was kept.
    play.Move(0, play.Cell(5, 2));  // then horizontal
    play.Up(0, play.Cell(5, 2));
    EXPECT_EQ(play.Row(1), ".#####....");
    EXPECT_EQ(play.Marked(), 5);
}

TEST_F(TouchTest, SecondFingerDropsTheStrokeForTheZoomModeWhenAllowed) {
    play.Down(0, play.Cell(1, 1));
    play.Move(0, play.Cell(4, 1));
    play.Down(1, play.Cell(8, 8));
    EXPECT_EQ(play.arbiter->CurControllState(), State::Zoom);
    EXPECT_FALSE(play.HighlightShown());
    play.Up(1, play.Cell(8, 8));
    EXPECT_EQ(play.arbiter->CurControllState(), State::Zoom);  // one finger left: it pans
    play.Up(0, play.Cell(4, 1));
    // The mode is checked only after one more frame without fingers.
    play.Frame();
    EXPECT_EQ(play.arbiter->CurControllState(), State::None);
    EXPECT_EQ(play.Marked(), 0);
}

TEST_F(TouchTest, SecondFingerIsIgnoredWhenZoomingIsNotAllowed) {
    play.zoomAllowed = false;
    play.Down(0, play.Cell(1, 1));
    play.Down(1, play.Cell(8, 8));
    play.Move(0, play.Cell(4, 1));
    EXPECT_EQ(play.arbiter->CurControllState(), State::Touch);
    // Lifting the ignored finger must not end the stroke, which belongs to finger 0.
    play.Up(1, play.Cell(8, 8));
    play.Up(0, play.Cell(4, 1));
    EXPECT_EQ(play.Row(1), ".####.....");
}

// Both fingers go down below the board, so even spreading them apart must not begin a zoom.
TEST_F(TouchTest, PointerDownOffTheBoardStartsNothing) {
    play.Down(0, play.FromWindow(0.0f, -300.0f));
    play.Down(1, play.FromWindow(100.0f, -300.0f));
    play.Move(1, play.FromWindow(200.0f, -300.0f));
    EXPECT_EQ(play.arbiter->CurControllState(), State::None);
    EXPECT_FLOAT_EQ(ZoomController::CurScale, 1.0f);
    play.Up(1, play.FromWindow(200.0f, -300.0f));
    play.Up(0, play.FromWindow(0.0f, -300.0f));
}

TEST_F(TouchTest, ZoomedStrokeHeldPastTheRightEdgeSlidesTheBoardAndGrowsTheRun) {
    // Zoom in fully with a pinch that begins on the board.
    play.Down(0, play.Cell(4, 4));
    play.Down(1, play.Cell(5, 5));
    for (int i = 0; i < 10; ++i) {
        // Both moves are pushed before a single frame, so the pinch sees the two fingers move
        // together. Cell is read afresh each time: as the board grows the two targets drift apart,
        // and the pinch keeps widening until the scale stops at 2.
        Input::PushTouchMove(0, play.Cell(4, 4) - Vector2{60.0f, 60.0f});
        Input::PushTouchMove(1, play.Cell(5, 5) + Vector2{60.0f, 60.0f});
        play.Frame();
    }
    play.Up(0, {}) ;
    play.Up(1, {});
    play.Frame();
    ASSERT_FLOAT_EQ(ZoomController::CurScale, 2.0f);
    // Centre the board so that its right columns are hidden.
    play.board->SetLocalPosition({0.0f, 0.0f, 0.0f});
    play.zoom->ClampPos();
    // Taken only after the board has been centred, since the cell's screen point depends on the
    // board's position.
    const Vector2 start = play.Cell(5, 5);
    play.Down(0, start);
    const Vector2 past = play.FromWindow(260.0f, 0.0f);
    play.Move(0, past);
    const float x0 = play.board->localPosition().x;
    int lastEnd = play.arbiter->LastTouchIndex.x;
    // Two seconds of holding still. The run's end may only grow as the board slides under the
    // finger, and must stop at the last column, 9.
    for (int i = 0; i < 120; ++i) {
        play.Move(0, past);
        EXPECT_GE(play.arbiter->LastTouchIndex.x, lastEnd);
        EXPECT_LE(play.arbiter->LastTouchIndex.x, 9);
        lastEnd = play.arbiter->LastTouchIndex.x;
    }
    EXPECT_LT(play.board->localPosition().x, x0);
    // At scale 2 the board is 960 units wide in a 480 unit window, so it can slide (960 - 480) / 2
    // = 240 to either side.
    EXPECT_FLOAT_EQ(play.board->localPosition().x, -240.0f);  // held at the movable area's edge
    EXPECT_EQ(lastEnd, 9);
    play.Up(0, past);
    EXPECT_EQ(play.Row(5), ".....#####");
}

TEST_F(TouchTest, TapOnTheBoardWhilePadIsCurrentStartsAStrokeInTheSameFrame) {
    // Calling the pad directly puts no finger on the screen, so the touch further down is the only
    // one.
    play.pad->PadButtonDown(Dir::Right, nullptr);
    play.pad->PadButtonUp(Dir::Right);
    play.Frame();
    ASSERT_EQ(play.arbiter->CurControllState(), State::Pad);
    ASSERT_TRUE(play.CursorShown());
    // The first press leaves the cursor on its starting cell (0, 9), hence row 9.
    ASSERT_TRUE(play.RowHighlighted(9));
    play.Down(0, play.Cell(6, 3));
    EXPECT_EQ(play.arbiter->CurControllState(), State::Touch);
    EXPECT_FALSE(play.CursorShown());
    EXPECT_FALSE(play.RowHighlighted(9));
    EXPECT_TRUE(play.HighlightShown());
    EXPECT_EQ(play.arbiter->LastTouchIndex, (CellIndex{6, 3}));
    play.Up(0, play.Cell(6, 3));
    // The pad's next press shows the cursor where the stroke ended, without moving.
    play.pad->PadButtonDown(Dir::Left, nullptr);
    EXPECT_EQ(play.arbiter->LastTouchIndex, (CellIndex{6, 3}));
    EXPECT_TRUE(play.CursorShown());
}

TEST_F(TouchTest, OpenPopUpFreezesStrokeAndPadUntilItCloses) {
    PopUp* fail = engine::GameObject::Find("FailPopUpHolder")->GetComponent<PopUp>();
    play.Down(0, play.Cell(2, 2));
    fail->OpenPopUp();
    // The move and the release both arrive while the pop-up is open. The stroke neither follows
    // the one nor ends on the other; it ends in the first frame after closing, with its end still
    // on (2, 2).
    play.Move(0, play.Cell(6, 2));
    play.Up(0, play.Cell(6, 2));
    play.Frame(3);
    EXPECT_EQ(play.arbiter->CurControllState(), State::Touch);
    fail->ClosePopUp(false);
    play.Frame();
    EXPECT_EQ(play.arbiter->CurControllState(), State::None);
    EXPECT_EQ(play.Marked(), 1);  // the run ended where it was when the pop-up opened

    play.pad->PadButtonDown(Dir::Right, nullptr);
    fail->OpenPopUp();
    const CellIndex before = play.arbiter->LastTouchIndex;
    // A full second is longer than the half second after which a held direction starts to repeat,
    // so an unfrozen pad would have moved the cursor by now.
    play.Frame(60);
    EXPECT_EQ(play.arbiter->LastTouchIndex, before);
    fail->ClosePopUp(false);
}

TEST_F(TouchTest, ChangeControllStateCallsOnControlAgainForTheCurrentMode) {
    play.pad->PadButtonDown(Dir::Right, nullptr);
    play.pad->PadButtonUp(Dir::Right);
    // The scale has to leave 1 first, or the reset checked at the end would have nothing to undo.
    play.zoom->ZoomAt(play.Cell(5, 5), 400.0f);
    ASSERT_FLOAT_EQ(ZoomController::CurScale, 1.8f);
    // Pad is already the current mode here. If the call returned early for an unchanged mode, no
    // reset would start from it.
    play.arbiter->ChangeControllState(State::Pad);  // the pad's OnControl starts a zoom reset
    play.Frame(15);
    EXPECT_FLOAT_EQ(ZoomController::CurScale, 1.0f);
}

}  // namespace
}  // namespace game::testing
