// Pinch zoom, panning, the zoom reset and a fresh scale for every board.
#include <gtest/gtest.h>

#include <vector>

#include "catalogue/SettingChangeController.h"
#include "tests/controls/PlayFixture.h"

namespace game::testing {
namespace {

class ZoomTest : public ::testing::Test {
protected:
    void SetUp() override {
        play.zoom->OnChangedScale.Subscribe([this](float s) { scales.push_back(s); });
        play.zoom->OnMove.Subscribe([this] { ++moves; });
    }
    // Two fingers down on the board; the first must begin a stroke.
    void Pinch(float spreadPerFrame, int frames) {
        Vector2 a = play.Cell(4, 4);
        Vector2 b = play.Cell(6, 4);
        play.Down(0, a);
        play.Down(1, b);
        for (int i = 0; i < frames; ++i) {
            a.x -= spreadPerFrame / 2.0f;
            b.x += spreadPerFrame / 2.0f;
            Input::PushTouchMove(0, a);
            Input::PushTouchMove(1, b);
            play.Frame();
        }
        play.Up(0, a);
        play.Up(1, b);
        play.Frame();
    }

    PlayFixture play{Full(10)};
    std::vector<float> scales;
    int moves = 0;
};

TEST_F(ZoomTest, HundredPixelsApartGiveAFifthMoreWithinOneAndTwo) {
    Pinch(100.0f, 1);
    EXPECT_NEAR(ZoomController::CurScale, 1.2f, 1e-4);
    EXPECT_NEAR(play.board->localScale().x, 1.2f, 1e-4);
    Pinch(200.0f, 10);
    EXPECT_FLOAT_EQ(ZoomController::CurScale, 2.0f);
    Pinch(-30.0f, 10);
    EXPECT_NEAR(ZoomController::CurScale, 1.4f, 1e-4);
    Pinch(-15.0f, 10);
    Pinch(-15.0f, 10);  // fingers that never cross: 1.1, then no lower than 1
    EXPECT_FLOAT_EQ(ZoomController::CurScale, 1.0f);
    EXPECT_EQ(play.arbiter->CurControllState(), State::None);
    EXPECT_EQ(play.Marked(), 0);  // the stroke was dropped, not applied
}

// The board point under the pinch's midpoint, or under the pointer for the
// wheel, stays under it while the board grows (away from the edges the board
// may not leave).
TEST_F(ZoomTest, TheBoardGrowsAboutTheFingersOrThePointer) {
    auto boardPoint = [&](Vector2 screen) {
        const engine::Vector3 w = play.camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
        const engine::Vector3 b = play.board->position();
        return Vector2{(w.x - b.x) / ZoomController::CurScale, (w.y - b.y) / ZoomController::CurScale};
    };
    struct Case {
        const char* how;
        int x, y;  // the cell the zoom is centred on
        bool pinch;
    };
    for (const Case c : {Case{"pinch", 3, 6, true}, Case{"wheel", 6, 3, false}}) {
        play.board->SetLocalScale({1.0f, 1.0f, 1.0f});
        play.board->SetLocalPosition({0.0f, 0.0f, 0.0f});
        ZoomController::CurScale = 1.0f;
        play.zoom->UpdateMoveableArea();
        const Vector2 centre = play.Cell(c.x, c.y);
        const Vector2 under = boardPoint(centre);
        if (c.pinch) {
            Vector2 a = centre - Vector2{60.0f, 0.0f};
            Vector2 b = centre + Vector2{60.0f, 0.0f};
            play.Down(0, a);
            play.Down(1, b);
            for (int i = 0; i < 2; ++i) {  // 200 pixels further apart
                a.x -= 50.0f;
                b.x += 50.0f;
                Input::PushTouchMove(0, a);
                Input::PushTouchMove(1, b);
                play.Frame();
            }
            EXPECT_NEAR(ZoomController::CurScale, 1.4f, 1e-3) << c.how;
        } else {
            play.zoom->ZoomAt(centre, 200.0f);
            EXPECT_NEAR(ZoomController::CurScale, 1.4f, 1e-3) << c.how;
        }
        const Vector2 after = boardPoint(centre);
        EXPECT_NEAR(after.x, under.x, 0.5f) << c.how;
        EXPECT_NEAR(after.y, under.y, 0.5f) << c.how;
        if (c.pinch) {
            play.Up(0, centre);
            play.Up(1, centre);
            play.Frame();
        }
    }
}

TEST_F(ZoomTest, PositionStaysWithinTheAreaTheScaleAllows) {
    const float cases[][2] = {{1.5f, 120.0f}, {2.0f, 240.0f}, {1.0f, 0.0f}};
    for (const auto& c : cases) {
        play.board->SetLocalScale({c[0], c[0], c[0]});
        ZoomController::CurScale = c[0];
        play.zoom->UpdateMoveableArea();
        for (const Vector2 slide : {Vector2{1000.0f, 1000.0f}, Vector2{-3000.0f, -3000.0f}}) {
            moves = 0;
            play.zoom->MoveSlide(slide);
            EXPECT_EQ(moves, 1);  // raised even when the board cannot move
            EXPECT_FLOAT_EQ(std::abs(play.board->localPosition().x), c[1]);
            EXPECT_FLOAT_EQ(std::abs(play.board->localPosition().y), c[1]);
        }
    }
}

TEST_F(ZoomTest, OneFingerPansAfterTheOtherLiftsAndTheLastEndsTheMode) {
    Pinch(400.0f, 1);
    ASSERT_FLOAT_EQ(ZoomController::CurScale, 1.8f);
    Vector2 a = play.Cell(2, 2);
    play.Down(0, a);
    play.Down(1, play.Cell(7, 7));
    play.Up(1, play.Cell(7, 7));
    ASSERT_EQ(play.arbiter->CurControllState(), State::Zoom);
    const engine::Vector3 before = play.board->localPosition();
    a.y += 40.0f;
    play.Move(0, a);
    EXPECT_NEAR(play.board->localPosition().y - before.y, 40.0f * play.camera->unitsPerPixel(), 1e-3);
    play.Frame(3);  // a finger that rests does nothing
    EXPECT_NEAR(play.board->localPosition().y - before.y, 40.0f * play.camera->unitsPerPixel(), 1e-3);
    play.Up(0, a);
    play.Frame();
    EXPECT_EQ(play.arbiter->CurControllState(), State::None);
    // The board keeps its scale for later strokes, which land on the zoomed cells.
    EXPECT_FLOAT_EQ(ZoomController::CurScale, 1.8f);
    play.Tap(play.Cell(3, 5));
    EXPECT_EQ(play.Row(5), "...#......");
}

TEST_F(ZoomTest, ResetStepsToTheMinimumAndEveryStepRaisesBothEvents) {
    // The pad current first; its next direction press runs one reset.
    play.KeyDown(engine::KeyCode::Down);
    play.KeyUp(engine::KeyCode::Down);
    play.Frame(15);
    play.board->SetLocalScale({2.0f, 2.0f, 2.0f});
    ZoomController::CurScale = 2.0f;
    play.zoom->UpdateMoveableArea();
    play.board->SetLocalPosition({200.0f, -200.0f, 0.0f});
    scales.clear();
    moves = 0;
    Input::PushKeyDown(engine::KeyCode::Right);
    for (int i = 0; i < 4; ++i) play.engine_.Frame(0.08f);
    ASSERT_EQ(scales.size(), 3u);
    EXPECT_NEAR(scales[0], 1.6f, 1e-5);  // the first step in the frame it starts, with that frame's time
    EXPECT_NEAR(scales[1], 1.2f, 1e-5);
    EXPECT_FLOAT_EQ(scales[2], 1.0f);
    EXPECT_EQ(moves, 3);
    EXPECT_EQ(play.board->localPosition(), (engine::Vector3{0.0f, 0.0f, 0.0f}));
}

TEST_F(ZoomTest, SwitchingZoomOffInTheSettingsRunsTheReset) {
    play.zoom->ZoomAt(play.Cell(5, 5), 500.0f);
    auto* change = engine::Object::FindObjectOfType<SettingChangeController>();
    ASSERT_NE(change, nullptr);
    change->OnChangeZoom.Invoke(true);
    play.Frame(15);
    EXPECT_FLOAT_EQ(ZoomController::CurScale, 2.0f);
    change->OnChangeZoom.Invoke(false);
    play.Frame(15);
    EXPECT_FLOAT_EQ(ZoomController::CurScale, 1.0f);
}

TEST_F(ZoomTest, OverlappingResetsAllEndAtTheMinimum) {
    play.zoom->ZoomAt(play.Cell(5, 5), 500.0f);
    play.pad->StartCoroutine(play.zoom->ChangeBasicZoomSize());
    play.Frame(4);
    play.pad->StartCoroutine(play.zoom->ChangeBasicZoomSize());
    play.Frame(30);
    EXPECT_FLOAT_EQ(ZoomController::CurScale, 1.0f);
    EXPECT_FLOAT_EQ(play.board->localScale().x, 1.0f);
}

TEST_F(ZoomTest, NextBoardStartsAtItsOwnScaleAndItsTouchesLandOnTheRightCells) {
    Pinch(400.0f, 3);
    ASSERT_FLOAT_EQ(ZoomController::CurScale, 2.0f);
    play.Open(Full(5));  // the screen is left zoomed and built again
    EXPECT_FLOAT_EQ(ZoomController::CurScale, 1.0f);
    EXPECT_EQ(play.zoom->MaxMoveableArea, (Vector2{0.0f, 0.0f}));
    play.Tap(play.Cell(4, 0));
    EXPECT_EQ(play.Row(0), "....#");
}

}  // namespace
}  // namespace game::testing
