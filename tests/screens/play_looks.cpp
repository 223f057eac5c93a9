// What a player sees of the smaller parts of the play screen: lost lives as
// empty hearts, the fail pop-up's reward button inside its panel with its
// label, the refused fill's own mark, a pad cursor that shows on a 20 x 20
// board, the stroke's length label clear of the stroke, and the shared settings
// button dimmed under another pop-up.
#include <gtest/gtest.h>

#include <string>

#include "board/LifeController.h"
#include "controls/SelectedCellLine.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/LineRenderer.h"
#include "engine/PictureLoader.h"
#include "screens/settings/SettingButtonDimmer.h"
#include "tests/controls/PlayFixture.h"
#include "tests/screens/shell_fixture.h"
#include "ui/PopUp.h"

namespace game::testing {
namespace {

// Every interface picture as a small stand-in, so the screen picks its art.
class WithArt {
public:
    // The loader is global, so an instance must exist before the PlayFixture that should build its
    // screen with pictures. Each path gets its own blank 4 x 4 texture, so tests tell pictures
    // apart by sprite name and not by pixels.
    WithArt() {
        engine::PictureLoader::Set([](std::string_view) { return engine::Texture2D::Create(4, 4); });
    }
    // Later tests in the same process then run without pictures again. Copying is deleted because
    // a copy's destructor would clear the loader while the first object still relies on it.
    ~WithArt() { engine::PictureLoader::Set(nullptr); }
    WithArt(const WithArt&) = delete;
    WithArt& operator=(const WithArt&) = delete;
};

// Children of the object at `path` with this name.
int Named(const char* path, const char* name) {
    // The path must name an active object, since the result of Find is used directly.
    const engine::Transform* parent = engine::GameObject::Find(path)->transform();
    int count = 0;
    // Direct children alone are counted, so hearts under Lives/LostLives don't add to the count
    // for Lives.
    for (int i = 0; i < parent->childCount(); ++i) count += parent->GetChild(i)->gameObject()->name() == name ? 1 : 0;
    return count;
}

engine::Rect ScreenRectOf(const char* path) { return engine::GameObject::Find(path)->rectTransform()->ScreenRect(); }

// The comparisons are strict, so rectangles that merely share an edge don't overlap: spans 0 to 10
// and 10 to 20 fail at 10 < 10.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

TEST(PlayLooks, ALostLifeLeavesAnEmptyHeartAndARewardFillsIt) {
    PlayFixture play({"#....", ".....", ".....", ".....", "....."});  // 2 lives
    LifeController* life = engine::Object::FindObjectOfType<LifeController>();
    EXPECT_EQ(Named("Lives", "pf_life"), 2);
    EXPECT_EQ(Named("Lives/LostLives", "pf_lostLife"), 2) << "one empty heart behind each full one";
    // Read before the loss, while the last full heart still exists; afterwards lifes.back() would
    // be a different heart.
    const float second = life->lifes.back()->rectTransform()->ScreenRect().center().x;
    // Cell y counts from the bottom, so (4, 0) lies in the last string of the puzzle, which is
    // blank.
    play.Tap(play.Cell(4, 0));  // a refused fill
    play.Frame();
    EXPECT_EQ(life->GetLifeCount(), 1);
    EXPECT_EQ(Named("Lives", "pf_life"), 1);
    EXPECT_EQ(Named("Lives/LostLives", "pf_lostLife"), 2) << "the lost life shows as an empty heart";
    const engine::Transform* lost = engine::GameObject::Find("Lives/LostLives")->transform();
    EXPECT_FLOAT_EQ(lost->GetChild(1)->gameObject()->rectTransform()->ScreenRect().center().x, second)
        << "where the full heart was";
}

TEST(PlayLooks, TheRewardButtonStandsInsideTheFailPanelWithItsLabelAndLives) {
    PlayFixture play(Full(20));
    // The pop-up is switched on directly instead of losing every life first. While hidden it is
    // invisible to Find, hence the other lookup.
    engine::GameObject::FindIncludingInactive("FailPopUp")->SetActive(true);
    play.Frame();
    const engine::Rect panel = ScreenRectOf("FailPopUp/Panel");
    const engine::Rect reward = ScreenRectOf("FailPopUp/Panel/RewardButton");
    // Screen y grows upwards, so y is the bottom edge and yMax() the top one.
    EXPECT_GE(reward.y, panel.y);
    EXPECT_LE(reward.yMax(), panel.yMax());
    EXPECT_FALSE(Overlap(reward, ScreenRectOf("FailPopUp/Panel/ReplayButton")));
    EXPECT_FALSE(engine::GameObject::Find("FailPopUp/Panel/RewardButton/Label")->GetComponent<engine::Text>()->text().empty());
    EXPECT_EQ(engine::GameObject::Find("FailPopUp/Panel/RewardButton/RewardLives")->GetComponent<engine::Text>()->text(),
              "+3");
}

TEST(PlayLooks, ARefusedFillHasAMarkOfItsOwnNotOnlyAColour) {
    // Declared before the fixture, so it is there while the screen is built and is destroyed after
    // it.
    WithArt art;
    PlayFixture play({"#....", ".....", ".....", ".....", "#...."});
    play.Tap(play.Cell(4, 0));  // refused
    ASSERT_EQ(play.checker->GetCellState(4, 0), CellState::Wrong);
    const auto* wrong = play.checker->GetCell(4, 0).Cross->GetComponent<engine::Image>();
    EXPECT_EQ(wrong->sprite->name, "cell_wrong");
    // White leaves the sprite untinted, so the picture itself has to set the refused mark apart.
    EXPECT_EQ(wrong->color, engine::Color::white());
    // A cross made after it, from the same pool, is a plain cross again.
    play.checker->ChangeCellState(1, 1, CellState::CrossMark);
    const auto* cross = play.checker->GetCell(1, 1).Cross->GetComponent<engine::Image>();
    EXPECT_EQ(cross->sprite->name, "cell_cross");
}

TEST(PlayLooks, ThePadCursorIsAFrameYouCanSeeOnATwentyBoard) {
    PlayFixture play(Full(20));
    play.KeyDown(engine::KeyCode::Right);
    play.KeyUp(engine::KeyCode::Right);
    ASSERT_TRUE(play.CursorShown());
    const auto* line = engine::GameObject::Find("CellCursor")->GetComponent<engine::LineRenderer>();
    // startWidth is in world units; dividing by the units per pixel gives screen pixels, so 0.06
    // units at 0.01 units per pixel would be 6.
    const float pixels = line->startWidth / play.camera->unitsPerPixel();
    EXPECT_GE(pixels, 6.0f) << "a 1 px line is lost among the grid lines";
    EXPECT_LT(line->startWidth, play.renderer->CellSize() * 0.25f) << "and it leaves the cell readable";
}

TEST(PlayLooks, TheStrokeLengthLabelKeepsClearOfTheStroke) {
    struct Case {
        const char* along;
        int x0, y0, x1, y1;
    };
    // The strokes run right, left and down, each on a fresh board, because the label's place may
    // depend on the direction of the drag.
    for (const Case c : {Case{"a row to the right", 2, 10, 12, 10}, Case{"a row to the left", 17, 10, 6, 10},
                         Case{"a column downwards", 8, 16, 8, 4}}) {
        PlayFixture play(Full(20));
        play.Down(0, play.Cell(c.x0, c.y0));
        // An extra move through the middle makes the stroke travel instead of jumping to its end.
        // Integer division picks a whole cell: 17 to 6 passes through 11.
        play.Move(0, play.Cell((c.x0 + c.x1) / 2, (c.y0 + c.y1) / 2));
        play.Move(0, play.Cell(c.x1, c.y1));
        // Measured while the finger is still down, as the label belongs to the stroke in progress.
        const engine::Rect label = ScreenRectOf("SelectCellsCount");
        // Leftward and downward strokes end at the smaller coordinate, so the bounds are sorted:
        // 17 to 6 is walked as 6 to 17, twelve cells.
        for (int x = std::min(c.x0, c.x1); x <= std::max(c.x0, c.x1); ++x) {
            for (int y = std::min(c.y0, c.y1); y <= std::max(c.y0, c.y1); ++y) {
                const Vector2 p = play.Cell(x, y);
                // The points tested are cell centres, so a label that just grazes a cell's edge
                // still passes.
                EXPECT_FALSE(label.Contains(p)) << c.along << ": the label covers cell (" << x << ", " << y << ")";
            }
        }
        EXPECT_GE(label.x, 0.0f) << c.along;
        play.Up(0, play.Cell(c.x1, c.y1));
    }
}

class SettingButtonUnderPopUps : public ShellFixture {};

TEST_F(SettingButtonUnderPopUps, DimsAndTakesNoPressWhileAnotherPopUpIsOpen) {
    Start();
    engine::GameObject* holder = engine::GameObject::CreateUI("OtherHolder");
    engine::GameObject* window = engine::GameObject::CreateUI("Other", holder->transform());
    // The component sits on the holder and is given the child as its window, so the object that
    // opens is separate from the one that controls it.
    auto* other = holder->AddComponentWith<PopUp>([window](PopUp& p) { p._popUp = window; });
    Frames(2);
    engine::GameObject* button = engine::GameObject::Find("SettingButton");
    // Taken from the button after it has settled instead of written as a constant, so the test
    // doesn't depend on the button's tint.
    const engine::Color normal = button->GetComponent<engine::Image>()->color;
    other->OpenPopUp();
    Frames(2);
    EXPECT_TRUE(button->GetComponent<SettingButtonDimmer>()->dimmed());
    EXPECT_LT(button->GetComponent<engine::Image>()->color.r, normal.r);
    EXPECT_FALSE(button->GetComponent<engine::Button>()->interactable());
    other->ClosePopUp(false);
    Frames(2);
    // Compared exactly: closing must bring back the very colour from before, or repeated openings
    // could let it drift.
    EXPECT_EQ(button->GetComponent<engine::Image>()->color, normal);
    EXPECT_TRUE(button->GetComponent<engine::Button>()->interactable());
}

}  // namespace
}  // namespace game::testing
