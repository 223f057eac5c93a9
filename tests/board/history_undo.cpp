// The move history: steps, undo and redo with their buttons, the order a step
// is taken back in, and the buttons following the automatic check in force.
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/PointerEventData.h"
#include "tests/board/BoardFixture.h"

namespace game::testing {
namespace {

using Dir = MapChecker::CheckDir;

// Rows top first; row 3 holds no solution cell.
const std::vector<std::string> kPicture = {
    "#.#.#",  // y = 4
    ".....",  // y = 3
    "#####",  // y = 2
    "..#..",  // y = 1
    "..#..",  // y = 0
};

// A board whose history is made at the play screen's creation with its two
// buttons wired, as the layout does it; the option read then is the fixture's.
struct HistoryBoard : BoardFixture {
    engine::Button* undoButton = nullptr;
    engine::Button* redoButton = nullptr;

    explicit HistoryBoard(bool check, const std::vector<std::string>& picture = kPicture) {
        autoCheck = check;
        Prepare(picture);
        MakeHistory();
        engine_.Frame(1.0f / 60.0f);
    }
    // Replaces the fixture's history with one that has buttons.
    void MakeHistory() {
        undoButton = engine::GameObject::Create("UndoButton")->AddComponent<engine::Button>();
        redoButton = engine::GameObject::Create("RedoButton")->AddComponent<engine::Button>();
        undo = engine::GameObject::Create("history")->AddComponentWith<UndoController>([this](UndoController& u) {
            u.undoButton = undoButton;
            u.redoButton = redoButton;
        });
        checker->undoController = undo;
    }
    static void Click(engine::Button* button) { button->OnPointerClick(engine::PointerEventData{}); }
    // "shown/undo on/redo off" style summary of the two buttons.
    [[nodiscard]] std::string Buttons() const {
        if (!undoButton->gameObject()->activeSelf() && !redoButton->gameObject()->activeSelf()) return "hidden";
        return std::string(undoButton->interactable() ? "undo" : "-") + "/" + (redoButton->interactable() ? "redo" : "-");
    }
};

TEST(History, UndoAndRedoWalkTheStepsAndTheButtonsFollowTheStacks) {
    HistoryBoard f(false);
    EXPECT_EQ(f.Buttons(), "-/-") << "check off: shown, both disabled";
    const auto blank = f.Cells();
    f.checker->CheckTouchCells(Dir::Right, {0, 2}, 3);  // A
    const auto afterA = f.Cells();
    f.checker->IsColorMark = false;
    f.checker->CheckTouchCells(Dir::Up, {4, 0}, 2);  // B: two crosses
    EXPECT_EQ(f.Buttons(), "undo/-");

    HistoryBoard::Click(f.undoButton);
    HistoryBoard::Click(f.undoButton);
    EXPECT_EQ(f.Cells(), blank);
    EXPECT_EQ(f.Buttons(), "-/redo");
    HistoryBoard::Click(f.undoButton);  // disabled: nothing
    EXPECT_EQ(f.undo->nextMotions.size(), 2u);

    HistoryBoard::Click(f.redoButton);
    EXPECT_EQ(f.Cells(), afterA) << "A is back, B can still be redone";
    EXPECT_EQ(f.Buttons(), "undo/redo");
    EXPECT_EQ(f.logic->remainLogicGroupCount, 9 - 1) << "column 1 matches";
    EXPECT_TRUE(f.checker->isSave) << "undo and redo mark the board changed";
    EXPECT_TRUE(f.checker->motions().empty());

    // A new stroke after an undo drops what could have been redone.
    f.checker->CheckTouchCells(Dir::Right, {0, 0}, 1);
    EXPECT_TRUE(f.undo->nextMotions.empty());
    EXPECT_EQ(f.Buttons(), "undo/-");
}

TEST(History, AStepThatChangedNothingIsUndoneAsNothing) {
    HistoryBoard f(false);
    f.checker->IsColorMark = false;
    f.checker->CheckTouchCells(Dir::Right, {0, 2}, 2);
    f.checker->IsColorMark = true;
    f.checker->CheckTouchCells(Dir::Right, {0, 1}, 1);  // cross mode over nothing... then one fill
    f.checker->IsColorMark = false;
    f.checker->CheckTouchCells(Dir::Right, {0, 1}, 1);  // cross mode from a filled cell: no change
    ASSERT_TRUE(f.undo->prevMotions.back().empty());
    const auto before = f.Cells();
    const int uploads = f.renderer->texture()->uploadCount();
    HistoryBoard::Click(f.undoButton);
    EXPECT_EQ(f.Cells(), before);
    EXPECT_EQ(f.renderer->texture()->uploadCount(), uploads) << "an empty step changes nothing";
    EXPECT_EQ(f.Buttons(), "undo/redo");
}

TEST(History, UndoTakesAStepBackFromItsLastEntrySoACellChangedTwiceIsRestored) {
    // Column 0 needs only its top cell. Erasing (0, 3) leaves a run of one in
    // the column, which completes it by length; the automatic fill then crosses
    // the column's blank cells, (0, 3) among them, in the same step.
    HistoryBoard f(false, {"#....", "..#..", ".....", ".....", "....#"});
    f.SetCells({"#....", "#....", ".....", ".....", "....."});
    f.logic->AllHintGroupCheck(f.checker->colorMarkedChecker());
    const auto before = f.Cells();
    const int remaining = f.logic->remainLogicGroupCount;
    f.autoFill = true;
    f.checker->CheckTouchCells(Dir::Down, {0, 3}, 1);
    ASSERT_EQ(f.Cells(), (std::vector<std::string>{"#....", "x....", "x....", "x....", "x...."}));
    const auto after = f.Cells();
    const auto& step = f.undo->prevMotions.back();
    ASSERT_EQ(step.front(), (CellMotionInfo{0, 3, CellState::ColorMark, CellState::None}));
    ASSERT_EQ(step.back(), (CellMotionInfo{0, 3, CellState::None, CellState::CrossMark})) << "crossed from y = 0 up";

    HistoryBoard::Click(f.undoButton);
    EXPECT_EQ(f.Cells(), before) << "the erased cell is filled again, not blank";
    EXPECT_FALSE(f.checker->GetCell(0, 3).Cross) << "its cross went back to the pool";
    EXPECT_EQ(f.logic->remainLogicGroupCount, remaining);
    EXPECT_EQ(f.renderer->texture()->GetPixel32(0, 3), engine::Color32::From(MapRenderer::BASIC_COLOR));
    HistoryBoard::Click(f.redoButton);
    EXPECT_EQ(f.Cells(), after) << "redo keeps the recorded order and ends with the cross";
    EXPECT_EQ(f.logic->remainLogicGroupCount, remaining);
}

TEST(History, UndoAndRedoAddNoAutomaticCrosses) {
    HistoryBoard f(false);
    f.checker->CheckTouchCells(Dir::Right, {0, 2}, 5);  // row 2 complete, but the fill is off
    f.autoFill = true;
    HistoryBoard::Click(f.undoButton);
    HistoryBoard::Click(f.redoButton);
    EXPECT_EQ(f.Cells()[2], "#####");
    EXPECT_EQ(f.Cells()[3], ".....") << "row 1 is not crossed by the redo's examinations";
    EXPECT_EQ(f.Cells()[0], ".....");
}

TEST(History, AStrokeAndTheCrossesItsLineGotAreUndoneInOneClick) {
    HistoryBoard f(false);
    f.autoFill = true;
    const auto before = f.Cells();
    f.checker->CheckTouchCells(Dir::Right, {2, 1}, 1);  // completes row 1: four crosses
    EXPECT_EQ(f.Cells()[3], "xx#xx");
    HistoryBoard::Click(f.undoButton);
    EXPECT_EQ(f.Cells(), before);
    for (int x = 0; x < 5; ++x) EXPECT_FALSE(f.checker->GetCell(x, 1).Cross) << x;
}

TEST(History, AHintIsNotUndoneAndKeepsTheRedoStack) {
    HistoryBoard f(false);
    engine::Random random(7);
    f.hint->random = &random;
    f.checker->CheckTouchCells(Dir::Right, {0, 0}, 1);
    HistoryBoard::Click(f.undoButton);
    f.hint->UseHint();
    const auto afterHint = f.Cells();
    ASSERT_NE(afterHint, std::vector<std::string>(5, ".....")) << "the hint revealed cells";
    EXPECT_EQ(f.Buttons(), "-/redo") << "the hint does not empty the redo stack";
    f.checker->CheckTouchCells(Dir::Right, {0, 3}, 1);
    HistoryBoard::Click(f.undoButton);
    EXPECT_EQ(f.Cells(), afterHint) << "undoing a later stroke leaves the hint's cells";
}

TEST(History, SwitchingTheCheckEmptiesBothStacks) {
    HistoryBoard f(false);
    f.checker->CheckTouchCells(Dir::Right, {0, 2}, 2);
    f.checker->CheckTouchCells(Dir::Right, {0, 0}, 2);
    HistoryBoard::Click(f.undoButton);
    f.undo->OnAutoCheck();
    EXPECT_EQ(f.Buttons(), "hidden");
    EXPECT_TRUE(f.undo->prevMotions.empty()) << "nothing kept while the check is on";
    EXPECT_TRUE(f.undo->nextMotions.empty());
    f.undo->OffAutoCheck();
    EXPECT_EQ(f.Buttons(), "-/-");
    HistoryBoard::Click(f.undoButton);
    EXPECT_EQ(f.Cells()[2], "##...") << "nothing left to undo";
}

TEST(History, TheButtonsFollowTheCheckInForceAfterTheStartStep) {
    // The option read at creation differs from the one in force once the board
    // has started (a resumed board sets it for the run).
    for (const bool created : {true, false}) {
        BoardFixture f;
        f.autoCheck = created;
        f.Prepare(kPicture);
        auto* undoButton = engine::GameObject::Create("UndoButton")->AddComponent<engine::Button>();
        auto* redoButton = engine::GameObject::Create("RedoButton")->AddComponent<engine::Button>();
        f.undo = engine::GameObject::Create("history")->AddComponentWith<UndoController>([&](UndoController& u) {
            u.undoButton = undoButton;
            u.redoButton = redoButton;
        });
        f.checker->undoController = f.undo;
        EXPECT_EQ(undoButton->gameObject()->activeSelf(), !created);
        f.autoCheck = !created;
        f.engine().Frame(1.0f / 60.0f);
        EXPECT_EQ(undoButton->gameObject()->activeSelf(), created) << "resumed with the check " << !created;
        EXPECT_EQ(redoButton->gameObject()->activeSelf(), created);
        if (created) {
            EXPECT_FALSE(undoButton->interactable());
            f.checker->CheckPadCell({0, 0});
            EXPECT_TRUE(undoButton->interactable()) << "steps recorded and undoable";
        }
    }
}

TEST(History, AFinishedBoardIsNotChangedByUndoOrRedo) {
    HistoryBoard f(false);
    f.checker->CheckTouchCells(Dir::Right, {0, 0}, 1);
    HistoryBoard::Click(f.undoButton);
    f.SetCells({"#.#.#", ".....", "#####", "..#..", "....."});
    f.logic->AllHintGroupCheck(f.checker->colorMarkedChecker());
    f.checker->CheckPadCell({2, 0});  // the last cell
    ASSERT_TRUE(f.logic->IsComplete());
    const auto done = f.Cells();
    HistoryBoard::Click(f.undoButton);
    EXPECT_EQ(f.Cells(), done);
    EXPECT_EQ(f.completeScenes, 1);
}

}  // namespace
}  // namespace game::testing
