// The board picture cut from the atlas, the conversions between screen points,
// board positions and cells (at rest, zoomed, with the camera off centre), and
// the grid lines.
#include <gtest/gtest.h>

#include "board/CellContrast.h"
#include "controls/ZoomController.h"
#include "tests/board/BoardFixture.h"

namespace game::testing {
namespace {

// The first string is the top row, y = 4, and the last is y = 0. 'f' marks a solution cell with an
// alpha of only 1/255.
const std::vector<std::string> kCross5 = {
    "..#..",
    "..#..",
    "#####",
    "..#..",
    "..f..",
};

// Builds its atlas by hand, so that the source row of each board pixel can be checked exactly.
TEST(BoardPicture, CutsTheTopRowsOfATallAtlasAndStartsClear) {
    BoardFixture f;
    // A 512-pixel-high atlas with the puzzle's square at (0, 0, 10): atlas rows
    // 502 … 511 (the top ten) become board rows 0 … 9.
    auto atlas = engine::Texture2D::Create(16, 512);
    for (int y = 0; y < 512; ++y) {
        // Red holds x and green holds y modulo 256, so a colour tells where it was read from: row
        // 511 gives green 255, row 502 gives 246.
        for (int x = 0; x < 16; ++x) atlas->SetPixel32(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y % 256), 0, 255});
    }
    // A cut starting one row too low would bring this clear pixel to cell (3, 0), which is
    // expected to be coloured below.
    atlas->SetPixel32(3, 501, {0, 0, 0, 0});  // just below the square: must not be read
    // This one lands on cell (4, 0), which must therefore not count as a solution cell.
    atlas->SetPixel32(4, 502, {0, 0, 0, 0});  // the square's bottom row
    f.atlas = atlas;
    f.map = std::make_unique<MapData>("tall", DataRect{0, 0, 10}, atlas);
    // The current map has to be set before the board's first frame; without one the board builds
    // nothing.
    f.mapMgr->SetCurMapData(f.map.get());
    f.MakeBoard();
    f.engine().Frame(1.0f / 60.0f);

    ASSERT_EQ(f.renderer->MaxCellCount(), 10);
    // colors() is indexed row first, then column, while IsColorPixel takes x first. Board row 9 is
    // atlas row 502 + 9 = 511.
    EXPECT_EQ(f.renderer->colors().at(9, 2), engine::Color32(2, 511 % 256, 0, 255).ToColor());
    EXPECT_EQ(f.renderer->colors().at(0, 7), engine::Color32(7, 502 % 256, 0, 255).ToColor());
    EXPECT_FALSE(f.renderer->IsColorPixel(4, 0));
    EXPECT_TRUE(f.renderer->IsColorPixel(3, 0));
    // Nothing painted yet, whatever the solution.
    for (const engine::Color32& p : f.renderer->texture()->pixels32()) EXPECT_EQ(p, engine::Color32(0, 0, 0, 0));
    // The texture has one pixel per cell, so smooth filtering would blend neighbouring cells when
    // it is enlarged.
    EXPECT_EQ(f.renderer->texture()->filterMode, engine::FilterMode::Point);
}

TEST(BoardPicture, SizesFollowTheSideAndAFaintPixelIsASolutionCell) {
    struct Case {
        int n;
        float cellSize;
        float cellScale;
    };
    // The board is 480 units wide at every side length, so 10 cells give 480 / 10 = 48. The scale
    // is relative to the 96-unit cell of a 5 by 5 board: 48 / 96 = 0.5.
    for (Case c : {Case{5, 96.0f, 1.0f}, Case{10, 48.0f, 0.5f}, Case{15, 32.0f, 1.0f / 3.0f}, Case{20, 24.0f, 0.25f}}) {
        BoardFixture f;
        std::vector<std::string> rows(static_cast<std::size_t>(c.n), std::string(static_cast<std::size_t>(c.n), '.'));
        // The last string is the bottom row, so this is cell (0, 0).
        rows.back()[0] = 'f';
        f.Build(rows);
        EXPECT_FLOAT_EQ(f.renderer->CellSize(), c.cellSize);
        EXPECT_FLOAT_EQ(f.renderer->CellScale().x, c.cellScale);
        EXPECT_TRUE(f.renderer->IsColorPixel(0, 0)) << "alpha 1/255 counts";
        f.renderer->SetColorPixel(0, 0);
        f.renderer->TextureApply();
        // So faint a fill would look empty: it is painted opaque, shaded enough to see.
        const engine::Color drawn = f.renderer->texture()->GetPixel(0, 0);
        EXPECT_EQ(drawn.a, 1.0f);
        EXPECT_GE(CellContrast::Ratio(drawn, CellContrast::EMPTY_CELL_COLOR), CellContrast::MIN_FILL_CONTRAST);
    }
}

TEST(BoardPicture, PixelWritesShowOnlyAfterOneUpload) {
    BoardFixture f;
    f.Build(kCross5);
    // Counted after Build, so uploads made while building the board do not matter.
    const int uploads = f.renderer->texture()->uploadCount();
    f.renderer->SetBasicColorPixel(1, 1);
    f.renderer->SetColorPixel(2, 2);
    // Overwrites the grey just written to the same pixel; the later write must win when both go up
    // in one upload.
    f.renderer->SetClearPixel(1, 1);
    EXPECT_EQ(f.renderer->texture()->uploadCount(), uploads);
    f.renderer->TextureApply();
    EXPECT_EQ(f.renderer->texture()->uploadCount(), uploads + 1);
    EXPECT_EQ(f.renderer->texture()->GetPixel32(2, 2), engine::Color32(200, 40, 10, 255));
    EXPECT_EQ(f.renderer->texture()->GetPixel32(1, 1), engine::Color32(0, 0, 0, 0));
    ASSERT_TRUE(f.board->GetComponent<engine::Image>()->sprite);
    // The sprite must span the whole 5 by 5 texture, one pixel per cell.
    EXPECT_EQ(f.board->GetComponent<engine::Image>()->sprite->rect, engine::Rect(0, 0, 5, 5));
}

TEST(BoardPicture, NoCurrentPuzzleBuildsNothing) {
    BoardFixture f;
    // MakeBoard is called with no map set on mapMgr, so the first frame finds no puzzle.
    f.MakeBoard();
    f.engine().Frame(1.0f / 60.0f);
    EXPECT_EQ(f.checker->MaxCellCount(), 0);
    bool logged = false;
    for (const auto& line : engine::Log::Lines()) logged = logged || line.level == engine::LogLevel::Error;
    EXPECT_TRUE(logged);
    f.checker->CheckTouchCells(MapChecker::CheckDir::Right, {0, 0}, 3);  // ignored, no crash
}

// Every cell's centre maps back to the cell; points off the board clamp onto it.
void ExpectConversions(BoardFixture& f, float scale) {
    const int n = f.renderer->MaxCellCount();
    // World size of a cell as zoomed: 48 units at scale 2 is 96. The scale passed in must match
    // the one on the board's transform.
    const float s = f.renderer->CellSize() * scale;
    const engine::Vector2 corner = f.renderer->GetLeftBottonPos();
    const engine::Vector3 p = f.board->transform()->position();
    // 240 is half the 480-unit side; the zoom grows the board around its centre, so the corner
    // moves outwards with it.
    EXPECT_FLOAT_EQ(corner.x, p.x - 240.0f * scale);
    EXPECT_FLOAT_EQ(corner.y, p.y - 240.0f * scale);
    // PointToCellIndex takes screen points, so world positions go through the camera first.
    auto screen = [&](float wx, float wy) { return f.camera->WorldToScreenPoint({wx, wy, 0.0f}).xy(); };
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const MapChecker::Bounds b = f.checker->GetCellBounds(x, y);
            EXPECT_FLOAT_EQ(b.size.x, s);
            EXPECT_EQ(f.renderer->PointToCellIndex(screen(b.center.x, b.center.y)), (CellIndex{x, y}));
            // Just inside the cell's corners.
            EXPECT_EQ(f.renderer->PointToCellIndex(screen(b.center.x - s * 0.49f, b.center.y + s * 0.49f)),
                      (CellIndex{x, y}));
        }
    }
    // The board's far edges, where index n would begin; anything from here on has to clamp to n -
    // 1.
    const float right = corner.x + n * s;
    const float top = corner.y + n * s;
    EXPECT_EQ(f.renderer->PointToCellIndex(screen(right + 3 * s, top + 5 * s)), (CellIndex{n - 1, n - 1}));
    // Half a cell to the left is index -0.5 before clamping, a near miss; 50 cells below is a far
    // one. Both must give 0.
    EXPECT_EQ(f.renderer->PointToCellIndex(screen(corner.x - 0.5f * s, corner.y - 50 * s)), (CellIndex{0, 0}));
    // The axes clamp separately: x is one unit too far and becomes n - 1, while y, 1.5 cells up,
    // stays in row 1.
    EXPECT_EQ(f.renderer->PointToCellIndex(screen(right + 1, corner.y + 1.5f * s)), (CellIndex{n - 1, 1}));
}

TEST(BoardGeometry, ConversionsAtRestAndZoomedWithACameraOffCentre) {
    BoardFixture f;
    // Camera and board are both moved off the origin, so a conversion that forgets either position
    // fails.
    f.camera->transform()->SetPosition({70.0f, -35.0f, -10.0f});
    std::vector<std::string> rows(10, std::string(10, '.'));
    f.Build(rows);
    f.board->transform()->SetPosition({30.0f, 44.0f, 0.0f});
    ExpectConversions(f, 1.0f);
    // Measured from the board's centre, without the board's own position: x is -240 + 144 = -96
    // and y is -240 + 96 = -144.
    EXPECT_EQ(f.renderer->GetCellPos(3, 2), engine::Vector2(-240.0f + 3 * 48.0f, -240.0f + 2 * 48.0f));

    // 100 units right of and above the centre. At rest this is (100 + 240) / 48 = 7.08, cell 7; at
    // scale 2 it is (100 + 480) / 96 = 6.04, cell 6.
    const engine::Vector2 probe = f.camera->WorldToScreenPoint({30.0f + 100.0f, 44.0f + 100.0f, 0.0f}).xy();
    const CellIndex atRest = f.renderer->PointToCellIndex(probe);
    f.board->transform()->SetLocalScale({2.0f, 2.0f, 1.0f});
    // The zoom lives both in the transform and in this static value, so the test sets the two
    // together.
    ZoomController::CurScale = 2.0f;
    ExpectConversions(f, 2.0f);
    EXPECT_NE(f.renderer->PointToCellIndex(probe), atRest) << "a zoomed cell spans twice the world units";
    // Board-local cell positions do not zoom.
    EXPECT_EQ(f.renderer->GetCellPos(3, 2), engine::Vector2(-240.0f + 3 * 48.0f, -240.0f + 2 * 48.0f));
}

TEST(BoardGeometry, ANewBoardStartsAtItsOwnScaleAfterAZoomedOne) {
    ZoomController::CurScale = 2.5f;  // left over from zooming an earlier board
    BoardFixture f;
    f.Build(std::vector<std::string>(10, std::string(10, '.')));
    // CurScale is static and outlives a board, so after Build it must be back at 1 to agree with
    // the new board's unscaled transform.
    EXPECT_FLOAT_EQ(ZoomController::CurScale, 1.0f);
    ExpectConversions(f, 1.0f);
}

TEST(BoardGeometry, TouchAreaTests) {
    BoardFixture f;
    f.camera->transform()->SetPosition({-20.0f, 15.0f, -10.0f});
    f.Build(kCross5);
    f.board->transform()->SetPosition({10.0f, -30.0f, 0.0f});
    const engine::Rect box = f.renderer->GetBounds();
    // The rectangle starts at the lower left corner: the board's position less half its side, here
    // (-230, -270).
    EXPECT_EQ(box, engine::Rect(10.0f - 240.0f, -30.0f - 240.0f, 480.0f, 480.0f));
    auto screen = [&](float wx, float wy) { return f.camera->WorldToScreenPoint({wx, wy, 0.0f}).xy(); };
    const float e = 0.75f;  // a little over one screen pixel in world units
    EXPECT_TRUE(f.renderer->OverlapPoint(screen(box.center().x, box.center().y)));
    EXPECT_FALSE(f.renderer->OverlapPoint(screen(box.xMax() + e, box.center().y)));
    // Only points left of the area or above it fail the stroke's last-point test.
    EXPECT_TRUE(f.renderer->UseTouchCheck(screen(box.xMax() + 300.0f, box.yMin() - 400.0f)));
    EXPECT_TRUE(f.renderer->UseTouchCheck(screen(box.xMin() + e, box.yMax() - e)));
    EXPECT_FALSE(f.renderer->UseTouchCheck(screen(box.xMin() - e, box.center().y)));
    EXPECT_FALSE(f.renderer->UseTouchCheck(screen(box.center().x, box.yMax() + e)));
}

TEST(GridLines, OneLinePerBoundaryEveryFifthThick) {
    struct Case {
        int n;
        std::vector<int> thick;
    };
    // The thick lines are the multiples of 5, which include both outer edges at these sizes.
    for (const Case& c : {Case{5, {0, 5}}, Case{10, {0, 5, 10}}, Case{20, {0, 5, 10, 15, 20}}}) {
        BoardFixture f;
        f.Prepare(std::vector<std::string>(static_cast<std::size_t>(c.n), std::string(static_cast<std::size_t>(c.n), '.')));
        // Set before the frame after which the lines are read. The alpha of 0.1 is deliberately
        // low, as the check below expects thick lines to be opaque.
        f.lineMaker->thickColor = engine::Color(0.2f, 0.3f, 0.4f, 0.1f);
        f.engine().Frame(1.0f / 60.0f);
        const auto& lines = f.lineMaker->lines();
        // n cells have n + 1 boundaries in each direction, so a side of 5 gives 12 lines.
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(2 * (c.n + 1)));
        const float cell = 480.0f / static_cast<float>(c.n);
        for (int i = 0; i <= c.n; ++i) {
            const bool thick = std::find(c.thick.begin(), c.thick.end(), i) != c.thick.end();
            for (int dir = 0; dir < 2; ++dir) {
                const engine::LineRenderer* line = lines[static_cast<std::size_t>(dir * (c.n + 1) + i)];
                const engine::Vector3 a = line->positions.at(0);
                const engine::Vector3 b = line->positions.at(1);
                if (dir == 0) {
                    EXPECT_FLOAT_EQ(a.x, i * cell);
                    EXPECT_FLOAT_EQ(b.x, i * cell);
                    EXPECT_FLOAT_EQ(a.y, 0.0f);
                    // Line positions start at the board's top left corner, so going down means
                    // negative y.
                    EXPECT_FLOAT_EQ(b.y, -480.0f);
                } else {
                    EXPECT_FLOAT_EQ(a.y, -i * cell);
                    EXPECT_FLOAT_EQ(b.x, 480.0f);
                }
                EXPECT_EQ(line->startWidth == 2.0f, thick) << "n " << c.n << " line " << i;
                // A lower z is nearer a camera placed at negative z, which puts thick lines in
                // front of the thin ones they cross.
                EXPECT_FLOAT_EQ(line->transform()->localPosition().z, thick ? -1.0f : 0.0f);
                if (thick) {
                    // Sampled between the gradient's ends, where the colour has to be the plain
                    // thickColor with its alpha raised to 1.
                    EXPECT_EQ(line->colorGradient.Evaluate(0.3f), engine::Color(0.2f, 0.3f, 0.4f, 1.0f));
                }
            }
        }
    }
}

}  // namespace
}  // namespace game::testing
