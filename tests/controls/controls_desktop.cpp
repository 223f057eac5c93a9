// Desktop play: keys for the pad, the right button's cross stroke, undo and
// redo keys, wheel zoom; touches are left as they are.
#include <gtest/gtest.h>

#include "tests/controls/PlayFixture.h"

namespace game::testing {
namespace {

using engine::KeyCode;

class DesktopTest : public ::testing::Test {
protected:
    PlayFixture play{Full(5)};
};

TEST_F(DesktopTest, ArrowKeysDriveThePadAndHeldKeysRepeat) {
    play.KeyDown(KeyCode::Down);
    EXPECT_EQ(play.arbiter->CurControllState(), State::Pad);
    EXPECT_EQ(play.arbiter->LastTouchIndex, (CellIndex{0, 4}));
    play.KeyUp(KeyCode::Down);
    play.KeyDown(KeyCode::Right);  // one move at once, then repeats while held
    EXPECT_EQ(play.arbiter->LastTouchIndex, (CellIndex{1, 4}));
    play.Frame(44);
    EXPECT_EQ(play.arbiter->LastTouchIndex, (CellIndex{3, 4}));
    play.KeyUp(KeyCode::Right);
    // Z (or Space) is the O button: in two-hand mode it marks the cursor cell.
    play.KeyDown(KeyCode::Z);
    EXPECT_EQ(play.Row(4), "...#.");
    play.KeyUp(KeyCode::Z);
    play.KeyDown(KeyCode::X);
    EXPECT_FALSE(play.checker->IsColorMark);
    play.KeyUp(KeyCode::X);
}

TEST_F(DesktopTest, RightButtonStrokeCrossesAndTheChosenMarkComesBack) {
    const Vector2 from = play.Cell(0, 2);
    const Vector2 to = play.Cell(3, 2);
    Input::PushMouseDown(1, from);
    play.Frame();
    EXPECT_EQ(play.arbiter->CurControllState(), State::Touch);
    Input::PushMouseMove(to);
    play.Frame();
    Input::PushMouseUp(1, to);
    play.Frame();
    EXPECT_EQ(play.Row(2), "xxxx.");
    EXPECT_TRUE(play.checker->IsColorMark);
    EXPECT_EQ(play.arbiter->strokeButton, 0);
    // The left button still fills.
    Input::PushMouseDown(0, play.Cell(4, 0));
    play.Frame();
    Input::PushMouseUp(0, play.Cell(4, 0));
    play.Frame();
    EXPECT_EQ(play.Row(0), "....#");
}

TEST_F(DesktopTest, CtrlZAndCtrlYUndoAndRedoWhileTheButtonsAreUsable) {
    // With the automatic check on the history buttons are hidden: the keys do nothing.
    play.Tap(play.Cell(1, 1));
    Input::PushKeyDown(KeyCode::Ctrl);
    play.KeyDown(KeyCode::Z);
    play.KeyUp(KeyCode::Z);
    EXPECT_EQ(play.Row(1), ".#...");
    play.KeyUp(KeyCode::Ctrl);

    play.autoCheck = false;
    play.Open(Full(5));
    play.Tap(play.Cell(2, 3));
    ASSERT_EQ(play.Row(3), "..#..");
    Input::PushKeyDown(KeyCode::Ctrl);
    play.KeyDown(KeyCode::Z);
    play.KeyUp(KeyCode::Z);
    EXPECT_EQ(play.Row(3), ".....");
    EXPECT_EQ(play.Marked(), 0);  // Ctrl+Z is not the O button
    play.KeyDown(KeyCode::Y);
    play.KeyUp(KeyCode::Y);
    EXPECT_EQ(play.Row(3), "..#..");
    play.KeyDown(KeyCode::Y);  // nothing left to redo: the button is not usable
    play.KeyUp(KeyCode::Y);
    EXPECT_EQ(play.Row(3), "..#..");
    play.KeyUp(KeyCode::Ctrl);
}

TEST_F(DesktopTest, WheelAndCtrlPlusZoomWithinTheScales) {
    Input::PushMouseMove(play.Cell(2, 2));
    Input::PushWheel(3.0f);
    play.Frame();
    EXPECT_NEAR(ZoomController::CurScale, 1.3f, 1e-4);
    Input::PushWheel(30.0f);
    play.Frame();
    EXPECT_FLOAT_EQ(ZoomController::CurScale, 2.0f);
    Input::PushKeyDown(KeyCode::Ctrl);
    play.KeyDown(KeyCode::Minus);
    play.KeyUp(KeyCode::Minus);
    play.KeyUp(KeyCode::Ctrl);
    EXPECT_NEAR(ZoomController::CurScale, 1.9f, 1e-4);
    play.zoomAllowed = false;
    Input::PushWheel(-5.0f);
    play.Frame();
    EXPECT_NEAR(ZoomController::CurScale, 1.9f, 1e-4);
}

}  // namespace
}  // namespace game::testing
