// The puzzle checker: the exact line solver, the uniqueness proof, the clue
// file, the packed collections' readers and the repair of pictures.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "tools/checker/Checker.h"

namespace nonocheck {
namespace {

// Checks nonogram solving from single lines up to the finished command. Lines and pictures are
// written as text, turned into cell masks or grids, solved, and compared as text again or through
// clues computed anew from the solutions found, so an answer is not taken on the solver's word.
// Random cases come from fixed seeds, so a failure repeats on the next run. The command tests
// start the program through a shell and compare exit codes and output; the packed-file tests draw
// their own pictures into a folder emptied before each test.
std::vector<CellMask> LineFrom(const std::string& text) {
    std::vector<CellMask> line;
    for (char c : text) line.push_back(c == '#' ? kFilled : c == '.' ? kEmpty : kUnknown);
    return line;
}

// Prints '?' for every mask that is not exactly one of the two settled values, so a cell that may
// still be either compares equal to an unknown one.
std::string LineText(const std::vector<CellMask>& line) {
    std::string text;
    for (auto m : line) text += m == kFilled ? '#' : m == kEmpty ? '.' : '?';
    return text;
}

// ---------------------------------------------------------------- line solver

struct LineCase {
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
    // One solver object serves every case, so anything it keeps from one line must not leak into
    // the next, including after a failed solve.
    LineSolver solver;
    for (const auto& c : cases) {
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
    // The output of mt19937 is fixed by the C++ standard, and plain remainders are used instead of
    // the library's distributions, whose results may differ between implementations. The same
    // lines are therefore tried everywhere.
    std::mt19937 rng(12345);
    LineSolver solver;
    for (int trial = 0; trial < 3000; ++trial) {
        // Lengths run from 1 to 10, which keeps the enumeration below to at most 1024 candidates
        // per trial.
        const int n = 1 + static_cast<int>(rng() % 10);
        std::vector<std::uint8_t> truth(n);
        for (auto& c : truth) c = rng() % 2;
        // Clue from a random line, knowledge from a different random line,
        // so some cases fit and some do not.
        const std::vector<int> clue = RunsOf(truth);
        std::vector<CellMask> known(n);
        for (auto& m : known) {
            const auto r = rng() % 4;
            m = r == 0 ? kFilled : r == 1 ? kEmpty : kUnknown;
        }
        // Starts with no bits, so each fitting arrangement can add what it has in a cell. A cell
        // seen both filled and empty ends with both bits and prints as '?'; one seen only filled
        // keeps a single bit and prints as '#'. If nothing fits, the masks stay 0 and are not
        // compared.
        std::vector<CellMask> expect(n, 0);
        bool any = false;
        for (unsigned bits = 0; bits < (1u << n); ++bits) {
            std::vector<std::uint8_t> cand(n);
            bool ok = true;
            for (int i = 0; i < n && ok; ++i) {
                cand[i] = (bits >> i) & 1u;
                // Masks are sets of allowed values: an unknown cell shares a bit with either
                // candidate value, while a settled one rejects the opposite. The loop stops at the
                // first clash, leaving cand half built, which is why ok has to be tested before
                // its runs are compared.
                ok = (known[i] & (cand[i] != 0 ? kFilled : kEmpty)) != 0;
            }
            if (!ok || RunsOf(cand) != clue) continue;
            any = true;
            for (int i = 0; i < n; ++i) expect[i] |= cand[i] != 0 ? kFilled : kEmpty;
        }
        auto line = known;
        ASSERT_EQ(solver.Solve(clue, line), any) << LineText(known);
        if (any) {
            ASSERT_EQ(LineText(line), LineText(expect)) << LineText(known);
        }
    }
}

// Lines up to 62 cells are solved a word at a time, longer ones by the
// table: both must agree on lines of every length up to the word's end.
TEST(LineSolver, WordAndTableAgreeOnLinesUpToTheWordsEnd) {
    std::mt19937 rng(6262);
    LineSolver solver;
    int fitted = 0;
    for (int trial = 0; trial < 20000; ++trial) {
        const int n = 1 + static_cast<int>(rng() % LineSolver::kWordCells);
        std::vector<std::uint8_t> truth(n);
        // Between 30 and 79 percent of the cells are filled, so the clues range from a few short
        // runs to long, tightly packed ones.
        const unsigned density = 30 + rng() % 50;
        for (auto& c : truth) c = rng() % 100 < density ? 1 : 0;
        const std::vector<int> clue = RunsOf(truth);
        // Mostly knowledge taken from the true line, sometimes a wrong cell.
        std::vector<CellMask> known(n, kUnknown);
        for (int i = 0; i < n; ++i) {
            const auto r = rng() % 16;
            if (r < 3) known[i] = truth[i] != 0 ? kFilled : kEmpty;
            // Wrong cells appear only in every fourth trial. In the other 15000 of the 20000 the
            // true line itself satisfies all that is known, so those must fit; this is what makes
            // the lower bound of 10000 at the end certain for a correct solver.
            if (r == 3 && trial % 4 == 0) known[i] = truth[i] != 0 ? kEmpty : kFilled;
        }
        auto byWord = known;
        auto byTable = known;
        const bool wordFits = solver.Solve(clue, byWord);
        ASSERT_EQ(wordFits, solver.SolveByTable(clue, byTable)) << LineText(known);
        // Compared for failed solves too: both copies must then still hold the knowledge they were
        // given.
        ASSERT_EQ(LineText(byWord), LineText(byTable)) << LineText(known);
        fitted += wordFits ? 1 : 0;
    }
    EXPECT_GT(fitted, 10000) << "most cases must fit, or the comparison shows little";
    EXPECT_LT(fitted, 20000) << "some must not";
}

// ---------------------------------------------------------------- whole puzzles

struct PuzzleCase {
    const char* what;
    std::vector<std::string> picture;
    int solutions;
    bool lineSolvable;
};

// Separates three outcomes: unique by line logic alone, unique only with probing, and ambiguous.
// An ambiguous puzzle must never count as line solvable, because line logic settles only cells on
// which all solutions agree.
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
        const SolveResult r = SolveClues(CluesFromGrid(grid));
        EXPECT_TRUE(r.complete) << c.what;
        EXPECT_EQ(r.solutions, c.solutions) << c.what;
        EXPECT_EQ(r.lineSolvable, c.lineSolvable) << c.what;
        // Has to be an ASSERT: the checks below index found[0] and found[1], which would be out of
        // bounds if fewer grids were returned than counted.
        ASSERT_EQ(static_cast<int>(r.found.size()), c.solutions) << c.what;
        for (const Grid& g : r.found) EXPECT_EQ(CluesFromGrid(g), CluesFromGrid(grid)) << c.what << ": a shown solution must fit";
        if (c.solutions == 1) {
            EXPECT_EQ(r.found[0], grid) << c.what;
        }
        if (c.solutions == 2) {
            // Guards against one grid being reached along two branches of the search and counted
            // as two solutions.
            EXPECT_NE(r.found[0], r.found[1]) << c.what;
        }
    }
}

// A puzzle without solution is a finished proof, so complete stays true with a count of 0; an
// interrupted search reports complete as false instead. In the second case the totals differ as
// well (3 against 2), yet the first problem must be the overlong run, the more precise message.
TEST(Solver, ProvesCluesWithoutSolution) {
    struct Case {
        const char* what;
        Clues clues;
        std::string problem;  // what the report says
    };
    const std::vector<Case> cases = {
        {"totals differ", {2, 2, {{2}, {}}, {{1}, {}}}, "no solution: the rows fill 2 cells but the columns fill 1"},
        {"run longer than its line", {2, 2, {{3}, {}}, {{1}, {1}}}, "no solution: row 1: the clue 3 needs 3 cells, the row has 2"},
        // Totals agree, every line fits alone, but rows and columns clash.
        {"lines clash", {3, 3, {{1, 1}, {}, {1, 1}}, {{1, 1}, {1}, {1}}}, "no solution"},
    };
    for (const auto& c : cases) {
        const SolveResult r = SolveClues(c.clues);
        EXPECT_TRUE(r.complete) << c.what;
        EXPECT_EQ(r.solutions, 0) << c.what;
        EXPECT_FALSE(r.lineSolvable) << c.what;
        EXPECT_TRUE(r.found.empty()) << c.what;
        const PuzzleReport report = CheckClues(c.what, c.clues);
        ASSERT_FALSE(report.problems.empty()) << c.what;
        EXPECT_EQ(report.problems[0], c.problem) << c.what;
    }
}

// Lines longer than a word go through a memo once the search begins: the
// answers must stay true, and the same for the board turned on its side.
TEST(Solver, LongLinesGiveTheSameAnswersAsTheirTranspose) {
    std::mt19937 rng(77);
    int searched = 0;
    for (int trial = 0; trial < 4; ++trial) {
        Grid wide(70, 12);
        for (auto& c : wide.cells) c = rng() % 100 < 55 ? 1 : 0;
        Grid tall(12, 70);
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 70; ++x) tall.Set(y, x, wide.At(x, y));
        }
        const SolveResult a = SolveClues(CluesFromGrid(wide));
        const SolveResult b = SolveClues(CluesFromGrid(tall));
        ASSERT_TRUE(a.complete && b.complete);
        EXPECT_EQ(a.solutions, b.solutions) << trial;
        EXPECT_EQ(a.lineSolvable, b.lineSolvable) << trial;
        for (const Grid& g : a.found) EXPECT_EQ(CluesFromGrid(g), CluesFromGrid(wide));
        for (const Grid& g : b.found) EXPECT_EQ(CluesFromGrid(g), CluesFromGrid(tall));
        searched += a.probeRounds > 0 ? 1 : 0;
    }
    EXPECT_GT(searched, 0) << "the memo is only used by the search";
}

// The search stops at its time limit (or node limit) and says which it was;
// a stopped search decides nothing.
TEST(Solver, SearchStopsAtItsTimeOrNodeLimit) {
    std::mt19937 rng(4040);
    Grid grid(40, 40);
    for (auto& c : grid.cells) c = rng() % 2;
    const Clues clues = CluesFromGrid(grid);

    const auto start = std::chrono::steady_clock::now();
    const SolveResult timed = SolveClues(clues, {2, 1000000000L, 0.002});
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_FALSE(timed.complete);
    EXPECT_TRUE(timed.timedOut);
    // Five seconds is 2500 times the limit of 0.002, so a busy machine passes while a search that
    // ignores the clock does not.
    EXPECT_LT(seconds, 5.0) << "the limit bounds the search, whatever the node count";
    const PuzzleReport report = CheckClues("timed", clues, {2, 1000000000L, 0.002});
    ASSERT_FALSE(report.Passes());
    EXPECT_EQ(report.problems[0], "undecided: the search ran out of time");
    EXPECT_NE(TextReport(report).find("not decided"), std::string::npos);

    const SolveResult counted = SolveClues(clues, {2, 1, 0});
    EXPECT_FALSE(counted.complete);
    EXPECT_FALSE(counted.timedOut);
    EXPECT_EQ(CheckClues("counted", clues, {2, 1, 0}).problems[0], "undecided: the search ran out of nodes");
}

// Random dense 30 × 30 pictures are mostly ambiguous and hard for line logic:
// the proof must still end, and what it reports must be true.
TEST(Solver, HardLargePuzzlesGetTrueAnswers) {
    std::mt19937 rng(2024);
    for (int trial = 0; trial < 6; ++trial) {
        Grid grid(30, 30);
        for (auto& c : grid.cells) c = rng() % 100 < 55 ? 1 : 0;
        const Clues clues = CluesFromGrid(grid);
        const SolveResult r = SolveClues(clues);
        ASSERT_TRUE(r.complete);
        ASSERT_GE(r.solutions, 1) << "the picture itself is a solution";
        for (const Grid& g : r.found) EXPECT_EQ(CluesFromGrid(g), clues);
        if (r.solutions == 1) {
            EXPECT_EQ(r.found[0], grid);
        }
    }
}

// Having one solution is not enough for packed content: the blank picture is rejected as empty,
// and the 7 x 7 one fails because line logic alone does not finish it, although its solution is
// unique.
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
            // rfind with position 0 can match only at the start, so this is a prefix test; the
            // wording after the prefix is free to carry details.
            EXPECT_EQ(report.problems[0].rfind(c.problem, 0), 0u) << report.problems[0];
        }
    }
    const PuzzleReport huge = CheckGrid("huge", Grid(kMaxSide + 1, 3));
    ASSERT_FALSE(huge.Passes());
    // A report can hold several problems. The size is looked for in the last one, so others may
    // stand before it.
    EXPECT_EQ(huge.problems.back().rfind("too large", 0), 0u) << huge.problems.back();

    const PuzzleReport ambiguous = CheckGrid("pair", GridFromText({"#.", ".#"}));
    // The two solutions stand side by side, three spaces apart: the text searched for is the first
    // row of one, "#.", followed by the first row of the other, ".#".
    EXPECT_NE(TextReport(ambiguous).find("#.   .#"), std::string::npos) << "both solutions are drawn";
}

// ---------------------------------------------------------------- clue file

TEST(ClueFile, ReadsCommentsCommasAndEmptyLines) {
    const Clues clues = ParseClueText("# heart\nrows\n1, 1\n5\n\n5  # middle\n3\n1\ncolumns\n2\n4\n4\n4\n2\n");
    const Clues expected = CluesFromGrid(GridFromText({".#.#.", "#####", "#####", ".###.", "..#.."}));
    EXPECT_EQ(clues, expected);
    EXPECT_EQ(ParseClueText(ClueText(expected)), expected);
    const Clues blank = ParseClueText("rows\n0\n-\ncolumns\n0\n0\n");
    EXPECT_EQ(blank.width, 2);
    EXPECT_TRUE(blank.rows[0].empty() && blank.rows[1].empty());
}

TEST(ClueFile, RejectsWhatIsNoClueFileNamingTheLine) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"3\nrows\n1\ncolumns\n1\n", "line 1: clues before \"rows\" or \"columns\""},
        {"rows\n1 x\ncolumns\n1\n", "line 2: \"x\" is not a run length"},
        {"rows\n-2\ncolumns\n1\n", "line 2: \"-2\" is not a run length"},
        {"rows\n1\n", "no \"columns\" section: a clue file needs both \"rows\" and \"columns\""},
        {"", "no \"rows\" section: a clue file needs both \"rows\" and \"columns\""},
        {"rows\ncolumns\n1\n", "line 1: \"rows\" has no clue lines"},
        {"rows\n1\n# again\nrows\n1\ncolumns\n1\n1\n", "line 4: a second \"rows\" section (the first is on line 1)"},
        {"rows\n1\n3 2\ncolumns\n1\n1\n1\n", "line 3: row 2: the clue 3 2 needs 6 cells, the row has 3"},
        {"rows\n1\n1\ncolumns\n0\n1 1 # too long\n", "line 6: column 2: the clue 1 1 needs 3 cells, the column has 2"},
        {"rows\n2\n1\ncolumns\n1\n1\n", "the rows fill 3 cells but the columns fill 2"},
        {"size 3\nrows\n1\ncolumns\n1\n", "line 1: size 3 x 3 but the clues are 1 x 1"},
        {"size 2 x\nrows\n1\ncolumns\n1\n", "line 1: \"x\" is not a run length"},
    };
    for (const auto& [text, message] : cases) {
        try {
            (void)ParseClueText(text);
            // Reached only when the text was parsed without an exception. Another exception type
            // is not caught here and fails the test through the framework.
            ADD_FAILURE() << "accepted: " << text;
        } catch (const ClueFileError& e) {
            EXPECT_EQ(std::string(e.what()), message) << text;
        }
    }
    // Two numbers after "size" are width, then height: two columns and one row. A single number,
    // as in the failing case "size 3", stands for a square.
    EXPECT_EQ(ParseClueText("# the heading the benchmark sets carry\nsize 2 1\nrows\n2\ncolumns\n1\n1\n").width, 2);
}

// ---------------------------------------------------------------- the command

struct CommandResult {
    // Stays -1 when the program did not exit by itself, for example after a signal, so it cannot
    // be mistaken for a real exit code, which lies between 0 and 255.
    int exitCode = -1;
    std::string err;
};

// Changes into the fixtures folder first, so cases can name heart.txt or pair.png without a path.
// The arguments are pasted in unquoted so that the shell splits them into words; a path that may
// contain spaces has to bring its own quotes. The redirection is opened after the cd, so the error
// file needs an absolute path. Every call overwrites that file, and it is read back before
// returning.
CommandResult RunCommand(const std::string& args) {
    const auto errFile = std::filesystem::path(NONOGRAM_BINARY_DIR) / "test_tools_checker" / "command.err";
    std::filesystem::create_directories(errFile.parent_path());
    const std::string line = "cd '" NONOGRAM_SOURCE_DIR "/tests/tools/fixtures' && '" NONOGRAM_CHECK_COMMAND "' " + args + " >/dev/null 2>'" +
                             errFile.string() + "'";
    const int status = std::system(line.c_str());
    CommandResult r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errFile);
    // Stream iterators over the buffer keep all whitespace, including the final newline, so the
    // exact comparison in the tests also notices a second line of output.
    r.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return r;
}

// Bad usage and unreadable input: exit 2 and one line that names the option,
// the file or the line of the file.
TEST(Command, ErrorsGetOneLineNamingTheirCauseAndExit2) {
    const std::filesystem::path dir = std::filesystem::path(NONOGRAM_BINARY_DIR) / "test_tools_checker" / "inputs";
    std::filesystem::create_directories(dir);
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the command reads it.
    std::ofstream(dir / "long.txt") << "rows\n1\n5 4\ncolumns\n1\n1\n";
    std::ofstream(dir / "totals.txt") << "rows\n2\n1\ncolumns\n1\n1\n";
    std::ofstream(dir / "twice.txt") << "rows\n1\nrows\n1\ncolumns\n1\n";
    const std::string d = dir.string();
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"--max-nodes abc heart.txt", "--max-nodes: \"abc\" is not a whole number"},
        {"--max-nodes 12abc heart.txt", "--max-nodes: \"12abc\" is not a whole number"},
        {"--max-nodes 0 heart.txt", "--max-nodes: 0 is out of range (1 to 1000000000000)"},
        {"--max-nodes 99999999999999999999 heart.txt", "--max-nodes: 99999999999999999999 is out of range (1 to 1000000000000)"},
        {"--max-nodes", "--max-nodes needs a value"},
        {"--max-changes -3 pair.png --repair", "--max-changes: -3 is out of range (1 to 100000)"},
        {"--time-limit soon heart.txt", "--time-limit: \"soon\" is not a number of seconds"},
        {"--time-limit 0 heart.txt", "--time-limit: 0 is out of range (more than 0, at most 1000000 seconds)"},
        {"--time-limit -1 heart.txt", "--time-limit: -1 is out of range (more than 0, at most 1000000 seconds)"},
        {"--rect 1,2 pair.png", "--rect: square \"1,2\" has fewer than three numbers"},
        {"--json --summary heart.txt", "--json and --summary are one or the other (the JSON has every result)"},
        {"--rect 0,0,0 pair.png", "--rect: the size 0 must be at least 1"},
        {"--collection games --assets .", "--collection: unknown collection \"games\" (nonolo, BigMap or all)"},
        {"--collection nonolo heart.txt", "--collection needs --assets"},
        {"--out fixed.png pair.png", "--out writes a repaired picture: it needs --repair"},
        {"--repair heart.txt", "--repair works on pictures (.png), not heart.txt"},
        {"--rect 4,0,2 pair.png", "pair.png: --rect: square (4, 0, 2) leaves the 5 x 5 picture"},
        {"--assets nowhere", "--assets nowhere: no such folder"},
        {"--assets heart.txt", "--assets heart.txt: not a folder"},
        {"--fast heart.txt", "unknown option --fast (see --help)"},
        {"", "nothing to check (see --help)"},
        {"nowhere.txt", "nowhere.txt: no such file"},
        {"'" + d + "'", d + ": is a folder, not a puzzle file"},
        {"'" + d + "/long.txt'", d + "/long.txt: line 3: row 2: the clue 5 4 needs 10 cells, the row has 2"},
        {"'" + d + "/totals.txt'", d + "/totals.txt: the rows fill 3 cells but the columns fill 2"},
        {"'" + d + "/twice.txt'", d + "/twice.txt: line 3: a second \"rows\" section (the first is on line 1)"},
    };
    for (const auto& [args, message] : cases) {
        const CommandResult r = RunCommand(args);
        EXPECT_EQ(r.exitCode, 2) << args;
        EXPECT_EQ(r.err, "nonogram-check: " + message + "\n") << args;
    }
}

// The same seed and the same draws as in the solver's time-limit test give the same 40 x 40 board,
// this time passed through a clue file and the command line. Exit code 1 means a puzzle did not
// pass, in contrast to 2 for unusable input.
TEST(Command, TimeLimitReportsNotDecided) {
    const std::filesystem::path dir = std::filesystem::path(NONOGRAM_BINARY_DIR) / "test_tools_checker" / "inputs";
    std::filesystem::create_directories(dir);
    std::mt19937 rng(4040);
    Grid grid(40, 40);
    for (auto& c : grid.cells) c = rng() % 2;
    std::ofstream(dir / "hard40.txt") << ClueText(CluesFromGrid(grid));
    const std::string out = (dir / "hard40.out").string();
    const std::string line = "'" NONOGRAM_CHECK_COMMAND "' --time-limit 0.002 '" + (dir / "hard40.txt").string() + "' >'" + out + "'";
    const int status = std::system(line.c_str());
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1) << "not decided fails the puzzle";
    std::ifstream in(out);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("40x40: not decided"), std::string::npos) << text;
    EXPECT_NE(text.find("undecided: the search ran out of time"), std::string::npos) << text;
}

// ---------------------------------------------------------------- JSON

// The JSON reports are read by scripts: the values must stay what the earlier
// writer produced (the committed files), key for key; only timings differ and
// "timedOut" is new.
void ExpectSameValues(const nlohmann::json& expected, const nlohmann::json& actual, const std::string& path) {
    if (expected.is_object()) {
        ASSERT_TRUE(actual.is_object()) << path;
        for (const auto& [key, value] : expected.items()) {
            // Must come before the access below: operator[] on a const JSON object with a missing
            // key is undefined behaviour in nlohmann::json.
            ASSERT_TRUE(actual.contains(key)) << path << "." << key;
            if (key == "milliseconds") {
                EXPECT_TRUE(actual[key].is_number()) << path << "." << key;
            } else {
                ExpectSameValues(value, actual[key], path + "." + key);
            }
        }
        // The reverse direction: without it, keys added to the report would go unnoticed, since
        // the loop above visits only the expected ones.
        for (const auto& [key, value] : actual.items()) EXPECT_TRUE(expected.contains(key) || key == "timedOut") << "new key " << path << "." << key;
    } else if (expected.is_array()) {
        ASSERT_TRUE(actual.is_array()) << path;
        ASSERT_EQ(expected.size(), actual.size()) << path;
        for (std::size_t i = 0; i < expected.size(); ++i) ExpectSameValues(expected[i], actual[i], path + "[" + std::to_string(i) + "]");
    } else {
        EXPECT_EQ(expected, actual) << path;
    }
}

// A file that is missing or empty makes parse throw, which fails the calling test.
nlohmann::json ReadJsonFile(const std::string& name) {
    std::ifstream in(std::string(NONOGRAM_SOURCE_DIR) + "/tests/tools/fixtures/" + name);
    return nlohmann::json::parse(in);
}

// Arrays are compared by index, so the reports must be added in the same order as in the expected
// file, with the same labels. Changing a fixture, a label or this order means changing
// report_expected.json along with it.
TEST(Json, ReportsKeepTheirValues) {
    const std::string fixtures = std::string(NONOGRAM_SOURCE_DIR) + "/tests/tools/fixtures/";
    std::vector<PuzzleReport> reports;
    reports.push_back(CheckClues("two_solutions.txt", LoadClueFile(fixtures + "two_solutions.txt")));
    reports.push_back(CheckClues("heart.txt", LoadClueFile(fixtures + "heart.txt")));
    // Quotes, backslashes, control characters and UTF-8 in labels and names.
    PuzzleReport odd = CheckGrid("odd \"label\" \\ tab\t nl\n bell\x07 caf\xc3\xa9", GridFromText({"#.", "##"}));
    odd.name = "Ka\xec\xbb\xa4 \xe3\x82\xab\xe3\x83\x83\xe3\x83\x97";
    odd.stage = 3;
    reports.push_back(odd);
    const std::string report = JsonReport(reports, {"Xml/nonolo: stage 2 \"x\" out of order"}, 1.5);
    ExpectSameValues(ReadJsonFile("report_expected.json"), nlohmann::json::parse(report), "report");

    const Grid pair = WholePicture(LoadPng(fixtures + "pair.png"));
    ExpectSameValues(ReadJsonFile("repair_expected.json"), nlohmann::json::parse(RepairJson("pair.png", Repair(pair))), "repair");

    // A file name that is not UTF-8 still gives a report that parses.
    const nlohmann::json bad = nlohmann::json::parse(JsonReport({CheckGrid("bad\xff name", GridFromText({"#"}))}, {}, 0));
    // The byte ff cannot occur in UTF-8. It is replaced by U+FFFD, whose three bytes are ef bf bd,
    // while the rest of the label is kept.
    EXPECT_EQ(bad["puzzles"][0]["label"], "bad\xef\xbf\xbd name");
}

// ---------------------------------------------------------------- pictures and collections

class PackedFiles : public ::testing::Test {
protected:
    // Each test gets a folder named after itself, so tests do not see one another's files. It is
    // removed first because files from an earlier run would survive otherwise, and the story test
    // relies on Xml/BigMap.xml not being there at its start.
    void SetUp() override {
        _dir = std::filesystem::path(NONOGRAM_BINARY_DIR) / "test_tools_checker" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir / "Xml");
        std::filesystem::create_directories(_dir / "Textures" / "BigMap");
    }
    void Write(const std::string& rel, const std::string& text) { std::ofstream(_dir / rel) << text; }
    // A picture with the given cells drawn at (ox, oy); '#' is opaque, '+' has alpha 1.
    void Draw(const std::string& rel, int w, int h, int ox, int oy, const std::vector<std::string>& rows) {
        Picture p;
        p.width = w;
        p.height = h;
        p.rgba.assign(static_cast<std::size_t>(w) * h * 4, 0);
        for (std::size_t y = 0; y < rows.size(); ++y) {
            for (std::size_t x = 0; x < rows[y].size(); ++x) {
                const char c = rows[y][x];
                if (c == '.') continue;
                // Four bytes per pixel, rows stored from the top. Pixel (2, 0) of a picture 8 wide
                // starts at byte (0 * 8 + 2) * 4 = 8. Cells marked '.' are skipped and keep the
                // zeros from assign, so they stay fully transparent.
                auto* px = &p.rgba[((oy + y) * w + ox + x) * 4];
                px[0] = 200;
                px[3] = c == '+' ? 1 : 255;
            }
        }
        std::filesystem::create_directories((_dir / rel).parent_path());
        SavePng((_dir / rel).string(), p);
    }
    std::filesystem::path _dir;
};

TEST_F(PackedFiles, CutsSquaresFromTheTopAndCountsAnyAlpha) {
    Draw("p.png", 8, 6, 2, 0, {"#+", "+."});
    const Picture p = LoadPng((_dir / "p.png").string());
    EXPECT_EQ(CutSquare(p, 2, 0, 2), GridFromText({"##", "#."}));
    EXPECT_EQ(CutSquare(p, 0, 4, 2).FilledCount(), 0) << "y counts down from the top edge";
    // Columns 7 and 8 would be needed, but a picture 8 wide ends at column 7. The cut throws
    // rather than being clipped.
    EXPECT_THROW((void)CutSquare(p, 7, 0, 2), std::out_of_range);
    EXPECT_THROW((void)LoadPng((_dir / "missing.png").string()), std::runtime_error);
}

// Position decides, not the attribute name: the second is the stage, the third the square as x, y,
// size, and the fourth a list whose third item becomes the name. The stage ' 1' shows that blanks
// before a number are accepted, and the 'x' after " Frame" that further items are ignored.
TEST_F(PackedFiles, ReadsTheItemCatalogueByAttributePosition) {
    Draw("atlas.png", 16, 8, 0, 0, {"#####", "#...#", "#.#.#", "#...#", "#####"});
    const std::string xml =
        "<r><!-- comment --><p id='a' s=' 1' r='0,0,5' n='kor,jap, Frame,x'/>\n"
        "<p id='b' s='1' r='5, 0, 5' n='a,b,Blank'/><p id='c' s='2' r='10,0,5' n='a,b,c'/></r>";
    const Catalogue c = LoadItemCatalogueText(xml, (_dir / "atlas.png").string());
    ASSERT_EQ(c.puzzles.size(), 3u);
    EXPECT_EQ(c.puzzles[0].name, " Frame") << "the name keeps its spaces";
    EXPECT_EQ(c.puzzles[1].x, 5);
    EXPECT_EQ(c.puzzles[2].stage, 2);
    EXPECT_EQ(c.puzzles[0].grid.FilledCount(), 17);
    EXPECT_TRUE(CheckPacked(c.puzzles[0]).Passes());
    EXPECT_FALSE(CheckPacked(c.puzzles[1]).Passes()) << "an empty square is no puzzle";
    // The collection is not the expected 20 × 18, and says so.
    EXPECT_FALSE(c.errors.empty());
}

// Faults are collected in errors instead of being thrown. Even a sound catalogue this small gets
// an error for its size, so a non-empty list proves nothing and the particular message has to be
// searched for. In the "leaves the" case the square would reach 14 + 5 = 19 in a picture 16 wide;
// in the "overlap" case both squares contain pixel (4, 4).
TEST_F(PackedFiles, ReportsBrokenCatalogueEntries) {
    Draw("atlas.png", 16, 8, 0, 0, {"#"});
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
        for (const auto& e : c.errors) seen = seen || e.find(message) != std::string::npos;
        EXPECT_TRUE(seen) << xml << " should report " << message;
    }
}

// Puzzles are cut row by row, so index 1 is the right neighbour of index 0 and index 3 begins at
// (4, 4). There the pixels at x 5 and 6 become columns 1 and 2 of the small puzzle. The pixel at x
// 9 lies beyond the 8 columns used and must not show up in puzzle 1.
TEST_F(PackedFiles, CutsStoryPicturesIntoSmallPuzzles) {
    EXPECT_FALSE(LoadStoryCatalogue(_dir.string()).present) << "no Xml/BigMap yet: nothing to check";
    // A 10-pixel-wide picture with cell size 4 holds 2 × 2 puzzles; the rest is unused.
    Draw("Textures/BigMap/Black/0.png", 10, 10, 0, 0, {"####.....#", "#..#", "#..#", "####", ".....#", "......#"});
    Write("Xml/BigMap.xml",
          "<r><!-- one --><m id='0' size='4'><t><eng name='Morning'>text</eng><jap name='a'>b</jap><kor name='c'>d</kor></t></m></r>");
    const Catalogue c = LoadStoryCatalogue(_dir.string());
    ASSERT_TRUE(c.present);
    EXPECT_TRUE(c.errors.empty());
    ASSERT_EQ(c.puzzles.size(), 4u);
    EXPECT_EQ(c.puzzles[0].name, "Morning (0 , 0)");
    EXPECT_EQ(c.puzzles[1].name, "Morning (1 , 0)");
    EXPECT_EQ(c.puzzles[1].grid.FilledCount(), 0) << "the last two columns of the picture are not used";
    EXPECT_EQ(c.puzzles[3].x, 4);
    EXPECT_EQ(c.puzzles[3].y, 4);
    EXPECT_EQ(c.puzzles[3].grid, GridFromText({".#..", "..#.", "....", "...."}));
    EXPECT_EQ(c.puzzles[2].grid.FilledCount(), 0);

    // With a pattern, {n} counts from 1: the picture found as 0.png in the default folder is asked
    // for as 1.png here. A missing picture gives one error, not one for each puzzle it would have
    // held.
    const Catalogue missing = LoadStoryCatalogue(_dir.string(), "Textures/Nowhere/{n}.png");
    ASSERT_EQ(missing.errors.size(), 1u);
    EXPECT_NE(missing.errors[0].find("Nowhere/1.png"), std::string::npos) << missing.errors[0];
}

// ---------------------------------------------------------------- repair

TEST(Repair, MakesAmbiguousPicturesLineSolvableWithFewFlips) {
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
        const PuzzleReport report = CheckGrid("repaired", r.grid);
        EXPECT_TRUE(report.Passes()) << TextReport(report);
        int differing = 0;
        for (std::size_t i = 0; i < picture.cells.size(); ++i) differing += picture.cells[i] != r.grid.cells[i] ? 1 : 0;
        EXPECT_EQ(differing, static_cast<int>(r.flips.size())) << "every flip is listed once";
    }
    const Grid fine = GridFromText({".#.#.", "#####", "#####", ".###.", "..#.."});
    EXPECT_TRUE(Repair(fine).flips.empty()) << "a good picture is left alone";
}

}  // namespace
}  // namespace nonocheck
