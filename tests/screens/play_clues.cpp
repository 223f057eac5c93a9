// The clue strips of the real play screen: position marks, number colours and
// widths, the stacking inside a strip, and following zoom and pan with the
// digits growing with the zoom as far as their strips allow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/GraduationController.h"
#include "board/LogicHint.h"
#include "engine/Text.h"
#include "tests/controls/PlayFixture.h"

namespace game::testing {
namespace {

// Reads the clue strips back from a running play screen: texts and colours from the hint objects,
// and places as screen rectangles compared with the board's cells. Each test builds its own play
// fixture from a picture, then zooms, pans or fills cells through it and measures again. Pictures
// are written from the top row down, while rows on the board count from the bottom. Positions are
// compared with a tolerance of half a unit on the screen. The helper here collects the texts of
// the position marks below a named holder, in the order the holder keeps them.
std::vector<std::string> MarkTexts(const char* holder) {
    std::vector<std::string> texts;
    // The holder is inactive until the board is zoomed, so a plain Find would not see it.
    auto* marks = engine::GameObject::FindIncludingInactive(holder)->GetComponent<GraduationController>();
    for (engine::Transform* mark : marks->_childTransforms) {
        texts.push_back(mark->gameObject()->GetComponent<engine::Text>()->text());
    }
    return texts;
}

TEST(PlayClues, PositionMarksStandAtEveryFifthInnerBoundary) {
    struct Case {
        int n;
        std::vector<std::string> marks;
    };
    // A mark stands at each multiple of five below the size. A board of 5 has none, because its
    // only multiple is the outer edge; a board of 20 has 5, 10 and 15.
    const Case cases[] = {{5, {}}, {10, {"5"}}, {20, {"5", "10", "15"}}};
    for (const Case& c : cases) {
        PlayFixture play(Full(c.n));
        EXPECT_EQ(MarkTexts("RowGraduation"), c.marks) << c.n;
        EXPECT_EQ(MarkTexts("ColGraduation"), c.marks) << c.n;
        // Shown only while zoomed in.
        EXPECT_FALSE(engine::GameObject::FindIncludingInactive("RowGraduation")->activeInHierarchy());
        // The first ZoomAt is enough to bring up both strips of marks, whatever the size of the
        // board.
        play.zoom->ZoomAt(play.Cell(0, 0), 100.0f);
        EXPECT_TRUE(engine::GameObject::FindIncludingInactive("RowGraduation")->activeInHierarchy());
        EXPECT_TRUE(engine::GameObject::FindIncludingInactive("ColGraduation")->activeInHierarchy());
    }
}

// Row 0 (the bottom row) holds a run of 12; row 1 is empty; the rest full.
std::vector<std::string> TwelveAndEmpty() {
    // With 15 rows, row y of the board is rows[14 - y], so rows[12] is row 2 and rows[14] is row
    // 0.
    std::vector<std::string> rows(15, std::string(15, '#'));
    rows[12] = "#####..........";  // row 2: a run of 5
    rows[13] = std::string(15, '.');
    rows[14] = std::string(12, '#') + "...";
    return rows;
}

TEST(PlayClues, NumbersTakeTheirColourAndWidth) {
    PlayFixture play(TwelveAndEmpty());
    LogicHint* twelve = play.logic->rowGroups()[0]->logicHints.front();
    // An empty line still has one hint, a 0. It carries the checked colour from the start, as
    // there is nothing to fill.
    LogicHint* zero = play.logic->rowGroups()[1]->logicHints.front();
    EXPECT_EQ(twelve->text()->text(), "12");
    EXPECT_EQ(twelve->text()->color, LogicHint::TWO_DIGIT_COLOR);
    EXPECT_EQ(zero->text()->text(), "0");
    EXPECT_EQ(zero->text()->color, LogicHint::CHECK_COLOR);
    // Row 2 has the single clue 5, so its width serves as the measure for one digit.
    const float single = play.logic->rowGroups()[2]->logicHints.front()->gameObject()->rectTransform()->sizeDelta().x;
    EXPECT_FLOAT_EQ(twelve->gameObject()->rectTransform()->sizeDelta().x, 2.0f * single);
    // Filling the twelve ticks it.
    play.Down(0, play.Cell(0, 0));
    // Dragging from column 0 to column 11 covers twelve cells, exactly the run of row 0.
    play.Move(0, play.Cell(11, 0));
    play.Up(0, play.Cell(11, 0));
    EXPECT_EQ(twelve->text()->color, LogicHint::CHECK_COLOR);
}

TEST(PlayClues, TheLastClueOfALineStandsNextToTheBoard) {
    // Row 0 and column 0 each hold three runs of one cell, which gives three hints to compare in
    // both directions.
    PlayFixture play({"#.#.#", ".....", "#####", ".....", "#.#.#"});
    const LogicHintGroup* row = play.logic->rowGroups()[0];
    ASSERT_EQ(row->logicHints.size(), 3u);
    const engine::Rect boardArea = play.renderer->GetBounds();
    auto screenRect = [](const LogicHint* hint) { return hint->gameObject()->rectTransform()->ScreenRect(); };
    // The board's edges are in world units, so the camera turns them into screen positions before
    // they are compared with the hints.
    const float boardLeft = play.camera->WorldToScreenPoint({boardArea.xMin(), 0.0f, 0.0f}).x;
    const float boardTop = play.camera->WorldToScreenPoint({0.0f, boardArea.yMax(), 0.0f}).y;
    EXPECT_LE(screenRect(row->logicHints[2]).xMax(), boardLeft);
    // Hints are kept in reading order, so the left edges must grow with the index and the last
    // hint ends up at the board.
    EXPECT_GT(screenRect(row->logicHints[2]).xMin(), screenRect(row->logicHints[1]).xMin());
    EXPECT_GT(screenRect(row->logicHints[1]).xMin(), screenRect(row->logicHints[0]).xMin());
    EXPECT_GE(screenRect(row->logicHints[0]).xMin(), 0.0f);  // still on the screen
    const LogicHintGroup* col = play.logic->colGroups()[0];
    ASSERT_EQ(col->logicHints.size(), 3u);
    // Screen y grows upwards: the last hint sits just above the board's top edge and the first one
    // higher still.
    EXPECT_GE(screenRect(col->logicHints[2]).yMin(), boardTop);
    EXPECT_GT(screenRect(col->logicHints[0]).yMin(), screenRect(col->logicHints[2]).yMin());
}

TEST(PlayClues, StripsFollowZoomAndPanWithTheDigitsGrowingWithTheZoom) {
    PlayFixture play(Full(20));
    auto digitHeight = [&](int y) {
        return play.logic->rowGroups()[static_cast<std::size_t>(y)]->logicHints.front()->gameObject()
            ->rectTransform()->ScreenRect().height;
    };
    auto rowCentreY = [&](int y) {
        return play.logic->rowGroups()[static_cast<std::size_t>(y)]->gameObject()->rectTransform()->ScreenRect().center().y;
    };
    auto stripRight = [&](int y) {
        return play.logic->rowGroups()[static_cast<std::size_t>(y)]->gameObject()->rectTransform()->ScreenRect().xMax();
    };
    const float height = digitHeight(10);
    const float right = stripRight(10);
    for (int y : {3, 10, 17}) EXPECT_NEAR(rowCentreY(y), play.Cell(0, y).y, 0.5f) << y;

    play.zoom->ZoomAt(play.Cell(10, 10), 500.0f);
    ASSERT_FLOAT_EQ(ZoomController::CurScale, 2.0f);
    for (int y : {8, 10, 12}) EXPECT_NEAR(rowCentreY(y), play.Cell(0, y).y, 0.5f) << y;
    // A full board's clue (20) has room: its digits grow with the cells, up to the cap.
    const float growth = play.logic->ClueGrowth(2.0f);
    EXPECT_GT(growth, 1.5f);
    EXPECT_NEAR(digitHeight(10), height * growth, 0.5f);
    EXPECT_NEAR(stripRight(10), right, 0.5f);

    // Panning right leaves the row strip where it was; panning up moves it up.
    const float before = rowCentreY(10);
    play.zoom->MoveSlide({60.0f, 0.0f});
    EXPECT_NEAR(stripRight(10), right, 0.5f);
    EXPECT_NEAR(rowCentreY(10), before, 0.5f);
    play.zoom->MoveSlide({0.0f, 40.0f});
    EXPECT_NEAR(rowCentreY(10) - before, 40.0f / play.camera->unitsPerPixel(), 0.5f);
    EXPECT_NEAR(rowCentreY(10), play.Cell(0, 10).y, 0.5f);
    // The column strip stays at its height and follows the board sideways.
    auto colCentreX = [&](int x) {
        return play.logic->colGroups()[static_cast<std::size_t>(x)]->gameObject()->rectTransform()->ScreenRect().center().x;
    };
    EXPECT_NEAR(colCentreX(7), play.Cell(7, 0).x, 0.5f);
}

}  // namespace
}  // namespace game::testing
