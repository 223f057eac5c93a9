// Colours a player must tell apart, over whatever catalogue is packed (read
// from the files): every colour of every puzzle's picture, drawn as a filled
// cell, against the empty cell's paper; and the clue numbers against their
// backings and the play screen's background around the strips.

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <string>

#include "board/CellContrast.h"
#include "board/LogicHint.h"
#include "board/LogicHintGroup.h"
#include "board/MapRenderer.h"
#include "tools/checker/Catalogue.h"
#include "tools/checker/Picture.h"

namespace game {
namespace {

const std::string kAssets = std::string(NONOGRAM_SOURCE_DIR) + "/assets/";

engine::Color Pixel(const nonocheck::Picture& p, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) + static_cast<std::size_t>(x)) * 4;
    return engine::Color::FromBytes(p.rgba[i], p.rgba[i + 1], p.rgba[i + 2], p.rgba[i + 3]);
}

double FillContrast(engine::Color fill) {
    const engine::Color paper = CellContrast::EMPTY_CELL_COLOR;
    return CellContrast::Ratio(CellContrast::Over(CellContrast::DrawnFill(fill), paper), paper);
}

TEST(CellContrastTest, EveryPackedColourStandsOutFromAnEmptyCell) {
    std::map<std::string, nonocheck::Picture> pictures;
    int puzzles = 0;
    int cells = 0;
    int shaded = 0;
    for (const nonocheck::Catalogue& catalogue :
         {nonocheck::LoadItemCatalogue(kAssets), nonocheck::LoadStoryCatalogue(kAssets)}) {
        for (const nonocheck::PackedPuzzle& puzzle : catalogue.puzzles) {
            auto found = pictures.find(puzzle.picture);
            if (found == pictures.end()) found = pictures.emplace(puzzle.picture, nonocheck::LoadPng(kAssets + puzzle.picture)).first;
            const nonocheck::Picture& picture = found->second;
            ASSERT_LE(puzzle.x + puzzle.size, picture.width) << puzzle.name;
            ASSERT_LE(puzzle.y + puzzle.size, picture.height) << puzzle.name;
            ++puzzles;
            for (int y = puzzle.y; y < puzzle.y + puzzle.size; ++y) {
                for (int x = puzzle.x; x < puzzle.x + puzzle.size; ++x) {
                    const engine::Color fill = Pixel(picture, x, y);
                    if (fill.a == 0.0f) continue;
                    ++cells;
                    if (CellContrast::DrawnFill(fill) != fill) ++shaded;
                    ASSERT_GE(FillContrast(fill), CellContrast::MIN_FILL_CONTRAST)
                        << puzzle.collection << " " << puzzle.index << " " << puzzle.name << " cell (" << x - puzzle.x
                        << ", " << y - puzzle.y << " from the top)";
                }
            }
        }
    }
    EXPECT_GT(puzzles, 0) << "no packed puzzle was read";
    // The plain grey of the view without colours, too.
    EXPECT_GE(FillContrast(MapRenderer::BASIC_COLOR), CellContrast::MIN_FILL_CONTRAST);
    std::cout << puzzles << " puzzles, " << cells << " filled cells, " << shaded << " drawn shaded\n";
}

TEST(CellContrastTest, APaleFillIsShadedInItsOwnHueAndADarkOneKept) {
    struct Case {
        engine::Color fill;
        bool shaded;
    };
    const Case cases[] = {
        {engine::Color::white(), true},
        {engine::Color::FromBytes(255, 240, 200), true},    // cream
        {engine::Color::FromBytes(250, 248, 245, 40), true}, // faint
        {engine::Color::FromBytes(200, 40, 10), false},
        {engine::Color::black(), false},
    };
    for (const Case& c : cases) {
        const engine::Color drawn = CellContrast::DrawnFill(c.fill);
        EXPECT_EQ(drawn != c.fill, c.shaded) << c.fill.r << " " << c.fill.g << " " << c.fill.b;
        EXPECT_GE(FillContrast(c.fill), CellContrast::MIN_FILL_CONTRAST);
        if (c.shaded && c.fill.r > c.fill.b + 0.1f) {
            EXPECT_GT(drawn.r, drawn.b) << "keeps its warm hue";
        }
    }
}

TEST(ClueContrast, NumbersReadOnEveryBackingAndTickedOnesStayVisible) {
    const engine::Color backings[] = {LogicHintGroup::BASIC_COLOR, LogicHintGroup::HIGHLIGHT_COLOR};
    for (const engine::Color& backing : backings) {
        EXPECT_GE(CellContrast::Ratio(LogicHint::ONE_DIGIT_COLOR, backing), 4.5);
        EXPECT_GE(CellContrast::Ratio(LogicHint::TWO_DIGIT_COLOR, backing), 4.5);
        EXPECT_GE(CellContrast::Ratio(LogicHint::CHECK_COLOR, backing), 3.0);
    }
    // Ticked numbers are visibly dimmer than the open ones.
    EXPECT_GE(CellContrast::Ratio(LogicHint::ONE_DIGIT_COLOR, LogicHint::CHECK_COLOR), 1.5);
    // A finished line loses its backing: its ticked numbers stand on the play
    // screen's background, 2 picture pixels a world unit, whose centre is the
    // design space's (0, 0). The strips: rows left of the board, columns above it.
    const nonocheck::Picture bg = nonocheck::LoadPng(kAssets + "Textures/UI/bg_play.png");
    ASSERT_GT(bg.width, 0);
    const float perUnit = static_cast<float>(bg.width) / 576.0f;
    struct Area {
        float x0, x1, y0, y1;
    };
    double worst = 21.0;
    for (const Area& a : {Area{-288.0f, -198.0f, -213.0f, 267.0f}, Area{-196.0f, 284.0f, 269.0f, 419.0f}}) {
        for (float y = a.y0; y < a.y1; y += 0.5f) {
            for (float x = a.x0; x < a.x1; x += 0.5f) {
                const int px = std::clamp(static_cast<int>((x + 288.0f) * perUnit), 0, bg.width - 1);
                const int py = std::clamp(static_cast<int>((512.0f - y) * perUnit), 0, bg.height - 1);
                worst = std::min(worst, CellContrast::Ratio(LogicHint::CHECK_COLOR, Pixel(bg, px, py)));
            }
        }
    }
    EXPECT_GE(worst, 3.0) << "a ticked number on the background";
}

}  // namespace
}  // namespace game
