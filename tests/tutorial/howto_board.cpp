// The tutorial board's strokes through real touches: a stroke starts only at
// an allowed board point, keeps its end where the finger last was allowed and
// is applied there wherever the finger is lifted; erasing follows the first
// cell's state whichever mode is chosen; a fill is never wrong.
#include <gtest/gtest.h>

#include "board/MapRenderer.h"
#include "controls/SpriteSwap.h"
#include "tests/tutorial/TutorialFixture.h"

namespace game {
namespace {

class HowToBoardTest : public testing::TutorialFixture {
protected:
    // On page 3 only row 3 (the second from the top) is open.
    HowToBoardTest() {
        OpenTutorial();
        NextPages(3);
        EXPECT_EQ(script->Page(), 3);
    }
    [[nodiscard]] engine::Vector2 RightOfBoard(int y) const { return CellAt(4, y) + engine::Vector2(300.0f, 0.0f); }
};

TEST_F(HowToBoardTest, AFingerDownInABlockedAreaStartsNoStrokeUntilItReachesAnOpenCell) {
    Down(CellAt(1, 4));
    EXPECT_FALSE(engine::Object::FindObjectOfType<HowToTouchController>()->IsTouching());
    Move(CellAt(2, 4));
    Up(CellAt(2, 4));
    EXPECT_EQ(board->GetStateInfos(), std::string(25, '0'));
    // Sliding into the open row starts the stroke there, not where the finger went down.
    Down(CellAt(1, 4));
    Move(CellAt(1, 3));
    Up(CellAt(1, 3));
    EXPECT_EQ(Rows(), "...../.#.../...../...../.....");
}

TEST_F(HowToBoardTest, MovingIntoABlockedAreaKeepsTheEndAndTheStrokeIsAppliedThere) {
    Down(CellAt(0, 3));
    Move(CellAt(2, 3));
    Move(CellAt(2, 2));  // blocked: the end stays at (2, 3)
    Move(CellAt(3, 1));
    Up(CellAt(3, 1));
    EXPECT_EQ(Rows(), "...../###../...../...../.....");
}

TEST_F(HowToBoardTest, AStrokeReleasedOffTheBoardIsAppliedUpToTheLastCellOnIt) {
    Down(CellAt(1, 3));
    Move(CellAt(4, 3));
    Move(RightOfBoard(3));
    Up(RightOfBoard(3));
    EXPECT_EQ(Rows(), "...../.####/...../...../.....");
}

TEST_F(HowToBoardTest, WithXChosenAStrokeFromAFilledCellErasesFillsAndLeavesCrosses) {
    Stroke(0, 3, 1, 3);
    Tap("XButton");
    Stroke(2, 3, 2, 3);
    Stroke(4, 3, 4, 3);
    ASSERT_EQ(Rows(), "...../##x.x/...../...../.....");
    Stroke(0, 3, 4, 3);  // starts on a fill: erases fills only
    EXPECT_EQ(Rows(), "...../..x.x/...../...../.....");
    Stroke(2, 3, 4, 3);  // starts on a cross: erases crosses only
    EXPECT_EQ(Rows(), "...../...../...../...../.....");
    Tap("OButton");
    Stroke(0, 3, 0, 3);
    Tap("XButton");
    Stroke(0, 3, 0, 3);  // with O or X, a stroke from a filled cell erases it
    EXPECT_EQ(Rows(), "...../...../...../...../.....");
}

TEST_F(HowToBoardTest, AFillOutsideThePictureIsGreyAndTheLineStaysIncomplete) {
    Stroke(0, 3, 4, 3);  // (3, 3) is not in the picture
    EXPECT_EQ(Rows(), "...../#####/...../...../.....");
    EXPECT_FALSE(lines->GetRowGroupCompleted(3));
    EXPECT_EQ(script->Page(), 3);
    const auto* renderer = engine::Object::FindObjectOfType<MapRenderer>();
    const engine::Color32 grey = renderer->texture()->GetPixel32(3, 3);
    EXPECT_NEAR(grey.r, 128, 1);
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_EQ(grey.a, 255);
    EXPECT_EQ(lines->remainLogicGroupCount, 10);
}

TEST_F(HowToBoardTest, TheOAndXButtonsShowTheChosenMode) {
    auto* o = engine::GameObject::Find("OButton")->GetComponent<SpriteSwap>();
    auto* x = engine::GameObject::Find("XButton")->GetComponent<SpriteSwap>();
    EXPECT_TRUE(board->IsColorMark);
    EXPECT_TRUE(o->isActive());
    EXPECT_FALSE(x->isActive());
    Tap("XButton");
    EXPECT_FALSE(board->IsColorMark);
    EXPECT_FALSE(o->isActive());
    EXPECT_TRUE(x->isActive());
}

}  // namespace
}  // namespace game
