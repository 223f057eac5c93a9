// The play screen on every screen shape players have: the board is found in
// the drawn picture (the empty cells' paper), and a tap at the pixel of a cell
// worked out from that picture, not from the board's own cell lookup, marks
// exactly that cell; the clue strips line up with the drawn rows and columns,
// the header and the pad stay inside the safe area, and the backdrop fills the
// screen to its edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "board/CellContrast.h"
#include "engine/Device.h"
#include "engine/render/OffscreenTarget.h"
#include "tests/controls/PlayFixture.h"

namespace game::testing {
namespace {

struct Shape {
    const char* name;
    int width;
    int height;
    engine::Rect safe;  // empty: the whole screen
};

const Shape kShapes[] = {
    {"9:16 phone", 1080, 1920, {}},
    {"9:19.5 phone with a notch", 1170, 2532, {0.0f, 102.0f, 1170.0f, 2376.0f}},
    {"9:20 phone", 1080, 2400, {}},
    {"3:4 tablet", 1536, 2048, {}},
    {"landscape window", 1600, 900, {}},
};

bool IsPaper(engine::Color32 c) {
    const engine::Color32 paper = engine::Color32::From(CellContrast::EMPTY_CELL_COLOR);
    return std::abs(c.r - paper.r) <= 1 && std::abs(c.g - paper.g) <= 1 && std::abs(c.b - paper.b) <= 1;
}

// The board's thick border line (cocoa), drawn over anything.
bool IsDark(engine::Color32 c) { return c.r + c.g + c.b < 450; }

// The drawn board: the box of the empty cells' paper, found in the picture as
// the rows and columns that hold a long stretch of it (a stray pixel of the
// same colour at a glyph's edge does not count).
engine::Rect DrawnBoard(engine::OffscreenTarget& target) {
    const int w = target.width(), h = target.height();
    std::vector<int> perRow(static_cast<std::size_t>(h), 0), perCol(static_cast<std::size_t>(w), 0);
    for (int y = 0; y < h; y += 2) {
        for (int x = 0; x < w; x += 2) {
            if (!IsPaper(target.Pixel(x, y))) continue;
            ++perRow[static_cast<std::size_t>(y)];
            ++perCol[static_cast<std::size_t>(x)];
        }
    }
    constexpr int kLong = 40;  // of every other pixel: 80 pixels of paper
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y) {
        if (perRow[static_cast<std::size_t>(y)] < kLong) continue;
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
    }
    for (int x = 0; x < w; ++x) {
        if (perCol[static_cast<std::size_t>(x)] < kLong) continue;
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
    }
    if (x1 < 0 || y1 < 0) return {};
    // To the pixel, along the box's middle lines.
    const int my = (y0 + y1) / 2, mx = (x0 + x1) / 2;
    while (x0 > 0 && IsPaper(target.Pixel(x0 - 1, my))) --x0;
    while (x1 + 1 < w && IsPaper(target.Pixel(x1 + 1, my))) ++x1;
    while (y0 > 0 && IsPaper(target.Pixel(mx, y0 - 1))) --y0;
    while (y1 + 1 < h && IsPaper(target.Pixel(mx, y1 + 1))) ++y1;
    // The paper ends at the inner side of the board's thick border line, whose
    // middle is the board's edge: half the line's drawn width further out.
    auto half = [&](int x, int y, int dx, int dy) {
        int run = 0;
        while (x >= 0 && y >= 0 && x < w && y < h && IsDark(target.Pixel(x, y))) {
            ++run;
            x += dx;
            y += dy;
        }
        return static_cast<float>(run) * 0.5f;
    };
    return engine::Rect::MinMax(static_cast<float>(x0) - half(x0 - 1, my, -1, 0),
                                static_cast<float>(y0) - half(mx, y0 - 1, 0, -1),
                                static_cast<float>(x1 + 1) + half(x1 + 1, my, 1, 0),
                                static_cast<float>(y1 + 1) + half(mx, y1 + 1, 0, 1));
}

engine::Vector2 CellPixel(const engine::Rect& board, int n, int x, int y) {
    const float w = board.width / static_cast<float>(n);
    const float h = board.height / static_cast<float>(n);
    return {std::floor(board.x + (static_cast<float>(x) + 0.5f) * w) + 0.5f,
            std::floor(board.y + (static_cast<float>(y) + 0.5f) * h) + 0.5f};
}

bool Inside(const engine::Rect& outer, const engine::Rect& inner) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.xMax() <= outer.xMax() + 0.5f &&
           inner.yMax() <= outer.yMax() + 0.5f;
}

class PlayShapes : public ::testing::TestWithParam<Shape> {
protected:
    void SetUp() override {
        const Shape& shape = GetParam();
        if (shape.safe.width > 0.0f) {
            engine::Device::Main().SetSafeArea(shape.safe);
        } else {
            engine::Device::Main().ClearSafeArea();
        }
    }
    void TearDown() override { engine::Device::Main().ClearSafeArea(); }
};

TEST_P(PlayShapes, ATapOnTheDrawnCellMarksThatCellAndTheStripsLineUp) {
    const Shape& shape = GetParam();
    for (int n : {5, 10, 20}) {
        SCOPED_TRACE(std::string(shape.name) + ", " + std::to_string(n) + " x " + std::to_string(n));
        PlayFixture play(Full(n), shape.width, shape.height);
        engine::OffscreenTarget target(shape.width, shape.height);
        ASSERT_TRUE(target.ok());
        target.DrawFrame();
        const engine::Rect board = DrawnBoard(target);
        ASSERT_GT(board.width, 100.0f);
        EXPECT_NEAR(board.width, board.height, 3.0f) << "the drawn board is square";

        // The strips: each row's backing centred on its drawn row, each column's on its column.
        for (int i : {0, n / 2, n - 1}) {
            const engine::Rect row = play.logic->rowGroups()[static_cast<std::size_t>(i)]->gameObject()->rectTransform()->ScreenRect();
            const engine::Rect col = play.logic->colGroups()[static_cast<std::size_t>(i)]->gameObject()->rectTransform()->ScreenRect();
            EXPECT_NEAR(row.center().y, CellPixel(board, n, 0, i).y, 2.0f) << "row " << i;
            EXPECT_LE(row.xMax(), board.x + 1.0f) << "row " << i << " stands left of the board";
            EXPECT_NEAR(col.center().x, CellPixel(board, n, i, 0).x, 2.0f) << "column " << i;
            EXPECT_GE(col.y, board.yMax() - 1.0f) << "column " << i << " stands above the board";
        }

        const std::vector<std::pair<int, int>> cells = {{0, 0}, {n - 1, 0}, {0, n - 1}, {n - 1, n - 1}, {n / 2, n / 2}};
        int marked = 0;
        for (const auto& [x, y] : cells) {
            play.Tap(CellPixel(board, n, x, y));
            ++marked;
            EXPECT_EQ(play.checker->GetCellState(x, y), CellState::ColorMark) << "cell (" << x << ", " << y << ")";
            EXPECT_EQ(play.Marked(), marked) << "only cell (" << x << ", " << y << ")";
        }
    }
}

TEST_P(PlayShapes, TheHeaderAndThePadStayInTheSafeAreaAndTheBackdropFillsTheScreen) {
    const Shape& shape = GetParam();
    PlayFixture play(Full(10), shape.width, shape.height);
    const engine::Rect safe = engine::Device::Main().safeArea();
    for (const char* name : {"BackButton", "UndoButton", "RedoButton", "Lives", "HintButton", "PadUp", "PadDown",
                             "PadLeft", "PadRight", "OButton", "XButton"}) {
        engine::GameObject* go = engine::GameObject::FindIncludingInactive(name);
        ASSERT_NE(go, nullptr) << name;
        EXPECT_TRUE(Inside(safe, go->rectTransform()->ScreenRect())) << name;
    }
    // The header above the clue strips, the pad below the board.
    const engine::Rect back = engine::GameObject::Find("BackButton")->rectTransform()->ScreenRect();
    const engine::Rect top = play.logic->colGroups()[0]->gameObject()->rectTransform()->ScreenRect();
    const engine::Rect up = engine::GameObject::Find("PadUp")->rectTransform()->ScreenRect();
    EXPECT_GE(back.y, top.yMax() - 40.0f) << "the header clears the column strip";
    EXPECT_LE(up.yMax(), play.renderer->GetBounds().y / play.camera->unitsPerPixel() + play.camera->pixelRect().center().y);

    engine::OffscreenTarget target(shape.width, shape.height);
    ASSERT_TRUE(target.ok());
    target.DrawFrame();
    const auto inset = [&](float v) { return static_cast<int>(v); };
    const int left = inset(safe.x) + 1, right = inset(safe.xMax()) - 2;
    const int bottom = inset(safe.y) + 1, topRow = inset(safe.yMax()) - 2;
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{left, bottom}, {right, bottom}, {left, topRow},
                                                               {right, topRow}, {left, (bottom + topRow) / 2},
                                                               {right, (bottom + topRow) / 2}}) {
        const engine::Color32 c = target.Pixel(x, y);
        EXPECT_GT(c.r + c.g + c.b, 600) << "the backdrop reaches (" << x << ", " << y << ")";
    }
}

// A 20 x 20 board at 1080 pixels across whose busiest row holds six numbers
// (and a two-digit one elsewhere): the digits as drawn are 24 pixels high or
// more, and the numbers of a row never touch.
TEST(PlayClueSize, DigitsReadOnATwentyBoardAndNumbersNeverTouch) {
    engine::Device::Main().ClearSafeArea();
    std::vector<std::string> rows(20, std::string(20, '.'));
    rows[0] = "#.#.#.#.#.#.........";          // the top row: six 1s
    rows[5] = "############........";          // a 12
    rows[9] = "##.###.#............";          // 2 3 1
    PlayFixture play(rows);
    engine::OffscreenTarget target(1080, 1920);
    ASSERT_TRUE(target.ok());
    target.DrawFrame();
    // The numbers are dark (cocoa, crimson) on light backings.
    auto isInk = [](engine::Color32 c) { return c.r + c.g + c.b < 330; };
    for (int y : {19, 14, 10}) {
        SCOPED_TRACE("row " + std::to_string(y));
        const engine::Rect strip = play.logic->rowGroups()[static_cast<std::size_t>(y)]->gameObject()->rectTransform()->ScreenRect();
        // Ink columns of the row's numbers, and the tallest stretch of ink in one column.
        std::vector<bool> inkColumn;
        int tallest = 0;
        for (int x = static_cast<int>(strip.x); x < static_cast<int>(strip.xMax()); ++x) {
            bool any = false;
            int run = 0;
            for (int py = static_cast<int>(strip.y); py < static_cast<int>(strip.yMax()); ++py) {
                if (isInk(target.Pixel(x, py))) {
                    any = true;
                    tallest = std::max(tallest, ++run);
                } else {
                    run = 0;
                }
            }
            inkColumn.push_back(any);
        }
        EXPECT_GE(tallest, 24) << "digit height in pixels";
        // The blanks between the numbers: at least 6 pixels each.
        int numbers = 0;
        int blank = 100;
        int narrowest = 100;
        for (bool on : inkColumn) {
            if (on && blank > 0 && numbers > 0) narrowest = std::min(narrowest, blank);
            if (on && blank > 0) ++numbers;
            blank = on ? 0 : blank + 1;
        }
        if (y != 14) {  // the 12's two digits stand close together, as one number's should
            EXPECT_EQ(numbers, y == 19 ? 6 : 3) << "separate numbers";
            EXPECT_GE(narrowest, 6) << "the gap between two numbers";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, PlayShapes, ::testing::ValuesIn(kShapes), [](const auto& param) {
    std::string name = param.param.name;
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

}  // namespace
}  // namespace game::testing
