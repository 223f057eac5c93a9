// The collection rules: what an item puzzle or a story piece must be beyond a
// proven puzzle, and how difficulty must climb through stages and episodes.

#include <gtest/gtest.h>

#include "tools/checker/Checker.h"
#include "tools/checker/CollectionRules.h"

namespace nonocheck {
namespace {

// Feeds small drawn grids and made-up difficulties to the rule checks and compares the messages,
// mostly by a fragment. A grid judged alone goes from text to PuzzleRuleProblems; rules across
// puzzles go through ApplyCollectionRules, which takes puzzles and reports as two lists matched by
// position. It returns the errors between puzzles or stages and writes a single puzzle's problem
// into that puzzle's report. No solver runs: WithDifficulty makes up the result the climbing rules
// read.
struct RuleCase {
    const char* what;
    std::string collection;
    std::vector<std::string> rows;
    std::string expected;  // part of the one message expected; "" = passes
};

TEST(CollectionRules, EachSmallFailingCaseGetsItsOwnMessage) {
    // The numbers can be counted off the drawings: 3 of 25 cells make 12 %, 22 of 25 make 88 %.
    // The 10 x 10 piece has 6 empty rows and 5 empty columns, so 11 of 20 lines, while its 20 %
    // filled draws no complaint. In the noise piece no filled cell shares a side with another.
    const std::vector<RuleCase> cases = {
        {"item heart passes", "nonolo", {".#.#.", "#####", "#####", ".###.", "..#.."}, ""},
        {"item too empty", "nonolo", {"#....", ".....", "..#..", ".....", "....#"}, "fills 12 % of its cells"},
        {"item too full", "nonolo", {"#####", "#####", "##.##", "##.#.", "#####"}, "fills 88 % of its cells"},
        {"item rectangle", "nonolo", {".....", ".###.", ".###.", ".###.", "....."}, "plain shape"},
        {"item disc", "nonolo", {"......", "..##..", ".####.", ".####.", "..##..", "......"}, "plain shape"},
        {"item triangle", "nonolo", {"..#..", ".###.", "#####", ".....", "....."}, "plain shape"},
        {"item frame", "nonolo", {"#####", "#...#", "#...#", "#####", "....."}, "plain frame"},
        {"item frame with a notch is a picture", "nonolo", {"#####", "#...#", "#...#", "##.##", "....."}, ""},
        {"item L without inner detail is plain too", "nonolo", {"##...", "##...", "##...", "#####", "#####"}, "plain shape"},
        {"piece with a shape passes", "BigMap", {"##...", "##...", ".....", "...#.", "...##"}, ""},
        {"piece too empty", "BigMap", {"##...", ".....", ".....", "...#.", "....."}, "fills 12 % of its cells"},
        {"piece with half its lines empty passes", "BigMap", {"#.###", "##.##", ".....", ".....", "....."}, ""},
        // (on 5 x 5 a fifth filled always reaches half the lines: the case needs 10 x 10)
        {"piece with too many empty lines", "BigMap",
         {"#####.....", "#####.....", "#####.....", "#####.....", "..........", "..........", "..........", "..........",
          "..........", ".........."},
         "11 of its 20 lines are empty"},
        {"piece of noise", "BigMap", {"#.#.#", ".#.#.", "#.#.#", ".....", "#.#.#"}, "is noise"},
    };
    for (const auto& c : cases) {
        const auto problems = PuzzleRuleProblems(c.collection, GridFromText(c.rows));
        if (c.expected.empty()) {
            EXPECT_TRUE(problems.empty()) << c.what << ": " << (problems.empty() ? "" : problems.front());
            continue;
        }
        // A drawing must break just the one rule it is named for; a second message fails here. The
        // ASSERT also guards front() below.
        ASSERT_EQ(problems.size(), 1u) << c.what;
        EXPECT_NE(problems.front().find(c.expected), std::string::npos) << c.what << ": " << problems.front();
    }
}

PackedPuzzle Packed(const std::string& collection, int index, int stage, const std::string& name,
                    const std::vector<std::string>& rows) {
    PackedPuzzle p;
    p.collection = collection;
    p.index = index;
    p.stage = stage;
    p.name = name;
    p.grid = GridFromText(rows);
    // Only the width is taken, so the rows must form a square.
    p.size = p.grid.width;
    return p;
}

// A report with a given difficulty: line-solvable in that many sweeps.
PuzzleReport WithDifficulty(int sweeps) {
    PuzzleReport r;
    r.result.lineSolvable = true;
    r.result.sweeps = sweeps;
    return r;
}

struct StageCase {
    const char* what;
    std::string collection;
    std::vector<std::vector<int>> difficulties;  // per stage
    std::string expected;                        // part of the one message expected; "" = passes
};

TEST(CollectionRules, DifficultyClimbsStageByStage) {
    // The rising items average 3.0, 4.0 and 5.5, each within 1.5 times the one before; the jump
    // from 2.0 to 3.5 passes its limit of 3.0. A story may stay level between episodes, as 2.0,
    // 2.0, 2.5 does, but must end above its start. The falling one ends at 3.5 against 3.0, so
    // only its dip to 2.5 is wrong.
    const std::vector<StageCase> cases = {
        {"items rising", "nonolo", {{2, 4}, {3, 5}, {5, 6}}, ""},
        {"items flat", "nonolo", {{2, 4}, {3, 3}}, "stage 2: mean difficulty 3.0 is not above stage 1's 3.0"},
        {"items jump", "nonolo", {{2, 2}, {3, 4}}, "stage 2: mean difficulty 3.5 is more than 1.5 times stage 1's 2.0"},
        // (with the mean above the last stage's the hardest always is too; both are named)
        {"items hardest too easy", "nonolo", {{4, 4}, {3, 3}}, "stage 2: hardest puzzle 3 is easier than stage 1's mean 4.0"},
        {"story gently rising", "BigMap", {{2, 2}, {2, 2}, {2, 3}}, ""},
        {"story falling", "BigMap", {{3, 3}, {2, 3}, {3, 4}}, "episode 2: mean difficulty 2.5 is below episode 1's 3.0"},
        {"story flat all through", "BigMap", {{3, 3}, {3, 3}}, "the last episode's mean difficulty 3.0 is not above the first's"},
    };
    const std::vector<std::string> picture = {".#.#.", "#####", "#####", ".###.", "..#.."};
    for (const auto& c : cases) {
        std::vector<PackedPuzzle> puzzles;
        std::vector<PuzzleReport> reports;
        for (std::size_t s = 0; s < c.difficulties.size(); ++s) {
            for (int d : c.difficulties[s]) {
                auto rows = picture;
                // The count so far picks the bottom cell to fill, and the corner of row 0
                // separates the first five grids from the next five. Ten grids differ this way; an
                // eleventh would equal the sixth.
                rows[4][puzzles.size() % 5] = '#';  // no two alike
                rows[0][0] = puzzles.size() >= 5 ? '#' : '.';
                // Item stages are stored from 1 and episodes from 0, but messages count both from
                // 1: s = 1 becomes 2 or 1, reported as "stage 2" or "episode 2".
                const int stage = c.collection == "nonolo" ? static_cast<int>(s) + 1 : static_cast<int>(s);
                puzzles.push_back(Packed(c.collection, static_cast<int>(puzzles.size()), stage, "", rows));
                reports.push_back(WithDifficulty(d));
            }
        }
        const auto errors = ApplyCollectionRules(puzzles, reports);
        if (c.expected.empty()) {
            EXPECT_TRUE(errors.empty()) << c.what << ": " << (errors.empty() ? "" : errors.front());
            continue;
        }
        ASSERT_FALSE(errors.empty()) << c.what;
        // A case may raise two errors, so the last is compared: means of 4.0 then 3.0 break the
        // climb as well as the rule on the hardest puzzle.
        EXPECT_NE(errors.back().find(c.expected), std::string::npos) << c.what << ": " << errors.back();
    }
}

TEST(CollectionRules, RepeatsNameBothPuzzlesAndRulesMarkThePuzzleThatBreaksThem) {
    const std::vector<std::string> book = {"####.", "#..#.", "####.", "#..#.", "####."};
    // Each index equals its place in the list, so reports[n] belongs to nonolo n. With a single
    // stage there is no climb to judge.
    std::vector<PackedPuzzle> puzzles = {Packed("nonolo", 0, 1, "Blue Book", book),
                                         Packed("nonolo", 1, 1, "Heart", {".#.#.", "#####", "#####", ".###.", "..#.."}),
                                         Packed("nonolo", 2, 1, "Diary", book),
                                         Packed("nonolo", 3, 1, "Brick", {"###..", "###..", "###..", ".....", "....."})};
    std::vector<PuzzleReport> reports(4, WithDifficulty(2));
    const auto errors = ApplyCollectionRules(puzzles, reports);
    // Only the repeat is returned; the brick's plain shape is looked for in its own report.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.front(), "nonolo 2 \"Diary\" repeats the solution of nonolo 0 \"Blue Book\"");
    EXPECT_TRUE(reports[0].problems.empty());
    ASSERT_EQ(reports[3].problems.size(), 1u);
    EXPECT_NE(reports[3].problems.front().find("plain shape"), std::string::npos);
    EXPECT_FALSE(reports[3].Passes());
}

}  // namespace
}  // namespace nonocheck
