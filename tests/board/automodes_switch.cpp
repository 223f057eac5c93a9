// Switching the automatic check, the automatic fill and the colour view during
// play: what each switch does to the running board, its lives, its history and
// its changed flag, and the way the settings' change events reach the board.
#include <gtest/gtest.h>

#include "board/AutoModeApplier.h"
#include "catalogue/SettingChangeController.h"
#include "catalogue/SettingMgr.h"
#include "engine/Button.h"
#include "tests/board/BoardFixture.h"

namespace game::testing {
namespace {

using Dir = MapChecker::CheckDir;

const std::vector<std::string> kPicture = {
    "#.#.#",  // y = 4
    ".....",  // y = 3
    "#####",  // y = 2
    "..#..",  // y = 1
    "..#..",  // y = 0
};

struct SwitchBoard : BoardFixture {
    AutoModeApplier* applier = nullptr;
    engine::Button* undoButton = nullptr;

    explicit SwitchBoard(bool check, const std::vector<std::string>& picture = kPicture) {
        autoCheck = check;
        Prepare(picture);
        undoButton = engine::GameObject::Create("UndoButton")->AddComponent<engine::Button>();
        undo = engine::GameObject::Create("history")->AddComponentWith<UndoController>(
            [this](UndoController& u) { u.undoButton = undoButton; });
        checker->undoController = undo;
        applier = engine::GameObject::Create("modes")->AddComponentWith<AutoModeApplier>(
            [this](AutoModeApplier& a) { a.mapChecker = checker; });
        engine_.Frame(1.0f / 60.0f);
    }
    // The player flips the check in the settings; the pop-up closes.
    void SwitchCheck(bool value) {
        autoCheck = value;
        applier->ChangeAutoCheck(value);
    }
    [[nodiscard]] engine::Color32 Pixel(int x, int y) const { return renderer->texture()->GetPixel32(x, y); }
};

const engine::Color32 kColour{200, 40, 10, 255};
const engine::Color32 kGrey = engine::Color32::From(MapRenderer::BASIC_COLOR);
const engine::Color32 kClear{0, 0, 0, 0};

TEST(AutoCheckSwitch, FillsOutsideTheSolutionBecomeWrongAndTheLastLifeLosesTheBoardOnce) {
    SwitchBoard f(false);
    f.checker->CheckTouchCells(Dir::Right, {0, 3}, 3);  // three fills in the empty row
    f.checker->CheckTouchCells(Dir::Right, {0, 2}, 2);  // two right ones
    ASSERT_EQ(f.life->GetLifeCount(), 2);
    f.sounds.clear();
    f.SwitchCheck(true);
    EXPECT_EQ(f.Cells()[1], "!!!..");
    EXPECT_EQ(f.Cells()[2], "##...") << "fills of the solution stay";
    EXPECT_EQ(f.sounds, (std::vector<std::string>{"wrong", "wrong", "wrong", "game_fail"}));
    EXPECT_EQ(f.life->GetLifeCount(), 0);
    EXPECT_EQ(f.checker->lifeCount, 0);
    EXPECT_TRUE(f.checker->IsFail());
    EXPECT_EQ(f.failPopUps, 1);
    EXPECT_FALSE(f.checker->isSave) << "a lost board is not written";
    EXPECT_TRUE(f.life->gameObject()->activeSelf()) << "lives shown with the check on";
    EXPECT_FALSE(f.undoButton->gameObject()->activeSelf());
    EXPECT_TRUE(f.undo->prevMotions.empty());
    EXPECT_TRUE(f.checker->autocheck);
    for (int x = 0; x < 3; ++x) {
        ASSERT_TRUE(f.checker->GetCell(x, 3).Cross);
        EXPECT_EQ(f.checker->GetCell(x, 3).Cross->GetComponent<engine::SpriteRenderer>()->color,
                  MapChecker::WRONG_COLOR);
        EXPECT_EQ(f.Pixel(x, 3), kClear) << "the repaint gave it the atlas pixel, which is clear";
    }
    EXPECT_EQ(f.Pixel(0, 2), kColour);
}

TEST(AutoCheckSwitch, ABoardAlreadyLostIsNotLostAgain) {
    SwitchBoard f(true);
    f.checker->CheckTouchCells(Dir::Right, {0, 3}, 1);
    f.checker->CheckTouchCells(Dir::Right, {1, 3}, 1);
    ASSERT_TRUE(f.checker->IsFail());
    f.sounds.clear();
    // The settings pop-up opened over the fail pop-up: the check off and on again.
    f.SwitchCheck(false);
    f.SwitchCheck(true);
    EXPECT_EQ(f.failPopUps, 1);
    EXPECT_TRUE(f.sounds.empty()) << "no second loss";
    EXPECT_FALSE(f.checker->isSave);
}

TEST(AutoCheckSwitch, PixelsShowColoursOnlyWithBothTheCheckAndTheColourView) {
    struct Case {
        bool mapColor;
        bool check;
        engine::Color32 solutionCell;
    };
    for (Case c : {Case{true, true, kColour}, Case{true, false, kGrey}, Case{false, true, kGrey},
                   Case{false, false, kGrey}}) {
        SwitchBoard f(!c.check);
        f.mapColor = c.mapColor;
        f.checker->CheckTouchCells(Dir::Right, {0, 2}, 2);
        f.SwitchCheck(c.check);
        EXPECT_EQ(f.Pixel(0, 2), c.solutionCell) << c.mapColor << c.check;
        // Then the colour view flipped on its own.
        f.mapColor = !c.mapColor;
        f.applier->ChangeMapColor();
        EXPECT_EQ(f.Pixel(1, 2), c.check && !c.mapColor ? kColour : kGrey) << c.mapColor << c.check;
    }
    // With the view off a converted fill keeps the grey of the repaint under its red cross.
    SwitchBoard f(false);
    f.mapColor = false;
    f.checker->CheckTouchCells(Dir::Right, {0, 3}, 1);
    f.SwitchCheck(true);
    EXPECT_EQ(f.Pixel(0, 3), kGrey);
}

TEST(AutoCheckSwitch, OffAndOnAgainEmptiesTheHistoryAndKeepsTheRightFills) {
    SwitchBoard f(false);
    f.checker->CheckTouchCells(Dir::Right, {0, 2}, 5);
    f.checker->CheckTouchCells(Dir::Right, {0, 4}, 1);
    f.undo->UndoButtonClick();
    f.checker->isSave = false;
    f.SwitchCheck(true);
    f.SwitchCheck(false);
    EXPECT_TRUE(f.undoButton->gameObject()->activeSelf());
    EXPECT_FALSE(f.undoButton->interactable());
    EXPECT_TRUE(f.undo->prevMotions.empty());
    EXPECT_TRUE(f.undo->nextMotions.empty());
    EXPECT_FALSE(f.life->gameObject()->activeSelf());
    EXPECT_EQ(f.Cells()[2], "#####");
    EXPECT_EQ(f.life->GetLifeCount(), 2) << "no fill was wrong";
    EXPECT_TRUE(f.checker->isSave) << "the switch is written at the next save";
    EXPECT_FALSE(f.checker->autocheck);
}

TEST(AutoCheckSwitch, LinesCompleteByLengthAloneAreReopenedSoTheBoardCannotFinishWithEmptySolutionCells) {
    // 10 × 10 (three lives), one solution cell at the top left. With the check
    // off, the fills (1, 9) and (0, 8) complete its row and column by length.
    std::vector<std::string> picture(10, "..........");
    picture[0] = "#.........";
    SwitchBoard f(false, picture);
    f.checker->CheckTouchCells(Dir::Right, {1, 9}, 1);
    f.checker->CheckTouchCells(Dir::Right, {0, 8}, 1);
    ASSERT_EQ(f.logic->remainLogicGroupCount, 2) << "column 1 and row 8 hold fills";
    f.SwitchCheck(true);
    EXPECT_EQ(f.checker->GetCellState(1, 9), CellState::Wrong);
    EXPECT_EQ(f.checker->GetCellState(0, 8), CellState::Wrong);
    EXPECT_FALSE(f.logic->IsComplete()) << "(0, 9) is still empty";
    EXPECT_EQ(f.completeScenes, 0);
    EXPECT_EQ(f.logic->remainLogicGroupCount, 2) << "row 9 and column 0";
    EXPECT_FALSE(f.logic->rowGroups()[9]->IsCompleted());
    EXPECT_EQ(f.logic->rowGroups()[9]->_image->color.a, 1.0f) << "backing opaque again";
    f.checker->CheckPadCell({0, 9});
    EXPECT_TRUE(f.logic->IsComplete());
}

TEST(AutoFillSwitch, OnlyLinesCompletedFromNowOnAreCrossed) {
    SwitchBoard f(true);
    f.checker->CheckTouchCells(Dir::Right, {0, 2}, 5);  // row 2 complete, no fill yet
    f.checker->isSave = false;
    f.autoFill = true;
    f.applier->ChangeAutoFill(true);
    EXPECT_EQ(f.Cells()[3], ".....") << "already complete lines are not crossed";
    EXPECT_EQ(f.Cells()[0], ".....");
    EXPECT_TRUE(f.checker->isSave);
    f.checker->CheckTouchCells(Dir::Down, {2, 1}, 2);  // completes rows 1 and 0
    EXPECT_EQ(f.Cells()[3], "xx#xx");
    EXPECT_EQ(f.Cells()[4], "xx#xx");
}

TEST(SettingsReachTheBoard, ThePopUpsCloseAppliesTheMarkedSwitches) {
    SwitchBoard f(true);
    // The rules read the real options from here on.
    BoardServices& services = BoardServices::Current();
    services.useAutoCheck = nullptr;
    services.useAutoFill = nullptr;
    services.useMapColor = nullptr;
    SettingMgr* settings = SettingMgr::Instance();
    auto* controller = engine::GameObject::Create("settings")->AddComponent<SettingChangeController>();
    // An applier left unwired finds the board and the settings' applier when it starts.
    engine::GameObject::Create("modes2")->AddComponent<AutoModeApplier>();
    f.engine().Frame(1.0f / 60.0f);
    ASSERT_EQ(settings->changeController.get(), controller);

    settings->SetAutoCheck(false);
    settings->SetAutoCheck(true);
    settings->SetAutoCheck(false);  // flipped three times: applied once, off
    controller->Change();
    EXPECT_TRUE(f.undoButton->gameObject()->activeSelf());
    EXPECT_FALSE(f.life->gameObject()->activeSelf());
    EXPECT_FALSE(f.checker->autocheck);
    f.checker->CheckTouchCells(Dir::Right, {0, 3}, 1);  // accepted now
    EXPECT_EQ(f.checker->GetCellState(0, 3), CellState::ColorMark);
    settings->SetAutoCheck(true);
    controller->Change();
    EXPECT_EQ(f.checker->GetCellState(0, 3), CellState::Wrong);
    EXPECT_EQ(f.life->GetLifeCount(), 1);
}

}  // namespace
}  // namespace game::testing
