// The direction pad on the real play screen: wrap-around, key repeat, marking
// in both layouts, and presses the pad must ignore.
#include <gtest/gtest.h>

#include "controls/HandModeChanger.h"
#include "engine/Animator.h"
#include "tests/controls/PlayFixture.h"

namespace game::testing {
namespace {

class PadTest : public ::testing::Test {
protected:
    // Press a pad button the way a finger does, through the UI events.
    void Press(const char* name, int finger = 2) { play.Down(finger, play.Button(name)); }
    void Release(const char* name, int finger = 2) { play.Up(finger, play.Button(name)); }

    PlayFixture play{Full(5)};
};

TEST_F(PadTest, FirstPressShowsTheCursorOnTheTopLeftCellWithoutMovingIt) {
    play.zoom->ZoomAt(play.Cell(2, 2), 500.0f);
    ASSERT_GT(ZoomController::CurScale, 1.5f);
    Press("PadRight");
    EXPECT_EQ(play.arbiter->CurControllState(), State::Pad);
    EXPECT_EQ(play.arbiter->LastTouchIndex, (CellIndex{0, 4}));
    EXPECT_TRUE(play.CursorShown());
    EXPECT_TRUE(play.RowHighlighted(4));
    EXPECT_TRUE(play.ColHighlighted(0));
    Release("PadRight");
    play.Frame(12);
    EXPECT_FLOAT_EQ(ZoomController::CurScale, 1.0f);  // back to the minimum scale
    EXPECT_EQ(play.board->localPosition(), (engine::Vector3{0.0f, 0.0f, 0.0f}));
}

TEST_F(PadTest, CursorWrapsRoundWithinItsRowOrColumn) {
    struct Case {
        const char* button;
        CellIndex from;
        CellIndex to;
    };
    const Case cases[] = {
        {"PadLeft", {0, 2}, {4, 2}}, {"PadRight", {4, 2}, {0, 2}}, {"PadUp", {3, 4}, {3, 0}},
        {"PadDown", {3, 0}, {3, 4}}, {"PadRight", {1, 1}, {2, 1}},
    };
    Press("PadUp");  // the pad is current from here on
    Release("PadUp");
    for (const Case& c : cases) {
        play.arbiter->LastTouchIndex = c.from;
        Press(c.button);
        Release(c.button);
        EXPECT_EQ(play.arbiter->LastTouchIndex, c.to) << c.button;
        EXPECT_TRUE(play.RowHighlighted(c.to.y));
        EXPECT_TRUE(play.ColHighlighted(c.to.x));
    }
    EXPECT_EQ(play.Marked(), 0);
}

TEST_F(PadTest, HeldDirectionRepeatsAfterHalfASecondThenEveryFifthOfASecond) {
    Press("PadUp");
    Release("PadUp");
    play.arbiter->LastTouchIndex = {0, 0};
    const double pressedAt = play.engine_.time() + PlayFixture::kFrame;
    Press("PadRight");  // frame 0 of the hold: one move at once
    std::vector<double> moves{0.0};
    CellIndex last = play.arbiter->LastTouchIndex;
    for (int frame = 1; frame < 60; ++frame) {
        play.Frame();
        if (!(play.arbiter->LastTouchIndex == last)) moves.push_back(play.engine_.time() - pressedAt);
        last = play.arbiter->LastTouchIndex;
    }
    ASSERT_EQ(moves.size(), 4u);
    EXPECT_NEAR(moves[1], 32.0 / 60.0, 1e-3);
    EXPECT_NEAR(moves[2], 44.0 / 60.0, 1e-3);
    EXPECT_NEAR(moves[3], 56.0 / 60.0, 1e-3);
    Release("PadRight");
    play.Frame(60);
    EXPECT_EQ(play.arbiter->LastTouchIndex, last);

    // Released before half a second: one move only.
    Press("PadRight");
    play.Frame(25);
    Release("PadRight");
    play.Frame(30);
    EXPECT_EQ(play.arbiter->LastTouchIndex.x, (last.x + 1) % 5);
}

TEST_F(PadTest, ReleasingAnotherDirectionKeepsTheRepeatGoing) {
    Press("PadUp");
    Release("PadUp");
    Press("PadLeft", 2);
    Press("PadRight", 3);  // the last press wins
    play.Up(2, play.Button("PadLeft"));
    const CellIndex before = play.arbiter->LastTouchIndex;
    play.Frame(40);
    EXPECT_NE(play.arbiter->LastTouchIndex.x, before.x);
    EXPECT_TRUE(play.pad->isPressing);
    play.Up(3, play.Button("PadRight"));
    EXPECT_FALSE(play.pad->isPressing);
}

TEST_F(PadTest, TwoHandsOMarksAtOnceAndHeldOPaintsTheRepeatedMoves) {
    Press("PadDown");
    Release("PadDown");
    play.arbiter->LastTouchIndex = {0, 2};
    Press("OButton", 4);
    EXPECT_EQ(play.Row(2), "#....");  // the press marks the cursor cell
    Press("PadRight");                // the press's own move never marks
    EXPECT_EQ(play.Row(2), "#....");
    play.Frame(45);                   // two repeats: (2, 2) and (3, 2)
    EXPECT_EQ(play.Row(2), "#.##.");
    Release("PadRight");
    Release("OButton", 4);
}

TEST_F(PadTest, WrongMarkStopsTheRepeatFromMarkingUntilANewPress) {
    play.Open({".....", ".....", "##...", ".....", "....."});
    Press("PadDown");
    Release("PadDown");
    play.arbiter->LastTouchIndex = {0, 2};
    Press("OButton", 4);
    Press("PadRight");
    play.Frame(57);  // repeats reach (2, 2): wrong, then (3, 2) and (4, 2) stay blank
    EXPECT_EQ(play.Row(2), "#.!..");
    EXPECT_TRUE(play.pad->isBeforeWrong());
    Release("PadRight");
    Release("OButton", 4);
}

TEST_F(PadTest, OneHandOAndXOnlyChooseTheMarkTheCentreButtonMarks) {
    play.oneHand = true;
    play.Open(Full(5));
    play.Frame(30);  // the layout stands at one hand
    ASSERT_TRUE(engine::GameObject::Find("CenterButton") != nullptr);
    Press("PadDown");
    Release("PadDown");
    Press("XButton", 4);
    Release("XButton", 4);
    EXPECT_FALSE(play.checker->IsColorMark);
    EXPECT_EQ(play.Marked(), 0);
    Press("CenterButton", 4);
    EXPECT_EQ(play.Row(4), "x....");
    Release("CenterButton", 4);
}

TEST_F(PadTest, PressesThePadMustIgnore) {
    // O and X with the pad not current only choose the mark.
    Press("OButton", 4);
    Release("OButton", 4);
    Press("XButton", 4);
    Release("XButton", 4);
    EXPECT_EQ(play.Marked(), 0);
    EXPECT_FALSE(play.checker->IsColorMark);
    // A direction during a stroke (zooming off, so the pad finger does not
    // turn the stroke into a pinch): only the remembered direction changes.
    play.zoomAllowed = false;
    play.Down(0, play.Cell(1, 1));
    Press("PadLeft");
    EXPECT_EQ(play.pad->padDir(), Dir::Left);
    EXPECT_FALSE(play.CursorShown());
    EXPECT_EQ(play.arbiter->CurControllState(), State::Touch);
    play.Frame(40);
    EXPECT_EQ(play.arbiter->LastTouchIndex, (CellIndex{1, 1}));
    Release("PadLeft");
    play.Up(0, play.Cell(1, 1));
    EXPECT_EQ(play.Row(1), ".x...");
}

TEST_F(PadTest, LayoutSwitchHalfwayReversesFromTheMirroredPoint) {
    auto* changer = engine::Object::FindObjectOfType<HandModeChanger>();
    auto* animator = changer->GetComponent<engine::Animator>();
    changer->ChangeMode(false);  // already two-hand: nothing
    EXPECT_EQ(animator->currentState(0), HandModeChanger::TO_TWO_HAND);
    EXPECT_FLOAT_EQ(changer->OneHandAmount(), 0.0f);
    changer->ChangeMode(true);
    play.Frame(6);  // 0.1 s of a 0.3 s change
    const float t = animator->normalizedTime(0);
    ASSERT_GT(t, 0.0f);
    ASSERT_LT(t, 1.0f);
    changer->ChangeMode(false);
    EXPECT_EQ(animator->currentState(0), HandModeChanger::TO_TWO_HAND);
    EXPECT_NEAR(animator->normalizedTime(0), 1.0f - t, 1e-5);
    EXPECT_NEAR(changer->OneHandAmount(), t, 1e-5);  // no jump
    play.Frame(30);
    EXPECT_FLOAT_EQ(changer->OneHandAmount(), 0.0f);
    EXPECT_FALSE(engine::GameObject::FindIncludingInactive("CenterButton")->activeSelf());
}

}  // namespace
}  // namespace game::testing
