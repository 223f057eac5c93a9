// The puzzle checker: the exact line solver, the uniqueness proof, the clue
// file, the packed collections' readers and the repair of pictures.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "tools/checker/Checker.h"

namespace nonocheck {
namespace {

// Tests the puzzle checker from single lines up to whole packed collections, with pictures written
// as text in which '#' is filled and '.' empty. Line tests turn text into cell masks, solve them
// in place and compare the text again. Puzzle tests reduce a picture to its clues, solve those and
// compare what is found with the picture. Catalogue tests first write small images and XML to a
// folder of their own, then load them. Random tests use fixed seeds, so a failure can be repeated.
std::vector<CellMask> LineFrom(const std::string& text) {
    std::vector<CellMask> line;
    for (char c : text) line.push_back(c == '#' ? kFilled : c == '.' ? kEmpty : kUnknown);
    return line;
}

// The reverse of LineFrom. A mask that is not exactly filled or exactly empty prints as '?', so
// undecided cells compare equal.
std::string LineText(const std::vector<CellMask>& line) {
    std::string text;
    for (auto m : line) text += m == kFilled ? '#' : m == kEmpty ? '.' : '?';
    return text;
}

// ---------------------------------------------------------------- line solver

struct LineCase {
    // Run lengths in order. An empty list means that the line has no filled cell.
    std::vector<int> clue;
    std::string known;     // '?' unknown, '#' filled, '.' empty
    std::string expected;  // after solving; "X" when nothing fits
};

TEST(LineSolver, SettlesWhatEveryArrangementAgreesOn) {
    const std::vector<LineCase> cases = {
        {{}, "?????", "....."},             // empty line
        {{5}, "?????", "#####"},            // full line
        {{3}, "?????", "??#??"},            // overlap of one run
        {{1, 1}, "???", "#.#"},             // exact fit of two runs
        {{4}, "?????", "?###?"},
        {{1}, "#????", "#...."},            // a known cell pins the run
        {{2}, "??.??", "??.??"},            // either side of a gap
        {{3}, "??.??", "X"},                // no room on either side
        {{1, 1}, "##??", "X"},              // two filled cells make one run of 2
        {{3}, "??", "X"},                   // longer than the line
        {{}, "?#?", "X"},                   // empty clue with a filled cell
        {{2, 1}, "?????#", "????.#"},          // the last cell is the last run
        {{2, 2}, "??????", "?#??#?"},
        {{2, 2}, "?.????", "X"},
    };
    // One solver serves all the cases, with changing lengths and failed solves in between, so
    // nothing may carry over from one call to the next.
    LineSolver solver;
    for (const auto& c : cases) {
        // Solve works on the line in place, so c.known stays available for comparison.
        auto line = LineFrom(c.known);
        const bool fits = solver.Solve(c.clue, line);
        if (c.expected == "X") {
            EXPECT_FALSE(fits) << c.known;
            EXPECT_EQ(LineText(line), c.known) << "a failed solve leaves the line alone";
        } else {
            EXPECT_TRUE(fits) << c.known;
            EXPECT_EQ(LineText(line), c.expected) << c.known;
        }
    }
}

// Every arrangement of every clue on short lines, against brute force.
TEST(LineSolver, MatchesBruteForceOnRandomLines) {
    // The sequence of this generator is fixed by the standard, so the seed gives the same trials
    // on every platform.
    std::mt19937 rng(12345);
    LineSolver solver;
    for (int trial = 0; trial < 3000; ++trial) {
        // Lengths run from 1 to 10, which keeps the brute force at 1024 candidates or fewer per
        // trial.
        const int n = 1 + static_cast<int>(rng() % 10);
        std::vector<std::uint8_t> truth(n);
        for (auto& c : truth) c = rng() % 2;
        // Clue from a random line, knowledge from a different random line,
        // so some cases fit and some do not.
        const std::vector<int> clue = RunsOf(truth);
        std::vector<CellMask> known(n);
        for (auto& m : known) {
            // About a quarter of the cells are known filled, a quarter known empty and half
            // unknown.
            const auto r = rng() % 4;
            m = r == 0 ? kFilled : r == 1 ? kEmpty : kUnknown;
        }
        // Masks start with no value allowed and gather one bit per fitting candidate. A cell
        // filled in one and empty in another ends with both bits, which prints as '?'.
        std::vector<CellMask> expect(n, 0);
        bool any = false;
        for (unsigned bits = 0; bits < (1u << n); ++bits) {
            std::vector<std::uint8_t> cand(n);
            bool ok = true;
            // The loop stops at the first cell that contradicts the knowledge, leaving the rest of
            // cand at zero. That is why ok is tested before the runs are compared.
            for (int i = 0; i < n && ok; ++i) {
                cand[i] = (bits >> i) & 1u;
                ok = (known[i] & (cand[i] != 0 ? kFilled : kEmpty)) != 0;
            }
            if (!ok || RunsOf(cand) != clue) continue;
            any = true;
            for (int i = 0; i < n; ++i) expect[i] |= cand[i] != 0 ? kFilled : kEmpty;
        }
        auto line = known;
        // Solve must say that the line fits exactly when brute force found at least one
        // arrangement.
        ASSERT_EQ(solver.Solve(clue, line), any) << LineText(known);
        // Without a fitting candidate expect is still all zero, so there is nothing to compare.
        if (any) {
            ASSERT_EQ(LineText(line), LineText(expect)) << LineText(known);
        }
    }
}

// ---------------------------------------------------------------- whole puzzles

struct PuzzleCase {
    const char* what;
    std::vector<std::string> picture;
    // 2 stands for two or more: the permutation case has 3! = 6 solutions, yet 2 is expected,
    // because a second one already disproves uniqueness.
    int solutions;
    // Separate from the count: the probing case has one solution, but line logic alone does not
    // reach it.
    bool lineSolvable;
};

TEST(Solver, CountsSolutionsAndTellsLineLogicFromGuessing) {
    const std::vector<PuzzleCase> cases = {
        {"unique heart", {".#.#.", "#####", "#####", ".###.", "..#.."}, 1, true},
        {"full and empty lines", {"#####", ".....", "#.#.#", ".....", "#####"}, 1, true},
        {"every cell filled", {"###", "###", "###"}, 1, true},
        {"two crossed pairs", {"#.", ".#"}, 2, false},
        {"crossed pairs inside a frame", {"#####", "#...#", "#.#.#", "#...#", "#####"}, 1, true},
        {"any permutation fits", {"#..", "..#", ".#."}, 2, false},
        {"corners fixed by empty lines", {"#..#.", ".....", ".....", "#..#.", "....."}, 1, true},
        {"unique but needs probing",
         {".##.#..", "#...###", "..#....", "#....##", "##.##..", "..#.###", "#....##"}, 1, false},
    };
    for (const auto& c : cases) {
        const Grid grid = GridFromText(c.picture);
        // The solver gets the clues alone, so finding the picture again is a real result.
        const SolveResult r = SolveClues(CluesFromGrid(grid));
        EXPECT_TRUE(r.complete) << c.what;
        EXPECT_EQ(r.solutions, c.solutions) << c.what;
        EXPECT_EQ(r.lineSolvable, c.lineSolvable) << c.what;
        // Fatal on a mismatch, because the checks below index into found.
        ASSERT_EQ(static_cast<int>(r.found.size()), c.solutions) << c.what;
        // Solutions may differ from the picture, but their clues must be the same.
        for (const Grid& g : r.found) EXPECT_EQ(CluesFromGrid(g), CluesFromGrid(grid)) << c.what << ": a shown solution must fit";
        if (c.solutions == 1) {
            EXPECT_EQ(r.found[0], grid) << c.what;
        }
        if (c.solutions == 2) {
            EXPECT_NE(r.found[0], r.found[1]) << c.what;
        }
    }
}

TEST(Solver, ProvesCluesWithoutSolution) {
    // In the last case both totals are 4. Rows of 1 1 in width 3 must be #.#, and the middle row
    // is empty, so the middle column has no filled cell although its clue asks for one.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"totals differ", "rows\n2\n0\ncolumns\n1\n0\n"},
        {"run longer than its line", "rows\n3\n0\ncolumns\n1\n1\n"},
        // Totals agree, every line fits alone, but rows and columns clash.
        {"lines clash", "rows\n1 1\n0\n1 1\ncolumns\n1 1\n1\n1\n"},
    };
    for (const auto& [what, text] : cases) {
        const SolveResult r = SolveClues(ParseClueText(text));
        // A complete search makes zero solutions a proof, not a search that gave up.
        EXPECT_TRUE(r.complete) << what;
        EXPECT_EQ(r.solutions, 0) << what;
        EXPECT_FALSE(r.lineSolvable) << what;
        EXPECT_TRUE(r.found.empty()) << what;
    }
}

// Random dense 30 × 30 pictures are mostly ambiguous and hard for line logic:
// the proof must still end, and what it reports must be true.
TEST(Solver, HardLargePuzzlesGetTrueAnswers) {
    std::mt19937 rng(2024);
    for (int trial = 0; trial < 6; ++trial) {
        Grid grid(30, 30);
        // Fills each cell with a chance of 55 in 100.
        for (auto& c : grid.cells) c = rng() % 100 < 55 ? 1 : 0;
        const Clues clues = CluesFromGrid(grid);
        const SolveResult r = SolveClues(clues);
        // Checked first, since the count below means little if the search stopped early.
        ASSERT_TRUE(r.complete);
        ASSERT_GE(r.solutions, 1) << "the picture itself is a solution";
        for (const Grid& g : r.found) EXPECT_EQ(CluesFromGrid(g), clues);
        // With several solutions, those found need not include the picture, so equality is
        // required only when there is exactly one.
        if (r.solutions == 1) {
            EXPECT_EQ(r.found[0], grid);
        }
    }
}

TEST(Report, AppliesTheRulesOfPackedContent) {
    struct Case {
        std::vector<std::string> picture;
        std::string problem;  // empty when it passes
    };
    const std::vector<Case> cases = {
        {{".#.#.", "#####", "#####", ".###.", "..#.."}, ""},
        {{".....", ".....", ".....", ".....", "....."}, "empty"},
        {{"#.", ".#"}, "more than one solution"},
        {{".##.#..", "#...###", "..#....", "#....##", "##.##..", "..#.###", "#....##"}, "needs guessing"},
    };
    for (const auto& c : cases) {
        const PuzzleReport report = CheckGrid("case", GridFromText(c.picture));
        if (c.problem.empty()) {
            EXPECT_TRUE(report.Passes()) << TextReport(report);
        } else {
            ASSERT_FALSE(report.Passes()) << c.problem;
            // rfind from position 0 matches only at the start, so this tests the beginning of the
            // message. Only the first problem is looked at, so the order of reporting matters.
            EXPECT_EQ(report.problems[0].rfind(c.problem, 0), 0u) << report.problems[0];
        }
    }
    // The width or height is one over the limit. The size message is expected last, so other
    // problems may come before it.
    const PuzzleReport huge = CheckGrid("huge", Grid(kMaxSide + 1, 3));
    ASSERT_FALSE(huge.Passes());
    EXPECT_EQ(huge.problems.back().rfind("too large", 0), 0u) << huge.problems.back();

    const PuzzleReport ambiguous = CheckGrid("pair", GridFromText({"#.", ".#"}));
    // The solutions are printed side by side. Whichever is on the left, one of the two printed
    // rows contains this text.
    EXPECT_NE(TextReport(ambiguous).find("#.   .#"), std::string::npos) << "both solutions are drawn";
}

// ---------------------------------------------------------------- clue file

TEST(ClueFile, ReadsCommentsCommasAndEmptyLines) {
    // A comma separates like a space, a trailing comment is cut off, and the blank line between
    // the fives is skipped and does not count as an empty row.
    const Clues clues = ParseClueText("# heart\nrows\n1, 1\n5\n\n5  # middle\n3\n1\ncolumns\n2\n4\n4\n4\n2\n");
    const Clues expected = CluesFromGrid(GridFromText({".#.#.", "#####", "#####", ".###.", "..#.."}));
    EXPECT_EQ(clues, expected);
    // Writing the clues out and reading them back must give the same clues.
    EXPECT_EQ(ParseClueText(ClueText(expected)), expected);
    // Both 0 and a lone dash stand for a line with no runs. The width is the number of column
    // lines, here 2.
    const Clues blank = ParseClueText("rows\n0\n-\ncolumns\n0\n0\n");
    EXPECT_EQ(blank.width, 2);
    EXPECT_TRUE(blank.rows[0].empty() && blank.rows[1].empty());
}

TEST(ClueFile, RejectsWhatIsNoClueFile) {
    // In order: a number before any heading, a word among the numbers, a negative run, no columns
    // section, and an empty text.
    for (const char* text : {"3\nrows\n1\ncolumns\n1\n", "rows\n1 x\ncolumns\n1\n", "rows\n-2\ncolumns\n1\n", "rows\n1\n", ""}) {
        EXPECT_THROW((void)ParseClueText(text), ClueFileError) << text;
    }
}

// ---------------------------------------------------------------- pictures and collections

class PackedFiles : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = std::filesystem::path(NONOGRAM_BINARY_DIR) / "test_tools_checker" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Clears what an earlier run of the same test left, since nothing is removed when a test
        // ends.
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir / "Xml");
        std::filesystem::create_directories(_dir / "Textures" / "BigMap");
    }
    // The folder must exist already. The temporary stream closes at the end of the statement, so
    // the file is complete before a loader opens it.
    void Write(const std::string& rel, const std::string& text) { std::ofstream(_dir / rel) << text; }
    // A picture with the given cells drawn at (ox, oy); '#' is opaque, '+' has alpha 1.
    void Draw(const std::string& rel, int w, int h, int ox, int oy, const std::vector<std::string>& rows) {
        Picture p;
        p.width = w;
        p.height = h;
        // The cast comes first so that the whole product is computed as size_t. Zero bytes make
        // the picture fully transparent.
        p.rgba.assign(static_cast<std::size_t>(w) * h * 4, 0);
        for (std::size_t y = 0; y < rows.size(); ++y) {
            for (std::size_t x = 0; x < rows[y].size(); ++x) {
                const char c = rows[y][x];
                if (c == '.') continue;
                // Rows are stored one after another at four bytes per pixel: with w 8, ox 2, oy 0,
                // the cell x 1, y 0 starts at byte (0 × 8 + 2 + 1) × 4 = 12. Nothing checks the
                // bounds, so the drawing must fit the picture.
                auto* px = &p.rgba[((oy + y) * w + ox + x) * 4];
                px[0] = 200;
                px[3] = c == '+' ? 1 : 255;
            }
        }
        // Creates the folders on the way, so a drawing may go into one that SetUp did not make.
        std::filesystem::create_directories((_dir / rel).parent_path());
        SavePng((_dir / rel).string(), p);
    }
    std::filesystem::path _dir;
};

TEST_F(PackedFiles, CutsSquaresFromTheTopAndCountsAnyAlpha) {
    Draw("p.png", 8, 6, 2, 0, {"#+", "+."});
    const Picture p = LoadPng((_dir / "p.png").string());
    // The two cells with alpha 1 count as filled. The drawing is in the top rows, so a y counted
    // from the bottom would cut an empty square here.
    EXPECT_EQ(CutSquare(p, 2, 0, 2), GridFromText({"##", "#."}));
    EXPECT_EQ(CutSquare(p, 0, 4, 2).FilledCount(), 0) << "y counts down from the top edge";
    // Columns 7 and 8 are asked for, but the picture ends at column 7.
    EXPECT_THROW((void)CutSquare(p, 7, 0, 2), std::out_of_range);
    EXPECT_THROW((void)LoadPng((_dir / "missing.png").string()), std::runtime_error);
}

TEST_F(PackedFiles, ReadsTheItemCatalogueByAttributePosition) {
    Draw("atlas.png", 16, 8, 0, 0, {"#####", "#...#", "#.#.#", "#...#", "#####"});
    const std::string xml =
        "<r><!-- comment --><p id='a' s=' 1' r='0,0,5' n='kor,jap, Frame,x'/>\n"
        "<p id='b' s='1' r='5, 0, 5' n='a,b,Blank'/><p id='c' s='2' r='10,0,5' n='a,b,c'/></r>";
    // The attribute names here are arbitrary; the position decides. Spaces around numbers are
    // accepted, as in ' 1' and '5, 0, 5'.
    const Catalogue c = LoadItemCatalogueText(xml, (_dir / "atlas.png").string());
    ASSERT_EQ(c.puzzles.size(), 3u);
    // The third item of the list is the name; the fourth has no effect on it.
    EXPECT_EQ(c.puzzles[0].name, " Frame") << "the name keeps its spaces";
    EXPECT_EQ(c.puzzles[1].x, 5);
    EXPECT_EQ(c.puzzles[2].stage, 2);
    // The ring with its centre has 5 + 2 + 3 + 2 + 5 = 17 filled cells.
    EXPECT_EQ(c.puzzles[0].grid.FilledCount(), 17);
    EXPECT_TRUE(CheckPacked(c.puzzles[0]).Passes());
    EXPECT_FALSE(CheckPacked(c.puzzles[1]).Passes()) << "an empty square is no puzzle";
    // The collection is not the expected 20 × 18, and says so.
    EXPECT_FALSE(c.errors.empty());
}

TEST_F(PackedFiles, ReportsBrokenCatalogueEntries) {
    Draw("atlas.png", 16, 8, 0, 0, {"#"});
    // The stage case starts at 2 with nothing before it, hence "after stage 0". Columns 14 to 18
    // leave a picture 16 wide. The last two squares share the cell at 4, 4.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"<r><p a='' s='1' r='0,0,5'/></r>", "fewer than four attributes"},
        {"<r><p a='' s='1' r='0,0' n='a,b,c'/></r>", "fewer than three numbers"},
        {"<r><p a='' s='1' r='0,0,5' n='a,b'/></r>", "fewer than three items"},
        {"<r><p a='' s='one' r='0,0,5' n='a,b,c'/></r>", "not a number"},
        {"<r><p a='' s='2' r='0,0,5' n='a,b,c'/></r>", "comes after stage 0"},
        {"<r><p a='' s='1' r='14,0,5' n='a,b,c'/></r>", "leaves the"},
        {"<r><p a='' s='1' r='0,0,5' n='a,b,c'/><p a='' s='1' r='4,4,2' n='a,b,c'/></r>", "overlap"},
        {"<r><p", "not well-formed"},
    };
    for (const auto& [xml, message] : cases) {
        const Catalogue c = LoadItemCatalogueText(xml, (_dir / "atlas.png").string());
        bool seen = false;
        // Searches all the errors, because such small catalogues also draw complaints about the
        // size of the collection.
        for (const auto& e : c.errors) seen = seen || e.find(message) != std::string::npos;
        EXPECT_TRUE(seen) << xml << " should report " << message;
    }
}

TEST_F(PackedFiles, CutsStoryPicturesIntoSmallPuzzles) {
    // Has to run before the XML is written below. SetUp has already made the texture folder, so
    // that alone does not count as a story catalogue.
    EXPECT_FALSE(LoadStoryCatalogue(_dir.string()).present) << "no Xml/BigMap yet: nothing to check";
    // A 10-pixel-wide picture with cell size 4 holds 2 × 2 puzzles; the rest is unused.
    Draw("Textures/BigMap/Black/0.png", 10, 10, 0, 0, {"####.....#", "#..#", "#..#", "####", ".....#", "......#"});
    Write("Xml/BigMap.xml",
          "<r><!-- one --><m id='0' size='4'><t><eng name='Morning'>text</eng><jap name='a'>b</jap><kor name='c'>d</kor></t></m></r>");
    const Catalogue c = LoadStoryCatalogue(_dir.string());
    ASSERT_TRUE(c.present);
    EXPECT_TRUE(c.errors.empty());
    // 10 / 4 gives 2 whole squares each way, so 2 × 2 = 4 puzzles.
    ASSERT_EQ(c.puzzles.size(), 4u);
    EXPECT_EQ(c.puzzles[0].name, "Morning (0 , 0)");
    // Squares are numbered along a row first: index 1 is the top right one, index 2 the bottom
    // left.
    EXPECT_EQ(c.puzzles[1].name, "Morning (1 , 0)");
    EXPECT_EQ(c.puzzles[1].grid.FilledCount(), 0) << "the last two columns of the picture are not used";
    // Positions are in pixels, not in squares: the second column starts at 1 × 4 = 4.
    EXPECT_EQ(c.puzzles[3].x, 4);
    EXPECT_EQ(c.puzzles[3].y, 4);
    // The picture's pixels at 5, 4 and 6, 5 become cells 1, 0 and 2, 1 once the corner at 4, 4 is
    // subtracted.
    EXPECT_EQ(c.puzzles[3].grid, GridFromText({".#..", "..#.", "....", "...."}));
    EXPECT_EQ(c.puzzles[2].grid.FilledCount(), 0);

    // A missing picture is reported as an error, not thrown. For the only story {n} becomes 1,
    // although its default file is named 0.png.
    const Catalogue missing = LoadStoryCatalogue(_dir.string(), "Textures/Nowhere/{n}.png");
    ASSERT_EQ(missing.errors.size(), 1u);
    EXPECT_NE(missing.errors[0].find("Nowhere/1.png"), std::string::npos) << missing.errors[0];
}

// ---------------------------------------------------------------- repair

TEST(Repair, MakesAmbiguousPicturesLineSolvableWithFewFlips) {
    // The second picture has a single solution already but needs guessing, so repair must reach
    // line logic as well as uniqueness.
    const std::vector<std::vector<std::string>> pictures = {
        {"#..", "..#", ".#."},
        {".##.#..", "#...###", "..#....", "#....##", "##.##..", "..#.###", "#....##"},
        {"##..##", "##..##", "..##..", "..##..", "##..##", "##..##"},
    };
    for (const auto& rows : pictures) {
        const Grid picture = GridFromText(rows);
        const RepairResult r = Repair(picture);
        ASSERT_TRUE(r.solved) << GridToText(picture);
        EXPECT_LE(r.flips.size(), 4u) << GridToText(r.grid);
        // The repaired grid goes through the same check as packed content, independently of what
        // the repair reports about itself.
        const PuzzleReport report = CheckGrid("repaired", r.grid);
        EXPECT_TRUE(report.Passes()) << TextReport(report);
        int differing = 0;
        for (std::size_t i = 0; i < picture.cells.size(); ++i) differing += picture.cells[i] != r.grid.cells[i] ? 1 : 0;
        // A cell flipped back, or listed twice, would make the list longer than the number of
        // cells that differ.
        EXPECT_EQ(differing, static_cast<int>(r.flips.size())) << "every flip is listed once";
    }
    const Grid fine = GridFromText({".#.#.", "#####", "#####", ".###.", "..#.."});
    EXPECT_TRUE(Repair(fine).flips.empty()) << "a good picture is left alone";
}

}  // namespace
}  // namespace nonocheck
